// Mouse events of any control, with positions in twips.
#include "widgets/bildelement.h"
#include "widgets/maus_ereignisse.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace tintora::test {
namespace {

// Fixture: a shown 200 by 200 parent holding a Bildelement placed by twips; the parent is declared
// first, so the child member is destroyed before it.
class MausTest : public ::testing::Test {
protected:
    void SetUp() override {
        eltern.resize(200, 200);
        // At 15 twips per pixel, as used here, 150 twips are 10 pixels and 1500 are 100, so the
        // target covers pixels 10 to 109 of the parent.
        setzeTwips(&ziel, {150, 150, 1500, 1500}); // 10, 10, 100 x 100 pixels
        eltern.show();
    }
    QWidget eltern;
    Bildelement ziel{&eltern};
};

TEST_F(MausTest, MausWirdEinmalAngelegtUndVerfolgtBewegungen) {
    // maus makes the event object on the first call and returns that same one afterwards; it also
    // switches on mouse tracking, and a null widget gives a null result.
    MausEreignisse* m = maus(&ziel);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(maus(&ziel), m);
    EXPECT_TRUE(ziel.hasMouseTracking());
    EXPECT_EQ(maus(nullptr), nullptr);
}

TEST_F(MausTest, KlickMitPositionenInTwips) {
    MausEreignisse* m = maus(&ziel);
    QSignalSpy klicks(m, &MausEreignisse::klick);
    QSignalSpy runter(m, &MausEreignisse::runter);
    QSignalSpy hoch(m, &MausEreignisse::hoch);
    QTest::mouseClick(&ziel, Qt::LeftButton, Qt::NoModifier, QPoint(4, 7));
    EXPECT_EQ(klicks.count(), 1);
    ASSERT_EQ(runter.count(), 1);
    ASSERT_EQ(hoch.count(), 1);
    EXPECT_EQ(runter.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    // Positions arrive in twips: the pixel point (4, 7) times 15 gives (60, 105).
    EXPECT_EQ(runter.at(0).at(1).toPointF(), QPointF(60, 105));
    EXPECT_EQ(hoch.at(0).at(1).toPointF(), QPointF(60, 105));
}

TEST_F(MausTest, RechterKnopfUndLoslassenAusserhalbSindKeinKlick) {
    MausEreignisse* m = maus(&ziel);
    QSignalSpy klicks(m, &MausEreignisse::klick);
    QSignalSpy hoch(m, &MausEreignisse::hoch);
    // A right click still reports its release, with the button as first argument, but only a left
    // press and release make a klick.
    QTest::mouseClick(&ziel, Qt::RightButton, Qt::NoModifier, QPoint(4, 7));
    EXPECT_EQ(klicks.count(), 0);
    ASSERT_EQ(hoch.count(), 1);
    EXPECT_EQ(hoch.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);

    QTest::mousePress(&ziel, Qt::LeftButton, Qt::NoModifier, QPoint(4, 7));
    // x = 150 lies past the target's 100-pixel width, so the release is outside: hoch still comes,
    // klick does not.
    QTest::mouseRelease(&ziel, Qt::LeftButton, Qt::NoModifier, QPoint(150, 7));
    EXPECT_EQ(klicks.count(), 0);
    EXPECT_EQ(hoch.count(), 2);
}

TEST_F(MausTest, BewegungOhneKnopfKommtAnUndNichtBeimBehaelter) {
    MausEreignisse* m = maus(&ziel);
    MausEreignisse* behaelter = maus(&eltern);
    QSignalSpy bewegt(m, &MausEreignisse::bewegt);
    QSignalSpy behaelterBewegt(behaelter, &MausEreignisse::bewegt);
    // A move with no button held, sent straight to the target; the pixel point (20, 2) becomes
    // (300, 30) twips.
    QMouseEvent e(QEvent::MouseMove, QPointF(20, 2), ziel.mapToGlobal(QPointF(20, 2)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&ziel, &e);
    ASSERT_EQ(bewegt.count(), 1);
    EXPECT_EQ(bewegt.at(0).at(0).value<Qt::MouseButtons>(), Qt::NoButton);
    EXPECT_EQ(bewegt.at(0).at(1).toPointF(), QPointF(300, 30));
    // The move is not passed on to the parent's own event object.
    EXPECT_EQ(behaelterBewegt.count(), 0);
}

} // namespace
} // namespace tintora::test
