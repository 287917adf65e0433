// The painted grid of colour fields: places and hit test, clicks, keyboard, tooltips, removing fields and
// painting, on the offscreen platform.
#include "widgets/bezeichnung.h"
#include "widgets/farbfelder.h"
#include "widgets/zugang.h"
#include "window/farbgitter.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace tintora::test {
namespace {

using Feld = Farbfelder::Feld;

// A colour for every field number that differs from its neighbours'.
Farbzahl musterfarbe(std::size_t i) {
    return static_cast<Farbzahl>((i * 2654435761u) & 0xFFFFFFu);
}

std::vector<Feld> felder(std::size_t anzahl) {
    std::vector<Feld> v(anzahl);
    for (std::size_t i = 1; i <= anzahl; ++i)
        v[i - 1].farbe = musterfarbe(i);
    return v;
}

QRgb rgbVon(Farbzahl z) {
    return qRgb(z & 0xFF, (z >> 8) & 0xFF, (z >> 16) & 0xFF);
}

// The cell of `anzahl` cells of `mass` twips that owns pixel x, by walking all edges: the kit rounds a place
// of t twips to the pixel qRound(t / 15).
long long besitzer(int x, long long anzahl, float mass) {
    for (long long z = 0; z < anzahl; ++z) {
        const int links = qRound(static_cast<float>(z) * mass / 15.0f);
        const int rechts = qRound(static_cast<float>(z + 1) * mass / 15.0f);
        if (links <= x && x < rechts)
            return z;
    }
    return -1;
}

class FarbfelderTest : public ::testing::Test {
protected:
    void aufbauen(std::size_t anzahl, int breite, int hoehe) {
        w.resize(breite, hoehe);
        w.setzeFelder(felder(anzahl));
        w.anordnen(farbgitter(anzahl, static_cast<float>(breite) * 15, static_cast<float>(hoehe) * 15));
    }
    QPoint mitte(std::size_t i) const { return w.feldRechteck(i).center(); }
    void bewegen(QPoint p) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), w.mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
    Farbfelder w;
};

// For every pixel: feldBei names the one field whose rectangle holds it; the rectangles neither overlap nor
// leave gaps inside a full grid.
TEST_F(FarbfelderTest, TrefferUndRechteckeStimmenUeberein) {
    struct Gitter {
        std::size_t anzahl;
        int breite, hoehe;
    };
    const Gitter gitter[] = {{1, 40, 30},     {5, 100, 90},      {7, 50, 47}, {12, 31, 29},
                             {13, 61, 61},    {512, 292, 262},   {3, 2, 1}, // fields of less than a pixel
                             {10000, 73, 41}, {250000, 100, 100}};
    for (const Gitter& g : gitter) {
        SCOPED_TRACE(::testing::Message() << g.anzahl << " in " << g.breite << " x " << g.hoehe);
        aufbauen(g.anzahl, g.breite, g.hoehe);
        const int rand = 3; // pixels around the widget
        const int spalten = g.breite + 2 * rand;
        std::vector<std::size_t> eigner(static_cast<std::size_t>(spalten * (g.hoehe + 2 * rand)), 0);
        QRect umriss;
        for (std::size_t i = 1; i <= g.anzahl; ++i) {
            const QRect r = w.feldRechteck(i);
            umriss |= r;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    ASSERT_TRUE(x >= -rand && x < g.breite + rand && y >= -rand && y < g.hoehe + rand);
                    std::size_t& e = eigner[static_cast<std::size_t>((y + rand) * spalten + x + rand)];
                    ASSERT_EQ(e, 0u) << "fields " << e << " and " << i << " overlap at " << x << "," << y;
                    e = i;
                }
        }
        const Farbgitter fg = w.gitter();
        const bool voll =
            static_cast<std::size_t>(fg.spalten) * static_cast<std::size_t>(fg.zeilen) == g.anzahl;
        for (int y = -rand; y < g.hoehe + rand; ++y)
            for (int x = -rand; x < g.breite + rand; ++x) {
                const std::size_t e = eigner[static_cast<std::size_t>((y + rand) * spalten + x + rand)];
                ASSERT_EQ(w.feldBei({x, y}), e) << x << "," << y;
                if (voll && umriss.contains(x, y)) {
                    ASSERT_NE(e, 0u) << "gap at " << x << "," << y;
                }
            }
    }
}

