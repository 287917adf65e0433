// The preset colours and the gradient chooser on the real window.
#include "colour/farbvorgaben.h"
#include "support/form1_fixture.h"

#include <QTest>

namespace tintora::test {
namespace {

// Adds only a helper that reads the chooser's hover text for one field.
class Farbvorgaben : public Form1Test {
protected:
    // Hovers field i through bewegt, then returns whatever follows the first "  -  " in Frame3's
    // title. A title without that separator gives an empty string, so a missing hover text fails
    // the comparison instead of matching.
    QString tooltip(std::size_t i) {
        s->MFarbe->bewegt(i);
        return s->Frame3->titel().section(QStringLiteral("  -  "), 1);
    }
};

// Preset 7 holds 200, 150, 100. As two hex digits each that is C8, 96, 64, so the hex field must
// read C89664, and choosing it sounds nothing.
TEST_F(Farbvorgaben, EineVorgabeMachtIhreFarbeZurAktuellen) {
    QTest::mouseClick(s->F1(7), Qt::LeftButton);
    EXPECT_EQ(m->RotWert, 200);
    EXPECT_EQ(m->GruenWert, 150);
    EXPECT_EQ(m->BlauWert, 100);
    EXPECT_EQ(s->Text4->text(), "C89664");
    EXPECT_TRUE(platform.toene.empty()) << "no sound";

    // From the keyboard as well.
    QTest::keyClick(s->F1(1), Qt::Key_Space);
    EXPECT_EQ(s->Text4->text(), "FF0000");
}

// Preset 9 draws a random colour from a series that starts the same way in every run, so the first
// draw can be compared across a restart.
TEST_F(Farbvorgaben, DieErsteZufallsfarbeIstInJedemLaufGleich) {
    s->F1(9)->setFocus();
    QTest::mouseClick(s->F1(9), Qt::LeftButton);
    const QString erste = s->Text4->text();
    const std::int16_t rot = m->RotWert;
    EXPECT_GE(rot, 0);
    EXPECT_LE(rot, 255);
    QTest::mouseClick(s->F1(9), Qt::LeftButton);
    EXPECT_NE(s->Text4->text(), erste) << "the series moves on";

    // starten() begins the run anew, which restarts the series, so the first draw must equal the
    // one taken before.
    starten(); // a new run
    QTest::mouseClick(s->F1(9), Qt::LeftButton);
    EXPECT_EQ(s->Text4->text(), erste);
}

// Chooser for W1(1) has 512 fields on a 23 by 23 grid (529 places). Field 256 is full red
// (0x0000FF, red in the low byte) and field 512 is white. The hover text of field 512 still reads
// 256 per component, because only the colour is held to 255, not the text.
TEST_F(Farbvorgaben, DerVerlaufUnterRot) {
    QTest::mouseClick(s->W1(1), Qt::LeftButton);
    EXPECT_TRUE(s->Frame3->isVisible());
    EXPECT_TRUE(s->Picture3->isVisible());
    EXPECT_EQ(tag(s->Picture3), "1");
    ASSERT_EQ(s->MFarbe->anzahl(), 512u);
    // Only the second and fourth of the four Command1 buttons are active while this gradient is
    // shown.
    EXPECT_FALSE(s->Command1(0)->isEnabled());
    EXPECT_TRUE(s->Command1(1)->isEnabled());
    EXPECT_FALSE(s->Command1(2)->isEnabled());
    EXPECT_TRUE(s->Command1(3)->isEnabled());
    EXPECT_EQ(tooltip(1), "RGB (1, 0,  0)");
    EXPECT_EQ(tooltip(512), "RGB (256, 256,  256)");
    EXPECT_EQ(s->MFarbe->feld(512).farbe, 0xFFFFFF);
    EXPECT_EQ(s->MFarbe->feld(256).farbe, 0x0000FF);
    EXPECT_EQ(s->MFarbe->gitter().spalten, 23);
    EXPECT_EQ(s->MFarbe->gitter().zeilen, 23);

    // A click on a field makes its colour current and closes the chooser.
    QTest::mouseClick(s->MFarbe, Qt::LeftButton, {}, s->MFarbe->feldRechteck(256).center());
    EXPECT_FALSE(s->Frame3->isVisible());
    EXPECT_EQ(m->RotWert, 255);
    EXPECT_EQ(m->GruenWert, 0);

    // The memo palette switches every button on again.
    s->mnuMFarben->trigger();
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(s->Command1(n)->isEnabled()) << n;
}

TEST_F(Farbvorgaben, SchwarzWeissUndZufall) {
    // Presets 0 and 8 both begin with 256 black fields. Field 257 is the first step up, 1 in each
    // component.
    for (int n : {0, 8}) {
        form->farbvorgaben().W1_Click(n);
        for (std::size_t i = 1; i <= 256; ++i)
            ASSERT_EQ(s->MFarbe->feld(i).farbe, 0) << n << " " << i;
        EXPECT_EQ(s->MFarbe->feld(257).farbe, 0x010101);
    }
    form->farbvorgaben().W1_Click(9);
    ASSERT_EQ(s->MFarbe->anzahl(), 512u);
    int verschieden = 0;
    for (std::size_t i = 1; i <= 512; ++i) {
        const Farbzahl f = s->MFarbe->feld(i).farbe;
        verschieden += f != s->MFarbe->feld(1).farbe ? 1 : 0;
        // The hover text takes red from the low byte, green from the middle byte and blue from the
        // top byte.
        EXPECT_EQ(tooltip(i),
                  QStringLiteral("RGB (%1, %2,  %3)").arg(f & 255).arg((f >> 8) & 255).arg(f >> 16));
    }
    // Random fields must have at least 501 of 512 differing from field 1, so a constant fill
    // fails.
    EXPECT_GT(verschieden, 500);
    // Keyboard: Return on the last "W".
    s->Command1(3)->click();
    // After Command1(3), Return on W1(2) opens the chooser as a click would. There, field 207
    // reads 0, 1, 1.
    QTest::keyClick(s->W1(2), Qt::Key_Return);
    EXPECT_TRUE(s->Frame3->isVisible());
    EXPECT_EQ(tooltip(512), "RGB (256, 256,  256)");
    EXPECT_EQ(tooltip(207), "RGB (0, 1,  1)");
}

} // namespace
} // namespace tintora::test
