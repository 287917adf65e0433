// Hover highlights of the colour editor panel on the real window.
#include "support/form1_fixture.h"

#include <QApplication>
#include <QMouseEvent>

namespace tintora::test {
namespace {

using HervorhebungTest = Form1Test;

// The mouse moves over `w` (no button pressed).
void zeigeAuf(QWidget* w) {
    // ASSERT_NE inside a void helper ends only this helper on a null widget; the calling test
    // records the failure and carries on.
    ASSERT_NE(w, nullptr);
    const QPointF ort(1, 1);
    // Both button arguments are NoButton, so this is a plain move with no drag. The local point
    // (1, 1) is mapped to global coordinates for the event's screen position. sendEvent delivers
    // the event before it returns, so the checks right after a call already see the hover's
    // effect.
    QMouseEvent e(QEvent::MouseMove, ort, w->mapToGlobal(ort), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

constexpr Farbzahl Weiss = 0xFFFFFF;
constexpr Farbzahl Hellblau = 0xFF8080; // the text colour of the gradient labels

TEST_F(HervorhebungTest, IdleSymbolZeigtSeinenAktivenZwilling) {
    struct Paar {
        QWidget* ruhend;
        QWidget* aktiv;
    };
    ASSERT_TRUE(s->ImageW->isVisible()) << "the tools symbol is there from the start";
    // The loop hovers each idle symbol in turn and never touches a background in between, so
    // earlier pairs stay active.
    for (const Paar& p : {Paar{s->OK1, s->OK1B}, Paar{s->OK, s->OKB}, Paar{s->ImageW, s->ImageWB}}) {
        SCOPED_TRACE(p.ruhend->objectName().toStdString());
        ASSERT_TRUE(p.ruhend->isVisible());
        ASSERT_FALSE(p.aktiv->isVisible());
        zeigeAuf(p.ruhend);
        EXPECT_FALSE(p.ruhend->isVisible());
        EXPECT_TRUE(p.aktiv->isVisible());
    }
    // Moving from one symbol to the next leaves both active until the mouse crosses the background.
    EXPECT_TRUE(s->OK1B->isVisible());
    EXPECT_TRUE(s->OKB->isVisible());
}

TEST_F(HervorhebungTest, JederHintergrundSetztAllesZurueck) {
    // Each background is checked against a full set of highlights that the loop body builds up
    // again, so one background's reset cannot pass on state left by another.
    QWidget* const hintergruende[] = {s->Frame6Farbe, s->Image4, s->Label2, s->F1(0), s->F1(9)};
    for (QWidget* hintergrund : hintergruende) {
        SCOPED_TRACE(hintergrund->objectName().toStdString());
        zeigeAuf(s->OK1);
        zeigeAuf(s->OK);
        zeigeAuf(s->ImageW);
        zeigeAuf(s->FrameFarbeAus); // shows "Beenden?" and the active exit symbol
        // Label4 is hidden and W1(3) made opaque directly, not by hovering. The reset must
        // therefore also restore state that no hover set.
        s->Label4->hide();
        s->W1(3)->setzeTransparent(false);
        zeigeAuf(s->W2);
        // Without this guard, the later transparency check on W2 would pass even if the hover had
        // done nothing.
        ASSERT_FALSE(s->W2->transparent());

        zeigeAuf(hintergrund);
        EXPECT_TRUE(s->OK1->isVisible());
        EXPECT_FALSE(s->OK1B->isVisible());
        EXPECT_TRUE(s->OK->isVisible());
        EXPECT_FALSE(s->OKB->isVisible());
        EXPECT_TRUE(s->Label4->isVisible());
        EXPECT_FALSE(s->Label8->isVisible());
        EXPECT_TRUE(s->FrameFarbeAus->isVisible());
        EXPECT_FALSE(s->FrameFarbeAusB->isVisible());
        EXPECT_FALSE(s->ImageWB->isVisible());
        EXPECT_TRUE(s->ImageW->isVisible()) << "the reset brings the tools symbol back like the others";
        EXPECT_TRUE(s->W1(3)->transparent());
        EXPECT_TRUE(s->W2->transparent());
    }
}

TEST_F(HervorhebungTest, MerkzeichenWirdWeissUndDanachHellblau) {
    // The start colour is kept and must differ from Hellblau, so the last check can only pass if
    // the colour really changed to the gradient colour.
    const Farbzahl entwurf = s->LabelMerken->vordergrund();
    ASSERT_NE(entwurf, Hellblau);
    // This confirms that Hellblau is what the gradient labels actually use in this window.
    ASSERT_EQ(s->W1(0)->vordergrund(), Hellblau);
    zeigeAuf(s->LabelMerken);
    EXPECT_EQ(s->LabelMerken->vordergrund(), Weiss);
    zeigeAuf(s->Frame6Farbe);
    EXPECT_EQ(s->LabelMerken->vordergrund(), Hellblau)
        << "the gradient labels' colour, not the design colour";
}

TEST_F(HervorhebungTest, VerlaufsfeldLeuchtetAufBisZumNaechsten) {
    // OK1 is hovered first so that the gradient label has another highlight to reset.
    zeigeAuf(s->OK1);
    zeigeAuf(s->W1(4));
    EXPECT_FALSE(s->W1(4)->transparent());
    EXPECT_TRUE(s->OK1->isVisible()) << "the gradient label resets the other highlights first";
    zeigeAuf(s->W1(5));
    EXPECT_TRUE(s->W1(4)->transparent());
    EXPECT_FALSE(s->W1(5)->transparent());
    // fuerAlle passes each label with its index; only index 5 may be opaque after the move from 4
    // to 5.
    s->W1.fuerAlle([](Bezeichnung* w, int n) { EXPECT_EQ(w->transparent(), n != 5) << n; });
}

TEST_F(HervorhebungTest, W2WirdUndeckendUndZeigtSeineHintergrundfarbe) {
    ASSERT_TRUE(s->W2->transparent());
    zeigeAuf(s->W2);
    EXPECT_FALSE(s->W2->transparent());
    EXPECT_TRUE(s->W2->autoFillBackground());
    // The opaque background must be the window background colour taken from the system colours.
    EXPECT_EQ(s->W2->hintergrund(), systemfarbReferenz(FensterHintergrund));
    // Hovering the memo letter resets W2 first.
    zeigeAuf(s->LabelMerken);
    EXPECT_TRUE(s->W2->transparent());
}

} // namespace
} // namespace tintora::test