TEST_F(FarbfelderTest, RechteckeFolgenDenTwipsDesGitters) {
    aufbauen(13, 300, 200); // 4 x 4 fields of 1125 x 750 twips: 75 x 50 pixels
    EXPECT_EQ(w.feldRechteck(1), QRect(0, 0, 75, 50));
    EXPECT_EQ(w.feldRechteck(6), QRect(75, 50, 75, 50));
    EXPECT_EQ(w.feldRechteck(13), QRect(0, 150, 75, 50));
    EXPECT_TRUE(w.feldRechteck(0).isEmpty());
    EXPECT_TRUE(w.feldRechteck(14).isEmpty());
    // 512 fields in 4380 x 3930 twips: 190 x 171 twips; field 24 starts the second row at 171 twips.
    w.setzeFelder(felder(512));
    w.anordnen(farbgitter(512, 4380, 3930));
    EXPECT_EQ(w.feldRechteck(1), QRect(0, 0, 13, 11));         // 12.67 and 11.4 pixels
    EXPECT_EQ(w.feldRechteck(2), QRect(13, 0, 12, 11));        // 190 to 380 twips: pixels 13 to 25
    EXPECT_EQ(w.feldRechteck(24), QRect(0, 11, 13, 12));       // 171 to 342 twips: pixels 11 to 23
    EXPECT_EQ(w.feldRechteck(512).topLeft(), QPoint(63, 251)); // column 5 of row 22: 950 and 3762 twips
}

TEST_F(FarbfelderTest, FeldAusserhalbDesGittersIstNichtPlatziert) {
    // An arrangement made for fewer fields places only as many as its rows hold.
    aufbauen(4, 100, 100);
    w.setzeFelder(felder(7));
    EXPECT_FALSE(w.feldRechteck(4).isEmpty());
    EXPECT_TRUE(w.feldRechteck(5).isEmpty());
    EXPECT_EQ(w.feldBei({99, 99}), 4u);
    // No grid: nothing is placed or hit.
    w.anordnen({});
    EXPECT_TRUE(w.feldRechteck(1).isEmpty());
    EXPECT_EQ(w.feldBei({0, 0}), 0u);
}

TEST_F(FarbfelderTest, KlickNurFuerDruckenUndLoslassenAufDemselbenSichtbarenFeld) {
    aufbauen(9, 90, 90);
    w.show();
    QSignalSpy klicks(&w, &Farbfelder::klick);
    QTest::mouseClick(&w, Qt::LeftButton, {}, mitte(5));
    ASSERT_EQ(klicks.count(), 1);
    EXPECT_EQ(klicks.at(0).at(0).value<std::size_t>(), 5u);
    EXPECT_EQ(w.aktuell(), 5u); // a click makes the field current

    struct Fall {
        const char* name;
        Qt::MouseButton knopf;
        QPoint druck, los;
    };
    const Fall keinKlick[] = {
        {"right button", Qt::RightButton, mitte(2), mitte(2)},
        {"released over another field", Qt::LeftButton, mitte(2), mitte(3)},
        {"pressed outside the fields", Qt::LeftButton, {95, 95}, mitte(9)},
        {"released outside the fields", Qt::LeftButton, mitte(9), {95, 95}},
    };
    for (const Fall& f : keinKlick) {
        SCOPED_TRACE(f.name);
        QTest::mousePress(&w, f.knopf, {}, f.druck);
        QTest::mouseRelease(&w, f.knopf, {}, f.los);
        EXPECT_EQ(klicks.count(), 1);
    }
    // A removed field takes no click, not even when removed between press and release.
    w.verstecken(4);
    QTest::mouseClick(&w, Qt::LeftButton, {}, mitte(4));
    QTest::mousePress(&w, Qt::LeftButton, {}, mitte(6));
    w.verstecken(6);
    QTest::mouseRelease(&w, Qt::LeftButton, {}, mitte(6));
    EXPECT_EQ(klicks.count(), 1);
    EXPECT_EQ(w.aktuell(), 5u);
}

TEST_F(FarbfelderTest, BewegungMeldetJedesMalDasSichtbareFeld) {
    aufbauen(9, 90, 90);
    w.verstecken(2);
    QSignalSpy bewegt(&w, &Farbfelder::bewegt);
    bewegen(mitte(1));
    bewegen(mitte(1) + QPoint(1, 0));
    bewegen(mitte(2)); // removed
    bewegen(mitte(8));
    ASSERT_EQ(bewegt.count(), 3);
    EXPECT_EQ(bewegt.at(0).at(0).value<std::size_t>(), 1u);
    EXPECT_EQ(bewegt.at(1).at(0).value<std::size_t>(), 1u);
    EXPECT_EQ(bewegt.at(2).at(0).value<std::size_t>(), 8u);
}

