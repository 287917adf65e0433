// Copies of a design element for control arrays take over its look, place, cursor and tag.
#include "widgets/bildbox.h"
#include "widgets/schalter.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace tintora::test {
namespace {

TEST(Kopie, SchalterUndBildboxUebernehmenAussehenUndCursor) {
    QWidget eltern;
    Schalter s(&eltern);
    s.setText(QStringLiteral("1"));
    s.setToolTip(QStringLiteral("Textfarbe = Farbe"));
    s.setCursor(Qt::PointingHandCursor);
    s.setzeHintergrund(0xFF0000);
    setzeTwips(&s, {0, 1350, 735, 330});
    std::unique_ptr<Schalter> ks(kopiere(s));
    EXPECT_EQ(ks->text(), "1");
    EXPECT_EQ(ks->toolTip(), "Textfarbe = Farbe");
    EXPECT_EQ(ks->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(ks->hintergrund(), 0xFF0000);
    EXPECT_EQ(twips(ks.get()), twips(&s));
    EXPECT_TRUE(ks->isHidden());

    Bildbox b(&eltern);
    b.setzeHintergrund(0xFFFFFF);
    b.setzeRahmen(true);
    setzeTag(&b, QStringLiteral("x"));
    std::unique_ptr<Bildbox> kb(kopiere(b));
    EXPECT_EQ(kb->hintergrund(), 0xFFFFFF);
    EXPECT_TRUE(kb->rahmen());
    EXPECT_EQ(tag(kb.get()), "x");
    EXPECT_FALSE(kb->testAttribute(Qt::WA_SetCursor));
}

} // namespace
} // namespace tintora::test
