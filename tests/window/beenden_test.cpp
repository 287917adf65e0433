// Ending the program: the menu entry and the exit symbol with its question.
#include "support/form1_fixture.h"

#include <QTest>

namespace tintora::test {
namespace {

using BeendenTest = Form1Test;

// The menu entry hides the form at once: no message, no save.
TEST_F(BeendenTest, MenueBeendenSchliesstOhneFrageUndSpeichertNichts) {
    ASSERT_TRUE(form->isVisible());
    s->mnuBeenden->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(platform.meldungen.empty());
    EXPECT_EQ(platform.speicherungen, 0);
}

// Pointing at the exit symbol shows the question in Label8 and swaps FrameFarbeAus for
// FrameFarbeAusB; only a left click on the swapped-in symbol closes the form, still without
// saving.
TEST_F(BeendenTest, ZeigenAufDasSymbolFragtErstKlickAufDasAktiveBeendet) {
    EXPECT_FALSE(s->Label8->isVisible());
    EXPECT_FALSE(s->FrameFarbeAusB->isVisible());
    EXPECT_TRUE(s->FrameFarbeAus->isVisible());
    EXPECT_EQ(s->Label8->text(), "Beenden?");

    QTest::mouseMove(s->FrameFarbeAus, QPoint(5, 5));
    EXPECT_TRUE(s->Label8->isVisible());
    EXPECT_FALSE(s->FrameFarbeAus->isVisible());
    EXPECT_TRUE(s->FrameFarbeAusB->isVisible());
    EXPECT_TRUE(form->isVisible()); // pointing alone ends nothing

    // Moving on to the question itself keeps it shown.
    QTest::mouseMove(s->Label8, QPoint(2, 2));
    EXPECT_TRUE(s->Label8->isVisible());

    QTest::mouseClick(s->FrameFarbeAusB, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(platform.speicherungen, 0);
}

} // namespace
} // namespace tintora::test
