// A control's place in twips, kept as floats, and colour numbers as Qt colours.
#include "widgets/eigenschaften.h"

#include "widgets/beiwerte.h"

#include <QAction>
#include <QColor>
#include <QWidget>
#include <gtest/gtest.h>
#include <limits>

namespace tintora::test {
namespace {

// Twips are stored as given, and pixels come from rounding twips / 15: 30 -> 2 and 330 -> 22.
TEST(Twips, BleibenAlsGleitkommazahlenGenauErhalten) {
    QWidget eltern;
    QWidget w(&eltern);
    const Twips ort{30, 1050, 959.04f, 330};
    ASSERT_TRUE(setzeTwips(&w, ort));
    EXPECT_EQ(twips(&w), ort);
    // 959.04 / 15 = 63.936 -> 64 pixels; 1050 / 15 = 70.
    EXPECT_EQ(w.geometry(), QRect(2, 70, 64, 22));

    // 4795.2 / 15 = 319.68, rounded to 320; only the width changes, and the left stays 30.
    ASSERT_TRUE(setzeBreite(&w, 4795.2f));
    EXPECT_EQ(twips(&w).breite, 4795.2f);
    EXPECT_EQ(twips(&w).links, 30.0f);
    EXPECT_EQ(w.width(), 320);
}

TEST(Twips, NegativeLageIstErlaubtNegativeGroesseNicht) {
    QWidget eltern;
    QWidget w(&eltern);
    // A negative place is accepted: -45 / 15 = -3 and 270 / 15 = 18; the size is 20 x 10 pixels.
    ASSERT_TRUE(setzeTwips(&w, {-45, 270, 300, 150}));
    EXPECT_EQ(w.pos(), QPoint(-3, 18));

    const Twips vorher = twips(&w);
    // Each rejected setter returns false and changes neither the twips nor the geometry; NaN is
    // rejected for a place as well.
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
    // After a move in pixels, the place is read back as pixels * 15 (10 -> 150, 20 -> 300), which
    // drops the fractional 100.5, while the size keeps its twips.
    ASSERT_TRUE(setzeTwips(&w, {100.5f, 0, 30, 30}));
    w.move(10, 20);
    EXPECT_EQ(twips(&w), (Twips{150, 300, 30, 30}));
}

// Place and tag are kept beside the object: they belong to it alone and go with it, so that a new object
// at the same address starts without them.
TEST(Beiwerte, GehoerenDemObjektUndGehenMitIhm) {
    QWidget eltern;
    auto* w = new QWidget(&eltern);
    auto* a = new QAction(&eltern);
    ASSERT_TRUE(setzeTwips(w, {30, 45, 959.04f, 330}));
    setzeTag(w, QStringLiteral("Farbenspeicher"));
    setzeTag(a, QStringLiteral("3. Merkspeicher"));
    EXPECT_EQ(tag(w), "Farbenspeicher");
    EXPECT_EQ(tag(a), "3. Merkspeicher");
    EXPECT_EQ(twips(w).breite, 959.04f);
    EXPECT_EQ(tag(&eltern), QString()) << "nothing was set on the container";
    // Reading a tag stores nothing, so the container still has no values.
    EXPECT_EQ(beiwerteFalls(&eltern), nullptr);

    const QObject* weg = w;
    delete w;
    // Once the widget is deleted, its old address finds no values.
    EXPECT_EQ(beiwerteFalls(weg), nullptr);
    EXPECT_EQ(tag(a), "3. Merkspeicher") << "another object keeps its own";
    delete a;
    // A null object has an empty tag.
    EXPECT_EQ(tag(nullptr), QString());
}

TEST(Farben, FarbzahlUndSystemfarbe) {
    // A colour number holds red in the low byte, green in the next and blue in the third: 0xC000
    // is green 192.
    EXPECT_EQ(qFarbe(0xFF), QColor(255, 0, 0));
    EXPECT_EQ(qFarbe(0xC000), QColor(0, 192, 0));
    EXPECT_EQ(qFarbe(0x800000), QColor(0, 0, 128));
    // The system colour reference resolves to the same colour as systemfarbe's number.
    const Farbzahl fenster = systemfarbe(FensterHintergrund);
    EXPECT_EQ(qFarbe(systemfarbReferenz(FensterHintergrund)),
              QColor(fenster & 0xFF, (fenster >> 8) & 0xFF, (fenster >> 16) & 0xFF));
}

} // namespace
} // namespace tintora::test
