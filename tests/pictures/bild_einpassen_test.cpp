// Stretching a picture box's picture into its kept drawing.
#include "pictures/bild_einpassen.h"
#include "widgets/bildbox.h"

#include <QSet>
#include <gtest/gtest.h>

namespace tintora {
namespace {

QSet<QRgb> farbenIn(const QImage& bild) {
    QSet<QRgb> farben;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            farben.insert(bild.pixel(x, y) | 0xFF000000u);
    return farben;
}

// A 3 x 2 checkerboard of two colours, true colour and with a palette.
QImage schachbrett(QImage::Format format) {
    QImage bild(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            bild.setPixel(x, y, (x + y) % 2 ? qRgb(255, 0, 128) : qRgb(0, 51, 102));
    return bild.convertToFormat(format);
}

TEST(BildEinpassen, JederPunktDerZeichnungIstEinPunktDesBildes) {
    for (const auto format : {QImage::Format_BGR888, QImage::Format_Indexed8}) {
        for (const QSize groesse : {QSize(301, 97), QSize(2, 1), QSize(7, 640)}) {
            Bildbox box;
            box.resize(groesse);
            box.setzeHintergrund(0x00FF00);
            box.setzeBild(schachbrett(format));
            bildEinpassen(box);
            const QImage& zeichnung = box.zeichnung();
            ASSERT_EQ(zeichnung.size(), groesse);
            // No smoothing: only the picture's own colours, none of the back colour, none blended.
            const QSet<QRgb> bildfarben{qRgb(255, 0, 128), qRgb(0, 51, 102)};
            const QSet<QRgb> farben = farbenIn(zeichnung);
            EXPECT_TRUE(bildfarben.contains(farben))
                << format << " " << groesse.width() << "x" << groesse.height();
            if (groesse.width() >= 3 && groesse.height() >= 2) {
                EXPECT_EQ(farben, bildfarben) << "enlarged, every picture pixel shows";
            }
        }
    }
}

TEST(BildEinpassen, GestrecktBisInDieEcken) {
    Bildbox box;
    box.resize(300, 200);
    box.setzeBild(schachbrett(QImage::Format_BGR888));
    bildEinpassen(box);
    const QImage& z = box.zeichnung();
    EXPECT_EQ(z.pixel(0, 0), qRgb(0, 51, 102));
    EXPECT_EQ(z.pixel(299, 0), qRgb(0, 51, 102));
    EXPECT_EQ(z.pixel(150, 0), qRgb(255, 0, 128));
    EXPECT_EQ(z.pixel(0, 199), qRgb(255, 0, 128));
    EXPECT_EQ(z.pixel(299, 199), qRgb(255, 0, 128));
}

TEST(BildEinpassen, OhneBildBleibtDieHintergrundfarbe) {
    Bildbox box;
    box.resize(20, 10);
    box.setzeHintergrund(0x804020); // blue 128, green 64, red 32
    bildEinpassen(box);
    EXPECT_EQ(farbenIn(box.zeichnung()), QSet<QRgb>{qRgb(32, 64, 128)});
}

TEST(BildEinpassen, LeereBoxVerliertIhreZeichnung) {
    Bildbox box;
    box.resize(20, 10);
    box.setzeBild(schachbrett(QImage::Format_BGR888));
    bildEinpassen(box);
    ASSERT_FALSE(box.zeichnung().isNull());
    box.resize(0, 10);
    bildEinpassen(box);
    EXPECT_TRUE(box.zeichnung().isNull());
}

// The drawing is made only when it is first painted or read, but it is the drawing of the moment the picture
// was fitted: what changes on the box after that does not reach it.
TEST(BildEinpassen, ZeichnungIstDieDesAugenblicksAuchWennSieSpaeterEntsteht) {
    Bildbox box;
    box.resize(30, 20);
    box.setzeHintergrund(0x0000FF); // red
    bildEinpassen(box);
    box.setzeHintergrund(0xFF0000); // blue
    box.resize(40, 40);
    EXPECT_EQ(box.zeichnung().size(), QSize(30, 20));
    EXPECT_EQ(farbenIn(box.zeichnung()), QSet<QRgb>{qRgb(255, 0, 0)});
    EXPECT_EQ(box.farbeBei(QPoint(5, 5)), 0x0000FF) << "the pipette reads the drawing";
    EXPECT_EQ(box.farbeBei(QPoint(35, 35)), 0xFF0000) << "beside the drawing the back colour";

    box.setzeBild(schachbrett(QImage::Format_BGR888));
    bildEinpassen(box);
    box.bildZumAendern().fill(QColor(1, 2, 3));
    EXPECT_EQ(farbenIn(box.zeichnung()), (QSet<QRgb>{qRgb(255, 0, 128), qRgb(0, 51, 102)}))
        << "the picture as it was when fitted";
    EXPECT_EQ(box.bild().pixel(0, 0), qRgb(1, 2, 3)) << "while the box's own picture has changed";

    box.setzeBild(QImage());
    bildOriginal(box);
    box.setzeZeichnung(QImage());
    EXPECT_TRUE(box.zeichnung().isNull()) << "a drawing set later replaces the one still to be made";
}

} // namespace
} // namespace tintora
