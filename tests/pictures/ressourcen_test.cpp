// The pictures, icons, cursors and switch sounds that the program carries in its resources.
#include "pictures/eingebaute_bilder.h"
#include "system/eingebaute_toene.h"
#include "widgets/qt_text.h"
#include "window/cursor_bilder.h"
#include "window/ressourcen.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QSvgRenderer>

#include <gtest/gtest.h>
#include <ostream>
#include <set>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tintora {
namespace {

// Reads the colour the generator made at (x, y): for 8 bits, the index byte is looked up in the
// palette as a QRgb (0xAARRGGBB); otherwise the three bytes are blue, green, red.
QColor generatorFarbe(const RohBild& bild, int x, int y) {
    const std::size_t zeile = static_cast<std::size_t>(y) * static_cast<std::size_t>(bild.zeilenBytes());
    if (bild.bitsProPixel == 8) {
        const std::uint32_t eintrag = bild.palette.at(bild.pixel.at(zeile + static_cast<std::size_t>(x)));
        return QColor::fromRgb(static_cast<QRgb>(eintrag));
    }
    const std::size_t i = zeile + static_cast<std::size_t>(x) * 3;
    return QColor(bild.pixel.at(i + 2), bild.pixel.at(i + 1), bild.pixel.at(i));
}

// Points spread over the picture, corners included.
const std::pair<double, double> Messpunkte[] = {{0, 0},     {1, 0},     {0, 1},     {1, 1},
                                                {0.5, 0.5}, {0.2, 0.7}, {0.8, 0.3}, {0.33, 0.1}};

// 500 pixels × 3 bytes is 1500, already a multiple of 4, so the rows carry no padding.
TEST(Ressourcen, Bild100IstEchtfarbigInBlauGruenRot) {
    const QImage bild = eingebautesBild(100);
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.size(), QSize(500, 600));
    EXPECT_EQ(bild.format(), QImage::Format_BGR888);
    EXPECT_EQ(bild.depth(), 24);
    // The layout that the channel pass works on: B, G, R per pixel, rows padded to 4 bytes.
    EXPECT_EQ(bild.bytesPerLine(), 1500);
    const uchar* zeile = bild.constScanLine(300);
    const QColor links = bild.pixelColor(0, 300);
    EXPECT_EQ(zeile[0], links.blue());
    EXPECT_EQ(zeile[1], links.green());
    EXPECT_EQ(zeile[2], links.red());
}

class RessourcenBild : public ::testing::TestWithParam<int> {};

// The loaded resource must have the generator's size and format, and the same colour at each
// measuring point. Indexed pictures must also have the same palette index there.
TEST_P(RessourcenBild, StimmtMitDemGeneratorUeberein) {
    const int nummer = GetParam();
    const QImage bild = eingebautesBild(nummer);
    const RohBild erwartet = erzeugeEingebautesBild(nummer);
    ASSERT_FALSE(bild.isNull());
    ASSERT_EQ(bild.width(), erwartet.breite);
    ASSERT_EQ(bild.height(), erwartet.hoehe);
    if (erwartet.bitsProPixel == 8) {
        EXPECT_EQ(bild.format(), QImage::Format_Indexed8);
        EXPECT_EQ(bild.colorCount(), 256);
    } else {
        EXPECT_EQ(bild.format(), QImage::Format_BGR888);
    }
    for (auto [fx, fy] : Messpunkte) {
        // lround(f × (size − 1)) maps 0 to the first column and 1 to the last one, so corners are
        // included without stepping outside.
        const int x = static_cast<int>(std::lround(fx * (bild.width() - 1)));
        const int y = static_cast<int>(std::lround(fy * (bild.height() - 1)));
        EXPECT_EQ(bild.pixelColor(x, y), generatorFarbe(erwartet, x, y))
            << nummer << " bei " << x << ", " << y;
        if (erwartet.bitsProPixel == 8) {
            const std::size_t stelle =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(erwartet.zeilenBytes()) +
                static_cast<std::size_t>(x);
            EXPECT_EQ(bild.pixelIndex(x, y), erwartet.pixel.at(stelle))
                << nummer << " bei " << x << ", " << y;
        }
    }
}

// Range is half-open, so + 1 brings in the last picture number.
INSTANTIATE_TEST_SUITE_P(Alle, RessourcenBild,
                         ::testing::Range(ErstesEingebautesBild, LetztesEingebautesBild + 1));

// These numbers give a null image instead of a picture.
TEST(Ressourcen, AndereNummernGebenKeinBild) {
    for (int nummer : {-1, 0, 8, 99, 109, 120}) {
        EXPECT_TRUE(eingebautesBild(nummer).isNull()) << nummer;
    }
}