TEST_F(FarbfelderTest, TastaturBewegtDasAktuelleFeldUeberSichtbareFelder) {
    aufbauen(11, 120, 120); // 3 columns, 4 rows; field 11 ends the last row
    w.verstecken(5);
    QSignalSpy bewegt(&w, &Farbfelder::bewegt);
    QSignalSpy klicks(&w, &Farbfelder::klick);
    EXPECT_EQ(w.aktuell(), 0u);
    QTest::keyClick(&w, Qt::Key_Return); // no current field: nothing
    EXPECT_EQ(klicks.count(), 0);

    struct Schritt {
        Qt::Key taste;
        std::size_t danach;
    };
    const Schritt schritte[] = {
        {Qt::Key_Right, 1}, // the first key picks the first field
        {Qt::Key_Left, 1},  // nothing before it
        {Qt::Key_Up, 1},
        {Qt::Key_Right, 2},
        {Qt::Key_Down, 8}, // 5 is removed: on to the next row of the
                           // column
        {Qt::Key_Down, 11},
        {Qt::Key_Down, 11},
        {Qt::Key_Left, 10},
        {Qt::Key_Up, 7},
        {Qt::Key_Right, 8},
        {Qt::Key_Home, 1},
        {Qt::Key_End, 11},
        {Qt::Key_Up, 8},
        {Qt::Key_Up, 2}, // over the removed 5
        {Qt::Key_Right, 3},
        {Qt::Key_Right, 4},
        {Qt::Key_Left, 3},
        {Qt::Key_Down, 6},
        {Qt::Key_Left, 4}, // over the removed 5
    };
    std::vector<std::size_t> gemeldet;
    for (const Schritt& s : schritte) {
        QTest::keyClick(&w, s.taste);
        EXPECT_EQ(w.aktuell(), s.danach) << QTest::toString(s.taste);
        if (gemeldet.empty() || gemeldet.back() != s.danach)
            gemeldet.push_back(s.danach);
    }
    // bewegt only when the current field changed.
    ASSERT_EQ(static_cast<std::size_t>(bewegt.count()), gemeldet.size());
    for (std::size_t n = 0; n < gemeldet.size(); ++n)
        EXPECT_EQ(bewegt.at(static_cast<int>(n)).at(0).value<std::size_t>(), gemeldet[n]);

    for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(&w, taste);
    ASSERT_EQ(klicks.count(), 3);
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(klicks.at(n).at(0).value<std::size_t>(), 4u);
}

TEST_F(FarbfelderTest, NeueFelderSetzenDasAktuelleFeldZurueck) {
    aufbauen(9, 90, 90);
    QTest::keyClick(&w, Qt::Key_End);
    ASSERT_EQ(w.aktuell(), 9u);
    w.setzeFelder(felder(3));
    EXPECT_EQ(w.aktuell(), 0u);
    EXPECT_EQ(w.anzahl(), 3u);
    EXPECT_TRUE(w.accessibleDescription().isEmpty());
}

TEST_F(FarbfelderTest, VersteckenDesAktuellenFeldesGehtZumNaechstenSichtbaren) {
    aufbauen(5, 90, 90);
    w.verstecken(3);
    QTest::keyClick(&w, Qt::Key_Right);
    QTest::keyClick(&w, Qt::Key_Right);
    ASSERT_EQ(w.aktuell(), 2u);
    w.verstecken(2);
    EXPECT_EQ(w.aktuell(), 4u); // 3 is already removed
    w.verstecken(5);
    w.verstecken(4);
    EXPECT_EQ(w.aktuell(), 1u); // none after it: the one before
    w.verstecken(1);
    EXPECT_EQ(w.aktuell(), 0u);
    // Out of range changes nothing.
    w.verstecken(0);
    w.verstecken(6);
    EXPECT_EQ(w.anzahl(), 5u);
}

