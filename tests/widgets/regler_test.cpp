// The slider: a Scroll comes from the user's moves only.
#include "widgets/regler.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace tintora::test {
namespace {

// Range 0 to 255 and a size; the spy is declared after the slider, so it attaches to a built
// object and is destroyed before it.
class ReglerTest : public ::testing::Test {
protected:
    void SetUp() override {
        regler.setRange(0, 255);
        regler.resize(200, 24);
    }
    Regler regler;
    QSignalSpy scrolls{&regler, &Regler::scroll};
};

// Page step 5, single step 1, horizontal: the steps the key tests below rely on.
TEST_F(ReglerTest, SchritteSindFuenfUndEins) {
    EXPECT_EQ(regler.pageStep(), 5);
    EXPECT_EQ(regler.singleStep(), 1);
    EXPECT_EQ(regler.orientation(), Qt::Horizontal);
}

// setzeWert returns true for values in range, both ends included, and none of these values set by
// code emits scroll.
TEST_F(ReglerTest, WertAusDemCodeLoestKeinenScrollAus) {
    EXPECT_TRUE(regler.setzeWert(5));
    EXPECT_EQ(regler.value(), 5);
    EXPECT_TRUE(regler.setzeWert(255));
    EXPECT_TRUE(regler.setzeWert(0));
    EXPECT_EQ(scrolls.count(), 0);
}

TEST_F(ReglerTest, WertAusserhalbDesBereichsWirdAbgelehnt) {
    ASSERT_TRUE(regler.setzeWert(40));
    // 256 and -1 lie one past each end, 1 << 40 lies beyond int; each is refused and the value
    // stays 40.
    for (long long falsch : {256LL, -1LL, 1LL << 40}) {
        EXPECT_FALSE(regler.setzeWert(falsch)) << falsch;
        EXPECT_EQ(regler.value(), 40) << falsch;
    }
    EXPECT_EQ(scrolls.count(), 0);
}

TEST_F(ReglerTest, TastenDesBenutzersScrollenMitDemNeuenWert) {
    ASSERT_TRUE(regler.setzeWert(10));
    // Right adds the single step, 10 to 11, and scroll carries the new value.
    QTest::keyClick(&regler, Qt::Key_Right);
    ASSERT_EQ(scrolls.count(), 1);
    EXPECT_EQ(scrolls.at(0).at(0).toInt(), 11);
    EXPECT_EQ(regler.value(), 11);

    // PageUp adds the page step: 11 + 5 = 16.
    QTest::keyClick(&regler, Qt::Key_PageUp);
    ASSERT_EQ(scrolls.count(), 2);
    EXPECT_EQ(scrolls.at(1).at(0).toInt(), 16);
}

TEST_F(ReglerTest, EineWirkungsloseTasteAmEndeMachtDenNaechstenCodewertNichtZumScroll) {
    ASSERT_TRUE(regler.setzeWert(255));
    QTest::keyClick(&regler, Qt::Key_Right); // already at the end: nothing moves
    EXPECT_EQ(scrolls.count(), 0);
    regler.setValue(100); // a plain value from code
    // Shrinking the range clamps the value 100 down to 50, a change made by code; the key that
    // moved nothing before must not turn it into a scroll.
    regler.setRange(0, 50);
    EXPECT_EQ(scrolls.count(), 0);
}

TEST_F(ReglerTest, MausradDesBenutzersScrollt) {
    ASSERT_TRUE(regler.setzeWert(10));
    const QPoint mitte = regler.rect().center();
    // An upward wheel turn of one notch, angle delta 120, over the middle of the slider.
    QWheelEvent rad(mitte, regler.mapToGlobal(mitte), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(&regler, &rad);
    ASSERT_EQ(scrolls.count(), 1);
    // The value moved off 10, and scroll reports exactly the value it moved to.
    EXPECT_EQ(scrolls.at(0).at(0).toInt(), regler.value());
    EXPECT_NE(regler.value(), 10);
}

} // namespace
} // namespace tintora::test