// An icon name becomes ":/icons/<name>.svg" inside the resources.
TEST(Ressourcen, SymbolPfad) {
    EXPECT_EQ(symbolPfad(QStringLiteral("ok1b")), QStringLiteral(":/icons/ok1b.svg"));
}

struct Symbol {
    const char* name;
    // Used as a ratio test below: a tolerance of 5 % around this value.
    double seitenverhaeltnis; // width / height of the control that shows it; 0: any
};

// gtest prints the icon by its name instead of by its raw bytes.
void PrintTo(const Symbol& symbol, std::ostream* os) {
    *os << symbol.name;
}

// Every icon that the window uses, with the shape of the control that shows it.
const Symbol Symbole[] = {
    {"pfeil_ausfahren", 1.0},
    {"pfeil_einfahren", 1.0},
    {"einfuegen", 1.0},
    {"kopieren", 1.0},
    {"ok1", 1800.0 / 750.0},
    {"ok1b", 1800.0 / 750.0},
    {"ok", 1800.0 / 750.0},
    {"okb", 1800.0 / 750.0},
    {"streifen", 30.0},
    {"rot", 900.0 / 345.0},
    {"gruen", 900.0 / 345.0},
    {"blau", 900.0 / 345.0},
    {"helligkeit", 1.0},
    {"beenden", 1.0},
    {"beenden_aktiv", 1.0},
    {"werkzeuge", 1.0},
    {"werkzeuge_aktiv", 1.0},
    {"hintergrund_links", 4995.0 / 7725.0},
    {"hintergrund", 0},
    {"farbe_schwarz", 375.0 / 285.0},
    {"farbe_rot", 375.0 / 285.0},
    {"farbe_gruenblau", 375.0 / 285.0},
    {"farbe_blau", 375.0 / 285.0},
    {"farbe_gelb", 375.0 / 285.0},
    {"farbe_rosa", 375.0 / 285.0},
    {"farbe_gruen", 375.0 / 285.0},
    {"farbe_braun", 375.0 / 285.0},
    {"farbe_weiss", 375.0 / 285.0},
    {"farbe_zufall", 375.0 / 285.0},
    {"ordner", 0},
    {"knopf_loeschen", 0},
    {"knopf_auswahl", 0},
    {"knopf_speichern", 0},
    {"knopf_abbrechen", 0},
    {"tintora", 1.0},
};

class RessourcenSymbol : public ::testing::TestWithParam<Symbol> {};

// The SVG must parse and have a view box of positive size. Where a shape is given, width / height
// must lie within 5 % of it: for ok1, 1800 / 750 = 2.4, so about 2.28 to 2.52.
TEST_P(RessourcenSymbol, LaedtUndPasstZumSteuerelement) {
    const Symbol symbol = GetParam();
    QSvgRenderer zeichner(symbolPfad(QString::fromLatin1(symbol.name)));
    ASSERT_TRUE(zeichner.isValid()) << symbol.name;
    const QRectF sicht = zeichner.viewBoxF();
    ASSERT_GT(sicht.width(), 0) << symbol.name;
    ASSERT_GT(sicht.height(), 0) << symbol.name;
    if (symbol.seitenverhaeltnis > 0) {
        const double verhaeltnis = sicht.width() / sicht.height();
        EXPECT_NEAR(verhaeltnis / symbol.seitenverhaeltnis, 1.0, 0.05) << symbol.name;
    }
}

// Each instance is named after its icon; the names use only letters and underscores, which gtest
// accepts.
INSTANTIATE_TEST_SUITE_P(Alle, RessourcenSymbol, ::testing::ValuesIn(Symbole),
                         [](const ::testing::TestParamInfo<Symbol>& info) {
                             return std::string(info.param.name);
                         });

TEST(Ressourcen, CursorBilderLaden) {
    for (const char* name : {"hand", "pipette"}) {
        QSvgRenderer zeichner(QStringLiteral(":/cursors/") + QString::fromLatin1(name) +
                              QStringLiteral(".svg"));
        ASSERT_TRUE(zeichner.isValid()) << name;
        // Both cursor SVGs are drawn on a 32 × 32 view box.
        EXPECT_EQ(zeichner.viewBoxF(), QRectF(0, 0, 32, 32)) << name;
    }
}

TEST(Ressourcen, EigenerCursorIstGezeichnetMitHotSpot) {
    // The hot spot passed in must come back unchanged on a bitmap cursor.
    const QCursor cursor = eigenerCursor(QStringLiteral("pipette"), 2, 30);
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(2, 30));
    const QImage bild = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(bild.isNull());
    EXPECT_GE(bild.width(), 32);
    // At least one pixel must be covered and at least one must stay transparent, so an empty or
    // fully filled picture fails.
    int gedeckt = 0;
    int durchsichtig = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            (qAlpha(bild.pixel(x, y)) > 0 ? gedeckt : durchsichtig)++;
        }
    }
    EXPECT_GT(gedeckt, 0);      // something is drawn
    EXPECT_GT(durchsichtig, 0); // and the rest stays see-through
}