TEST_F(FarbfelderTest, VersteckenMachtWeissBeendetTrefferUndZeichnetNurDasFeld) {
    aufbauen(16, 160, 160);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();

    struct Zeichnungen : QObject {
        QRegion bereich;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                bereich += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } zeichnungen;
    w.installEventFilter(&zeichnungen);
    const QRect r = w.feldRechteck(6);
    w.verstecken(6);
    QCoreApplication::processEvents();
    w.removeEventFilter(&zeichnungen);

    EXPECT_FALSE(zeichnungen.bereich.isEmpty());
    EXPECT_EQ(zeichnungen.bereich.boundingRect(), r);
    EXPECT_EQ(w.feld(6).farbe, Weiss);
    EXPECT_FALSE(w.feld(6).sichtbar);
    EXPECT_EQ(w.feldRechteck(6), r); // still placed, only not shown
    for (QPoint p : {r.topLeft(), r.center(), r.bottomRight()})
        EXPECT_EQ(w.feldBei(p), 0u);
    EXPECT_EQ(w.feldBei(r.topLeft() - QPoint(1, 0)), 5u);
}

TEST_F(FarbfelderTest, TooltipKommtAusDemRueckrufUndVerschwindetUeberKeinemFeld) {
    aufbauen(7, 90, 90); // 3 x 3, the last two cells empty
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    std::vector<std::size_t> gefragt;
    w.setzeTooltip([&](std::size_t i) {
        gefragt.push_back(i);
        return i == 2 ? QString() : QStringLiteral("RGB (%1)").arg(i);
    });
    auto hilfe = [&](QPoint p) {
        QHelpEvent e(QEvent::ToolTip, p, w.mapToGlobal(p));
        QApplication::sendEvent(&w, &e);
    };
    hilfe(mitte(3));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("RGB (3)"));
    EXPECT_EQ(gefragt, std::vector<std::size_t>{3});
    hilfe(mitte(2)); // an empty tooltip is none
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
    hilfe(mitte(7));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("RGB (7)"));
    hilfe({85, 85}); // past the last field: no text asked for
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
    EXPECT_EQ(gefragt, (std::vector<std::size_t>{3, 2, 7}));
}

TEST_F(FarbfelderTest, BildschirmleserHoertDasAktuelleFeld) {
    aufbauen(4, 80, 80);
    zugaenglich(&w, QAccessible::List, QStringLiteral("Merkfarben"));
    w.setzeTooltip(
        [](std::size_t i) { return i == 3 ? QString() : QStringLiteral("RGB (%1, 0,  0)").arg(i); });
    w.setzeBeschriftung([](std::size_t i) { return QStringLiteral("%1").arg(i); });
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(&w);
    ASSERT_NE(schnittstelle, nullptr);
    EXPECT_EQ(schnittstelle->role(), QAccessible::List);
    EXPECT_EQ(schnittstelle->text(QAccessible::Name), QStringLiteral("Merkfarben"));
    EXPECT_EQ(w.focusPolicy(), Qt::StrongFocus);

    // The description follows the current field, from the keyboard and from a click; the caption is not in
    // it.
    QTest::keyClick(&w, Qt::Key_Right);
    EXPECT_EQ(schnittstelle->text(QAccessible::Description), QStringLiteral("Farbe 1: RGB (1, 0,  0)"));
    QTest::mouseClick(&w, Qt::LeftButton, {}, mitte(3));
    EXPECT_EQ(w.accessibleDescription(), QStringLiteral("Farbe 3")); // no tooltip
    QTest::keyClick(&w, Qt::Key_End);
    EXPECT_EQ(w.accessibleDescription(), QStringLiteral("Farbe 4: RGB (4, 0,  0)"));
    w.verstecken(4);
    EXPECT_EQ(w.accessibleDescription(), QStringLiteral("Farbe 3"));
}

