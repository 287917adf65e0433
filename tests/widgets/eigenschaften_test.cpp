// A control's place in twips, kept as floats, and colour numbers as Qt colours.
#include "widgets/eigenschaften.h"

#include <QColor>
#include <QWidget>
#include <gtest/gtest.h>
#include <limits>

namespace tintora::test {
namespace {

TEST(Twips, BleibenAlsGleitkommazahlenGenauErhalten) {
    QWidget eltern;
    QWidget w(&eltern);
    const Twips ort{30, 1050, 959.04f, 330};
    ASSERT_TRUE(setzeTwips(&w, ort));
    EXPECT_EQ(twips(&w), ort);
    // 959.04 / 15 = 63.936 -> 64 pixels; 1050 / 15 = 70.
    EXPECT_EQ(w.geometry(), QRect(2, 70, 64, 22));

    ASSERT_TRUE(setzeBreite(&w, 4795.2f));
    EXPECT_EQ(twips(&w).breite, 4795.2f);
    EXPECT_EQ(twips(&w).links, 30.0f);
    EXPECT_EQ(w.width(), 320);
}

TEST(Twips, NegativeLageIstErlaubtNegativeGroesseNicht) {
    QWidget eltern;
    QWidget w(&eltern);
    ASSERT_TRUE(setzeTwips(&w, {-45, 270, 300, 150}));
    EXPECT_EQ(w.pos(), QPoint(-3, 18));

    const Twips vorher = twips(&w);
    EXPECT_FALSE(setzeBreite(&w, -1));
    EXPECT_FALSE(setzeHoehe(&w, -0.5f));
    EXPECT_FALSE(setzeTwips(&w, {0, 0, -100, 10}));
    EXPECT_FALSE(setzeLinks(&w, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(twips(&w), vorher);
    EXPECT_EQ(w.geometry(), QRect(-3, 18, 20, 10));
    EXPECT_TRUE(setzeBreite(&w, 0));
}

TEST(Twips, EinWidgetDasPerPixelVerschobenWurdeMeldetSeineNeueLage) {
    QWidget eltern;
    QWidget w(&eltern);
    ASSERT_TRUE(setzeTwips(&w, {100.5f, 0, 30, 30}));
    w.move(10, 20);
    EXPECT_EQ(twips(&w), (Twips{150, 300, 30, 30}));
}

TEST(Farben, FarbzahlUndSystemfarbe) {
    EXPECT_EQ(qFarbe(0xFF), QColor(255, 0, 0));
    EXPECT_EQ(qFarbe(0xC000), QColor(0, 192, 0));
    EXPECT_EQ(qFarbe(0x800000), QColor(0, 0, 128));
    const Farbzahl fenster = systemfarbe(FensterHintergrund);
    EXPECT_EQ(qFarbe(systemfarbReferenz(FensterHintergrund)),
              QColor(fenster & 0xFF, (fenster >> 8) & 0xFF, (fenster >> 16) & 0xFF));
}

} // namespace
} // namespace tintora::test
