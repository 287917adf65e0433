// Icons drawn from SVG resources by the program: painted in any size, greyed when disabled, and nothing for a
// resource that is not there.
#include "support/bildpruefung.h"
#include "widgets/svg_symbol.h"
#include "window/ressourcen.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace tintora::test {
namespace {

bool grau(const QImage& bild) {
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (c.alpha() > 0 && (c.red() != c.green() || c.green() != c.blue()))
                return false;
        }
    return true;
}

TEST(SvgSymbol, MaltInJederGroesseUndGrautAus) {
    const QIcon symbol = svgSymbol(symbolPfad(QStringLiteral("ordner")));
    ASSERT_FALSE(symbol.isNull());
    for (const int seite : {16, 32, 64}) {
        const QImage bild = symbol.pixmap(seite, seite).toImage();
        EXPECT_EQ(bild.size(), QSize(seite, seite));
        EXPECT_GT(gemalt(bild), seite * seite / 8) << seite;
    }
    const QImage normal = symbol.pixmap(32, 32).toImage();
    EXPECT_FALSE(grau(normal)) << "the folder symbol has colour";
    const QImage aus = symbol.pixmap(32, 32, QIcon::Disabled).toImage();
    EXPECT_TRUE(grau(aus));
    EXPECT_EQ(gemalt(aus), gemalt(normal));

    // Painted straight into a picture, and through a copy of the icon, it gives the same pixels.
    QImage direkt(32, 32, QImage::Format_ARGB32_Premultiplied);
    direkt.fill(Qt::transparent);
    {
        QPainter p(&direkt);
        QIcon(symbol).paint(&p, QRect(0, 0, 32, 32));
    }
    EXPECT_EQ(gemalt(direkt), gemalt(normal));
}

TEST(SvgSymbol, FehlendeRessourceIstLeer) {
    const QIcon symbol = svgSymbol(QStringLiteral(":/icons/gibt_es_nicht.svg"));
    EXPECT_TRUE(symbol.isNull());
    EXPECT_EQ(gemalt(svgSymbol(QStringLiteral(":/icons/gibt_es_nicht.svg")).pixmap(16, 16).toImage()), 0);
}

} // namespace
} // namespace tintora::test