// 1,000,000 fields of about a quarter pixel each: every sampled pixel shows the field that owns it.
TEST_F(FarbfelderTest, MillionFelderZeigenAnJedemPixelDieFarbeIhresFeldes) {
    constexpr std::size_t anzahl = 1000000;
    std::vector<Feld> v = felder(anzahl);
    for (std::size_t i = 1; i <= anzahl; ++i) {
        if (i % 97 == 0)
            v[i - 1].hatFarbe = false;
        if (i % 101 == 0)
            v[i - 1].sichtbar = false;
    }
    Bezeichnung vorlage;
    vorlage.setzeHintergrund(0x336699);
    w.setzeVorlage(&vorlage);
    w.resize(300, 260);
    w.setzeFelder(std::move(v));
    const Farbgitter g = farbgitter(anzahl, 4500, 3900);
    w.anordnen(g);

    const QRgb leer = qRgb(1, 2, 3);
    QImage bild(300, 260, QImage::Format_ARGB32);
    bild.fill(leer);
    w.render(&bild, QPoint(), QRegion(), QWidget::RenderFlags());

    int geprueft = 0;
    for (int y = 0; y < 260; y += 3)
        for (int x = 0; x < 300; x += 7) {
            const long long c = besitzer(x, g.spalten, g.breite);
            const long long r = besitzer(y, g.zeilen, g.hoehe);
            QRgb erwartet = leer;
            if (c >= 0 && r >= 0) {
                const auto i = static_cast<std::size_t>(r * g.spalten + c + 1);
                if (i % 101 != 0)
                    erwartet = i % 97 == 0 ? rgbVon(0x336699) : rgbVon(musterfarbe(i));
            }
            ASSERT_EQ(bild.pixel(x, y), erwartet) << x << "," << y;
            ++geprueft;
        }
    EXPECT_GT(geprueft, 0);
    // The grid is 267 pixels wide: right of it is no field.
    EXPECT_EQ(bild.pixel(290, 10), leer);
}

// Fields of a few pixels and more: fill, the template's sunken border and the caption in its text colour.
TEST_F(FarbfelderTest, GrosseFelderMitRandUndBeschriftung) {
    Bezeichnung vorlage;
    vorlage.setzeRahmen(true);
    vorlage.setzeHintergrund(0x00FF00);
    vorlage.setzeVordergrund(0x0000FF);
    QFont schrift = vorlage.font();
    schrift.setPixelSize(20);
    vorlage.setFont(schrift);
    w.setzeVorlage(&vorlage);
    aufbauen(12, 240, 240); // 3 x 4 fields of 80 x 60 pixels
    // Field 1's caption is far wider than the field; field 2 to its right is removed, so nothing paints over
    // what might run into it. Field 3 has an empty caption.
    w.setzeBeschriftung([](std::size_t i) {
        return i == 1   ? QStringLiteral("WWWWWWWWWWWWWWWWWWWW")
               : i == 3 ? QString()
                        : QStringLiteral("%1").arg(i);
    });
    std::vector<Feld> v = felder(12);
    v[0].hatFarbe = false;
    v[1].sichtbar = false;
    v[3].sichtbar = false;
    w.setzeFelder(v);

    const QRgb leer = qRgb(1, 2, 3);
    QImage bild(240, 240, QImage::Format_ARGB32);
    bild.fill(leer);
    w.render(&bild, QPoint(), QRegion(), QWidget::RenderFlags());

    auto textPixel = [&](std::size_t i) {
        const QRect r = w.feldRechteck(i);
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (bild.pixel(x, y) == qRgb(255, 0, 0)) // the text colour 0x0000FF is red
                    ++n;
        return n;
    };
    const QRect r5 = w.feldRechteck(5);
    EXPECT_EQ(bild.pixel(r5.center()), rgbVon(musterfarbe(5)));
    EXPECT_EQ(bild.pixel(r5.topLeft()), vorlage.palette().color(QPalette::Dark).rgb());
    EXPECT_EQ(bild.pixel(r5.bottomRight()), vorlage.palette().color(QPalette::Light).rgb());
    EXPECT_EQ(bild.pixel(w.feldRechteck(1).center() + QPoint(20, 20)), qRgb(0, 255, 0)); // no colour
    EXPECT_EQ(bild.pixel(w.feldRechteck(4).center()), leer);                             // removed
    EXPECT_GT(textPixel(5), 0);
    EXPECT_GT(textPixel(1), 0);
    EXPECT_EQ(textPixel(3), 0);
    EXPECT_EQ(textPixel(4), 0);
    const QRect r2 = w.feldRechteck(2);
    for (int y = r2.top(); y <= r2.bottom(); ++y)
        for (int x = r2.left(); x <= r2.right(); ++x)
            ASSERT_EQ(bild.pixel(x, y), leer) << "field 1's caption runs out at " << x << "," << y;
    // The caption sits at the top left, inside the border.
    const QRect r12 = w.feldRechteck(12);
    for (int y = r12.top(); y <= r12.bottom(); ++y)
        for (int x = r12.left(); x <= r12.right(); ++x)
            if (bild.pixel(x, y) == qRgb(255, 0, 0)) {
                EXPECT_GT(x, r12.left());
                EXPECT_GT(y, r12.top());
                EXPECT_LT(x, r12.center().x());
                EXPECT_LT(y, r12.center().y());
            }
}

} // namespace
} // namespace tintora::test