// The build draws each cursor at the usual scale factors; those pictures are the SVG as the program would
// draw it, pixel for pixel.
TEST(Ressourcen, GezeichneteCursorSindDieSvgs) {
    // Records each (name, side) pair that was built, for the completeness check at the end.
    std::set<std::pair<std::string, int>> da;
    for (const CursorBild& b : cursorBilder()) {
        da.insert({std::string(b.name), b.seite});
        QSvgRenderer zeichner(QStringLiteral(":/cursors/") + qText(b.name) + QStringLiteral(".svg"));
        ASSERT_TRUE(zeichner.isValid()) << b.name;
        // The reference is drawn as the program would draw it: premultiplied ARGB, cleared to
        // transparent, with antialiasing.
        QImage erwartet(b.seite, b.seite, QImage::Format_ARGB32_Premultiplied);
        erwartet.fill(Qt::transparent);
        {
            // The painter lives in its own block so that it has finished with the image before the
            // comparison.
            QPainter maler(&erwartet);
            maler.setRenderHint(QPainter::Antialiasing);
            zeichner.render(&maler, QRectF(0, 0, b.seite, b.seite));
        }
        // This QImage wraps b.pixel without copying it, as premultiplied ARGB rows of b.seite
        // pixels.
        const QImage gebaut(reinterpret_cast<const uchar*>(b.pixel), b.seite, b.seite,
                            QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(gebaut, erwartet) << b.name << " " << b.seite;
    }
    // Every cursor must exist at sides 32, 40, 48 and 64.
    for (const char* name : {"hand", "pipette"})
        for (const int seite : {32, 40, 48, 64})
            EXPECT_TRUE(da.count({name, seite})) << name << " " << seite;
}

TEST(Ressourcen, UnbekannterCursorWirdZumPfeil) {
    // A name with no SVG falls back to the plain arrow.
    EXPECT_EQ(eigenerCursor(QStringLiteral("gibt_es_nicht"), 3, 3).shape(), Qt::ArrowCursor);
}

struct Ton {
    const char* name;
    // Expected size of the file in bytes.
    qint64 bytes;
};

void PrintTo(const Ton& ton, std::ostream* os) {
    *os << ton.name;
}

// The switch sounds with the size of their files.
const Ton Toene[] = {
    {"abgebrochen", 24480}, {"standard", 9830},  {"blubb", 5708},       {"einblenden", 15258},
    {"ausblenden", 5004},   {"loeschen", 28304}, {"speichern", 149200},
};

QString tonPfad(const char* name) {
    return QStringLiteral(":/sounds/") + QString::fromLatin1(name) + QStringLiteral(".wav");
}

class RessourcenTon : public ::testing::TestWithParam<Ton> {};

// The embedded file must have the listed size and be byte for byte what the generator makes for
// that name.
TEST_P(RessourcenTon, IstEingebettetUndStimmtMitDemGeneratorUeberein) {
    const Ton ton = GetParam();
    QFile datei(tonPfad(ton.name));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << ton.name;
    EXPECT_EQ(datei.size(), ton.bytes);
    const QByteArray inhalt = datei.readAll();
    const std::vector<std::uint8_t> erwartet = erzeugeEingebautenTon(ton.name);
    ASSERT_EQ(static_cast<std::size_t>(inhalt.size()), erwartet.size());
    // QByteArray holds char, which may be signed, so each byte is compared as uint8_t.
    EXPECT_TRUE(std::equal(erwartet.begin(), erwartet.end(), inhalt.begin(), [](std::uint8_t a, char b) {
        return a == static_cast<std::uint8_t>(b);
    })) << ton.name;
}

INSTANTIATE_TEST_SUITE_P(Alle, RessourcenTon, ::testing::ValuesIn(Toene),
                         [](const ::testing::TestParamInfo<Ton>& info) {
                             return std::string(info.param.name);
                         });

// The sound folder holds exactly the seven listed files, no others; both lists are sorted by name
// before the comparison.
TEST(Ressourcen, NurDieSiebenToeneSindDa) {
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/sounds/papierkorb.wav")));
    QStringList erwartet;
    for (const Ton& ton : Toene) {
        erwartet << QString::fromLatin1(ton.name) + QStringLiteral(".wav");
    }
    erwartet.sort();
    EXPECT_EQ(QDir(QStringLiteral(":/sounds")).entryList(QDir::Files, QDir::Name), erwartet);
}

} // namespace
} // namespace tintora
