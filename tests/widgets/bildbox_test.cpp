// The picture box: its own picture and the kept drawing over it.
#include "widgets/bildbox.h"

#include <QImage>
#include <gtest/gtest.h>

namespace tintora::test {
namespace {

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
    box.zeichnungLoeschen();
    EXPECT_EQ(box.grab().toImage().pixelColor(2, 2), QColor(Qt::red));
}

} // namespace
} // namespace tintora::test
