// Pictures in the window's format: true colour as blue, green, red bytes, palette pictures as 8 bits; a
// file's corner.
#include "pictures/bilddatei.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

namespace tintora::test {
namespace {

QImage muster(QImage::Format format, QSize groesse = {37, 5}) {
    QImage bild(groesse, QImage::Format_ARGB32);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            bild.setPixel(x, y, qRgba(x * 7 % 256, y * 50 % 256, (x * y * 13) % 256, 255));
    return bild.convertToFormat(format);
}

TEST(Bilddatei, EchtfarbenWerdenBlauGruenRotMitGleichenPixeln) {
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888,
                                        QImage::Format_RGB16, QImage::Format_BGR888}) {
        const QImage vorher = muster(format);
        const QImage nachher = ansichtsformat(vorher);
        ASSERT_EQ(nachher.format(), QImage::Format_BGR888) << format;
        ASSERT_EQ(nachher.size(), vorher.size());
        for (int y = 0; y < vorher.height(); ++y) {
            const uchar* zeile = nachher.constScanLine(y);
            for (int x = 0; x < vorher.width(); ++x) {
                const QRgb soll = vorher.pixel(x, y);
                // Bytes in the order blue, green, red.
                EXPECT_EQ(zeile[3 * x], qBlue(soll)) << format << " " << x << "," << y;
                EXPECT_EQ(zeile[3 * x + 1], qGreen(soll));
                EXPECT_EQ(zeile[3 * x + 2], qRed(soll));
            }
        }
        // Rows padded to four bytes.
        EXPECT_EQ(nachher.bytesPerLine() % 4, 0);
    }
}

TEST(Bilddatei, PalettenbilderBleibenAchtBit) {
    EXPECT_EQ(ansichtsformat(muster(QImage::Format_Indexed8)).format(), QImage::Format_Indexed8);
    EXPECT_EQ(ansichtsformat(muster(QImage::Format_Mono)).format(), QImage::Format_Indexed8);
    EXPECT_TRUE(ansichtsformat(QImage()).isNull());
}

TEST(Bilddatei, DieEckeEinerDatei) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("b.png"));
    const QImage bild = muster(QImage::Format_RGB32, {300, 200});
    ASSERT_TRUE(bild.save(pfad));
    const Bildergebnis ecke = bildEckeLesen(pfad, {120, 34});
    ASSERT_TRUE(ecke.fehler.isEmpty());
    EXPECT_EQ(ecke.bild.size(), QSize(120, 34));
    EXPECT_EQ(ecke.bild.pixel(119, 33), bild.pixel(119, 33));
    EXPECT_EQ(bildEckeLesen(pfad, {1000, 1000}).bild.size(), QSize(300, 200)) << "a small picture whole";
    EXPECT_EQ(bildDateiLesen(pfad).bild.size(), QSize(300, 200));
    const Bildergebnis fehlt = bildDateiLesen(ordner.filePath(QStringLiteral("fehlt.png")));
    EXPECT_TRUE(fehlt.bild.isNull());
    EXPECT_TRUE(fehlt.fehler.startsWith(QStringLiteral("Die Bilddatei wurde nicht gefunden")))
        << fehlt.fehler.toStdString();
}

// A bitmap whose pixel data ends after its first row, stored bottom up (the usual way) and top down (a
// negative height): the rows it lacks are 0, whole and as a corner, whatever the memory held before. The
// memory the picture will get is first filled with a pattern and given back, so that a decoder that leaves
// the rows as they were shows the pattern.
TEST(Bilddatei, AbgeschnitteneBitmapZeigtKeinenAltenSpeicher) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("kurz.bmp"));
    const QImage voll = muster(QImage::Format_RGB32, {8, 8});
    ASSERT_TRUE(voll.save(pfad, "BMP"));
    QByteArray bmp;
    {
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        bmp = datei.readAll();
    }
    const qsizetype anfang = qFromLittleEndian<quint32>(bmp.constData() + 10);
    const qsizetype zeile = (qFromLittleEndian<quint16>(bmp.constData() + 28) / 8) * 8;
    for (const bool vonOben : {false, true}) {
        QByteArray kurz = bmp.left(anfang + zeile);
        if (vonOben) {
            // The one stored row is now the top one; it keeps its pixels from the bottom row.
            qToLittleEndian<qint32>(-8, kurz.data() + 22);
        }
        const int daZeile = vonOben ? 0 : 7;
        {
            QFile datei(pfad);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
            datei.write(kurz);
        }
        for (int runde = 0; runde < 3; ++runde) {
            for (const std::size_t groesse :
                 {std::size_t(8 * 8 * 4), std::size_t(8 * 8 * 3), std::size_t(4 * 8 * 4)}) {
                void* alt = std::malloc(groesse);
                std::memset(alt, 0x5a, groesse);
                std::free(alt);
            }
            const Bildergebnis ganz = bildDateiLesen(pfad);
            ASSERT_FALSE(ganz.bild.isNull()) << ganz.fehler.toStdString();
            ASSERT_EQ(ganz.bild.size(), QSize(8, 8));
            EXPECT_EQ(ganz.bild.pixel(3, daZeile), voll.pixel(3, 7)) << "the row the file has";
            const Bildergebnis ecke = bildEckeLesen(pfad, {4, 8});
            ASSERT_EQ(ecke.bild.size(), QSize(4, 8));
            for (int y = 0; y < 8; ++y) {
                if (y == daZeile)
                    continue;
                for (int x = 0; x < 8; ++x) {
                    EXPECT_EQ(ganz.bild.pixel(x, y), qRgb(0, 0, 0)) << vonOben << " " << x << "," << y;
                    if (x < 4) {
                        EXPECT_EQ(ecke.bild.pixel(x, y), qRgb(0, 0, 0)) << vonOben << " " << x << "," << y;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace tintora::test
