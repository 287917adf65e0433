// Fuzz target for the picture loader (pictures/bilddatei.h) that the picture view and the picture pots use.
// The first byte picks the kind of file the rest is written as: it is given the opening bytes and the ending
// of a bitmap, a JPEG, a PNG or a GIF (the files the picture dialog offers and those users drop most), or is
// written as it is, so that the decoders of Qt, which carry no coverage, see more than their first check. The
// file is then read whole and as a pot's corner, the corner's size taken from the second byte.
//
// Rules checked: a read gives either a picture or a German reason followed by "\r\n" and the path, never
// both; a picture is in the window's form (24-bit blue-green-red with rows padded to 4 bytes, or 8-bit
// indexed), not larger than Qt's limit on one picture's memory allows, and stays as it is when put in that
// form again; a corner is at most the asked size and, when the whole picture reads too, is exactly its top
// left corner. The window's form of any 32-bit picture (its own pixels built from the input) equals Qt's
// conversion of it. A missing path, an empty one and a folder give their own reasons.
#include "pictures/bilddatei.h"

#include "fuzz_regel.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using namespace tintora;

struct Art {
    const char* endung;
    QByteArray anfang;
};

const Art Arten[] = {
    {".bmp", QByteArray("BM", 2)},
    {".jpg", QByteArray("\xff\xd8\xff", 3)},
    {".png", QByteArray("\x89PNG\r\n\x1a\n", 8)},
    {".gif", QByteArray("GIF8", 4)},
    {"", QByteArray()},
};

QTemporaryDir* ordner = nullptr;

bool imAnsichtsformat(const QImage& bild) {
    if (bild.format() == QImage::Format_Indexed8)
        return bild.colorCount() >= 0 && bild.bytesPerLine() >= bild.width();
    return bild.format() == QImage::Format_BGR888 &&
           bild.bytesPerLine() == ((3 * static_cast<qsizetype>(bild.width()) + 3) & ~qsizetype(3));
}

// Pixel for pixel, by the bytes of each row and the palette. (QImage's own comparison looks every index up in
// the palette, and a file may use indices that its palette does not have.)
bool gleich(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format() || a.colorTable() != b.colorTable())
        return false;
    const std::size_t laenge = (static_cast<std::size_t>(a.width()) * a.depth() + 7) / 8;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), laenge) != 0)
            return false;
    return true;
}

void ergebnisPruefen(const Bildergebnis& r, const QString& pfad) {
    if (r.bild.isNull()) {
        const QString ende = QStringLiteral("\r\n") + pfad;
        pruefen(r.fehler.endsWith(ende));
        const QString grund = r.fehler.chopped(ende.size());
        bool bekannt = false;
        for (const char* text :
             {"Die Bilddatei wurde nicht gefunden:", "Die Bilddatei kann nicht gelesen werden:",
              "Die Datei ist kein Bild in einem bekannten Format:", "Das Bild ist beschädigt oder zu groß:",
              "Das Bild kann nicht geladen werden:", "Das ist keine Bilddatei:"})
            bekannt = bekannt || grund == QString::fromUtf8(text);
        pruefen(bekannt);
        return;
    }
    pruefen(r.fehler.isEmpty());
    pruefen(r.bild.width() > 0 && r.bild.height() > 0 && imAnsichtsformat(r.bild));
    const qint64 bytes = qint64(r.bild.width()) * r.bild.height() * 4;
    pruefen(bytes <= qint64(QImageReader::allocationLimit()) << 20);
    const QImage nochmal = ansichtsformat(r.bild);
    pruefen(gleich(nochmal, r.bild));
}

// The window's form of a 32-bit picture against Qt's conversion: the program moves the pixels within the
// picture's own memory.
void umwandlungPruefen(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return;
    const int breite = 1 + data[0] % 23;
    const int hoehe = 1 + data[1] % 17;
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    pruefen(!bild.isNull());
    for (int y = 0; y < hoehe; ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < breite; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * breite + x) * 3;
            const auto byte = [&](std::size_t k) {
                return static_cast<int>(data[(i + k) % size]);
            };
            zeile[x] = qRgb(byte(0), byte(1), byte(2));
        }
    }
    const QImage erwartet = bild.convertToFormat(QImage::Format_BGR888);
    const QImage ansicht = ansichtsformat(bild);
    pruefen(ansicht.format() == QImage::Format_BGR888 && imAnsichtsformat(ansicht));
    pruefen(ansicht.size() == erwartet.size());
    for (int y = 0; y < hoehe; ++y)
        pruefen(std::memcmp(ansicht.constScanLine(y), erwartet.constScanLine(y),
                            static_cast<std::size_t>(breite) * 3) == 0);
    // The source stays untouched for whoever else holds it.
    const std::size_t letztes = (static_cast<std::size_t>(hoehe) * breite - 1) * 3;
    pruefen(bild.pixel(breite - 1, hoehe - 1) ==
            qRgb(data[letztes % size], data[(letztes + 1) % size], data[(letztes + 2) % size]));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    (void)argc;
    (void)argv;
    static int qtArgc = 1;
    static char name[] = "tintora_bilddatei_fuzz";
    static char* qtArgv[] = {name, nullptr};
    static QGuiApplication app(qtArgc, qtArgv);
    static QTemporaryDir dir;
    ordner = &dir;
    pruefen(dir.isValid());

    // Paths that hold no file.
    for (const QString& pfad : {QString(), dir.filePath(QStringLiteral("fehlt.bmp")), dir.path()}) {
        const Bildergebnis r = bildDateiLesen(pfad);
        pruefen(r.bild.isNull());
        ergebnisPruefen(r, pfad);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!ordner)
        LLVMFuzzerInitialize(nullptr, nullptr);
    umwandlungPruefen(data, size);
    if (size < 2)
        return 0;
    const Art& art = Arten[data[0] % std::size(Arten)];
    const QSize ecke(1 + (data[1] & 0x0f) * 8, 1 + (data[1] >> 4) * 8);
    QByteArray inhalt = art.anfang;
    inhalt.append(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));

    const QString pfad = ordner->filePath(QStringLiteral("bild") + QLatin1String(art.endung));
    {
        QFile datei(pfad);
        pruefen(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        pruefen(datei.write(inhalt) == inhalt.size());
    }

    const Bildergebnis ganz = bildDateiLesen(pfad);
    ergebnisPruefen(ganz, pfad);
    const Bildergebnis teil = bildEckeLesen(pfad, ecke);
    ergebnisPruefen(teil, pfad);
    if (!teil.bild.isNull()) {
        pruefen(teil.bild.width() <= ecke.width() && teil.bild.height() <= ecke.height());
        if (!ganz.bild.isNull()) {
            pruefen(teil.bild.size() == ganz.bild.size().boundedTo(ecke));
            pruefen(gleich(teil.bild, ansichtsformat(ganz.bild.copy(QRect(QPoint(0, 0), teil.bild.size())))));
        }
    }
    QFile::remove(pfad);
    return 0;
}
