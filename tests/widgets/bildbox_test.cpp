// The picture box: its own picture and the kept drawing over it.
#include "widgets/bildbox.h"

#include <QImage>
#include <QPoint>
#include <gtest/gtest.h>

namespace tintora::test {
namespace {

// Both the 10 x 10 red picture and the 5 x 5 blue drawing are drawn at their own size from the top
// left, not stretched; (2,2) hits the drawing, (7,7) the picture alone and (15,15) the green back
// colour.
TEST(Bildbox, ZeichnungLiegtUeberDemBildUndBeideInEigenerGroesse) {
    Bildbox box;
    box.resize(20, 20);
    box.setzeHintergrund(0x00FF00);
    QImage bild(10, 10, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QImage zeichnung(5, 5, QImage::Format_RGB32);
    zeichnung.fill(Qt::blue);
    box.setzeBild(bild);
    box.setzeZeichnung(zeichnung);
    const QImage schirm = box.grab().toImage();
    EXPECT_EQ(schirm.pixelColor(2, 2), QColor(Qt::blue));
    EXPECT_EQ(schirm.pixelColor(7, 7), QColor(Qt::red));
    EXPECT_EQ(schirm.pixelColor(15, 15), QColor(0, 255, 0));
    // Clearing the drawing uncovers the picture beneath it.
    box.zeichnungLoeschen();
    EXPECT_EQ(box.grab().toImage().pixelColor(2, 2), QColor(Qt::red));
}

// farbeBei gives red + 256 * green + 65536 * blue of the top layer at a point, even for a BGR888
// picture; (200,100,50) gives 3302600.
TEST(Bildbox, FarbeBeiLiestWasDieBoxZeigt) {
    Bildbox box;
    box.resize(20, 20);
    box.setzeHintergrund(0x00FF00);
    QImage bild(10, 10, QImage::Format_BGR888);
    bild.fill(QColor(1, 2, 3));
    QImage zeichnung(5, 5, QImage::Format_RGB32);
    zeichnung.fill(QColor(200, 100, 50));
    box.setzeBild(bild);
    box.setzeZeichnung(zeichnung);
    EXPECT_EQ(box.farbeBei({2, 2}), 200 + 256 * 100 + 65536 * 50) << "the drawing";
    EXPECT_EQ(box.farbeBei({7, 7}), 1 + 256 * 2 + 65536 * 3) << "the picture beside the drawing";
    EXPECT_EQ(box.farbeBei({15, 15}), 0x00FF00) << "the back colour";
    // Each of these points lies outside the 20 x 20 box, so it reads -1.
    for (const QPoint aussen : {QPoint(-1, 5), QPoint(5, 20), QPoint(20, 0)})
        EXPECT_EQ(box.farbeBei(aussen), -1);
}

// Writing through bildZumAendern must not reach the caller's image, which shares the same pixels.
TEST(Bildbox, BildZumAendernTeiltKeinePixelMitKopien) {
    Bildbox box;
    QImage bild(4, 4, QImage::Format_BGR888);
    bild.fill(Qt::black);
    box.setzeBild(bild);
    QImage& eigen = box.bildZumAendern();
    eigen.setPixelColor(0, 0, Qt::white);
    EXPECT_EQ(bild.pixelColor(0, 0), QColor(Qt::black)) << "the copy outside keeps its pixels";
    EXPECT_EQ(box.bild().pixelColor(0, 0), QColor(Qt::white));
    // Without another copy the box writes in its own memory: no new one on every change.
    const uchar* vorher = box.bild().constBits();
    // Once the box holds the only copy, a second call gives the same buffer instead of copying
    // again.
    EXPECT_EQ(box.bildZumAendern().constBits(), vorher);
}

} // namespace
} // namespace tintora::test
