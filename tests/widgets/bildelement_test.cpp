// The image element: a drawing read when it is first needed, a picture in its place, the same drawing shared;
// and the program's style, whose menu-bar overflow arrow is drawn in code.
#include "support/bildpruefung.h"
#include "widgets/bildelement.h"
#include "widgets/stil.h"
#include "window/ressourcen.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace tintora::test {
namespace {

QImage aufnahme(QWidget& w) {
    w.setAttribute(Qt::WA_TranslucentBackground);
    QImage bild(w.size(), QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    w.render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
    return bild;
}

TEST(Bildelement, ZeichnungErscheintBeimMalenUndBildErsetztSie) {
    Bildelement b;
    b.resize(32, 32);
    b.setzeSvg(symbolPfad(QStringLiteral("einfuegen")));
    EXPECT_TRUE(b.hatBild());
    EXPECT_GT(gemalt(aufnahme(b)), 50);

    QPixmap rot(4, 4);
    rot.fill(Qt::red);
    b.setzeBild(rot);
    EXPECT_TRUE(b.svgRessource().isEmpty());
    const QImage bild = aufnahme(b);
    EXPECT_EQ(bild.pixelColor(16, 16), QColor(Qt::red)) << "the picture, stretched over the element";

    // Back to the drawing: it is read again, also when another element keeps it in use meanwhile.
    Bildelement andere;
    andere.resize(32, 32);
    andere.setzeSvg(symbolPfad(QStringLiteral("einfuegen")));
    ASSERT_TRUE(andere.hatBild());
    b.setzeSvg(symbolPfad(QStringLiteral("einfuegen")));
    EXPECT_EQ(aufnahme(b), aufnahme(andere)) << "the same drawing";
}

TEST(Bildelement, FehlendeZeichnungMaltNichts) {
    Bildelement b;
    b.resize(16, 16);
    EXPECT_FALSE(b.hatBild());
    b.setzeSvg(QStringLiteral(":/icons/gibt_es_nicht.svg"));
    EXPECT_FALSE(b.hatBild());
    EXPECT_EQ(gemalt(aufnahme(b)), 0);
}

TEST(Stil, UeberlaufpfeilIstGemaltAndereSymboleKommenVomStil) {
    Stil stil;
    for (const auto welches :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon pfeil = stil.standardIcon(welches);
        ASSERT_FALSE(pfeil.isNull());
        EXPECT_GT(gemalt(pfeil.pixmap(16, 16).toImage()), 10) << welches;
    }
    EXPECT_FALSE(stil.standardIcon(QStyle::SP_MessageBoxQuestion).isNull());
}

} // namespace
} // namespace tintora::test
