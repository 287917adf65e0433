// The window layout on plain values: the places it gives in twips, and what it leaves alone.
#include "window/fensterlayout.h"

#include <gtest/gtest.h>

namespace tintora {
namespace {

// Status bar height passed as the third size value; the layout works with the height above it, so
// a window 8000 high leaves 8000 - 330 = 7670 for the panels.
constexpr float Status = 330;

// The design places of the controls the layout reads or places, with `toepfe` pots and `bilder` picture pots
// (copies stand where element 0 stands).
Layoutplaetze entwurf(int toepfe = 10, int bilder = 10) {
    // F1 and W1 always get ten elements and Label10 eight, whatever the arguments; only the pot
    // rows and the picture pots follow `toepfe` and `bilder`.
    Layoutplaetze p;
    p.OK1 = Twips{2430, 630, 1800, 750};
    p.OK1B = Twips{2700, 765, 1800, 750};
    p.OK = Twips{2385, 5175, 1800, 750};
    p.OKB = Twips{2610, 5445, 1800, 750};
    p.ImageW = Twips{4095, 3645, 480, 480};
    p.ImageWB = Twips{3960, 3555, 480, 480};
    for (int n = 0; n < 10; ++n) {
        // The presets stand 400 apart in the design, so a layout that packs them at 375 steps
        // moves every one of them.
        p.F1.push_back(Twips{static_cast<float>(n) * 400 + 60, 45, 375, 285});
        p.W1.push_back(Twips{45, 330, 330, 240});
    }
    p.Frame1 = Twips{1035, 4275, 3840, 510};
    p.W2 = Twips{225, 4545, 375, 240};
    p.LabelMerken = Twips{225, 4140, 345, 435};
    p.Image4 = Twips{2295, 0, 5610, 7725};
    p.Image11 = Twips{0, 0, 4995, 7725};
    p.Frame6Farbe = Twips{180, 180, 4650, 7305};
    p.Picture1 = Twips{5040, 180, 4245, 7350};
    p.FrameFarbeAus = Twips{4140, 6720, 480, 480};
    p.FrameFarbeAusB = Twips{4185, 6435, 480, 480};
    p.Picture2 = Twips{855, 675, 2940, 3840};
    p.Picture2b = Twips{630, 450, 2400, 2355};
    p.Label4 = Twips{135, 135, 5100, 825};
    p.Label4b = Twips{-45, 270, 5100, 825};
    for (int n = 0; n < toepfe; ++n) {
        p.Topfschalter.push_back(Twips{0, 1350, 735, 330});
        p.Topf.push_back(Twips{0, 585, 735, 555});
    }
    for (int n = 0; n < bilder; ++n)
        p.Bild.push_back(Twips{810, 45, 690, 510});
    p.Pfeil = Twips{4185, 45, 450, 450};
    p.PfeilB = Twips{3825, 180, 450, 450};
    p.Image10 = Twips{45, 1620, 4560, 150};
    p.FrameW = Twips{4905, 6030, 4650, 5145};
    p.PictureW = Twips{405, 1800, 4380, 3165};
    p.PictureW2 = Twips{135, 1710, 4380, 3300};
    p.FarbeW = Twips{135, 1080, 960, 330};
    p.SliderW = Twips{1170, 1080, 3345, 330};
    p.CommandW = {Twips{135, 270, 1005, 780}, Twips{1170, 270, 1005, 780}, Twips{2205, 270, 1005, 780},
                  Twips{3240, 270, 1320, 780}};
    // Element 0 of Label10 is taller (285) than its seven copies (195); the layout gives all eight
    // the height 285.
    p.Label10.push_back(Twips{135, 1440, 240, 285});
    for (int n = 1; n < 8; ++n)
        p.Label10.push_back(Twips{135 + static_cast<float>(n) * 300, 1440, 240, 195});
    p.Frame3 = Twips{7290, 1710, 4650, 5145};
    p.Picture3 = Twips{135, 315, 4380, 3930};
    p.Command1 = {Twips{90, 4320, 1005, 780}, Twips{1125, 4320, 1005, 780}, Twips{2160, 4320, 1005, 780},
                  Twips{3195, 4320, 1320, 780}};
    return p;
}

// The window's inner height that makes Picture1 (and Frame6Farbe) `hoehe` high: 96 % of the height above
// the status bar.
float innenHoeheFuer(float picture1Hoehe) {
    // Inverts the 96 % rule: for 7000 the window must be 7000 / 0.96 + 330 ≈ 7621.67 high.
    return picture1Hoehe / 0.96f + Status;
}

// Runs a layout after start-up: 0 is the finished value of the load flag, while -1 (start still
// running) makes the layout change nothing.
Layoutablauf auslegen(Layoutplaetze& p, float breite, float hoehe, bool schiebenLaeuft = false) {
    return fensterLayout(p, {breite, hoehe, Status}, 0, schiebenLaeuft);
}

constexpr float Genau = 0.01f;

// Platz is optional; an ASSERT failure here ends only this helper, so the test goes on with the
// next control.
void erwartePlatz(const Platz& ist, Twips soll, const char* name) {
    ASSERT_TRUE(ist.has_value()) << name;
    EXPECT_NEAR(ist->links, soll.links, Genau) << name << " links";
    EXPECT_NEAR(ist->oben, soll.oben, Genau) << name << " oben";
    EXPECT_NEAR(ist->breite, soll.breite, Genau) << name << " breite";
    EXPECT_NEAR(ist->hoehe, soll.hoehe, Genau) << name << " hoehe";
}

TEST(Fensterlayout, BeimStartAendertSichNichts) {
    Layoutplaetze p = entwurf();
    const Layoutplaetze vorher = p;
    // Even for a wide window, the start value -1 leaves every place and the first width untouched
    // and asks for no picture fit.
    const Layoutablauf ablauf = fensterLayout(p, {12200, 8000, Status}, -1, false);
    EXPECT_FALSE(ablauf.gelaufen);
    EXPECT_FALSE(ablauf.bildEinpassen);
    EXPECT_EQ(p.Form1BreiteAnfang, 0);
    EXPECT_EQ(p.Picture1, vorher.Picture1);
    EXPECT_EQ(p.Topf, vorher.Topf);
    EXPECT_EQ(p.CommandW, vorher.CommandW);
    EXPECT_EQ(p.OK1B, vorher.OK1B);
}

TEST(Fensterlayout, ErsteBreiteWirdGerundetBehalten) {
    struct Fall {
        float breite;
        std::int32_t anfang;
    };
    // Ties go to the even neighbour: 5100.5 keeps 5100 and 5101.5 becomes 5102; 12199.6 rounds up
    // to 12200.
    for (const Fall& f :
         {Fall{5100, 5100}, Fall{5100.5f, 5100}, Fall{5101.5f, 5102}, Fall{12199.6f, 12200}}) {
        Layoutplaetze p = entwurf();
        auslegen(p, f.breite, 8000);
        EXPECT_EQ(p.Form1BreiteAnfang, f.anfang) << f.breite;
        auslegen(p, 9000, 6000);
        EXPECT_EQ(p.Form1BreiteAnfang, f.anfang) << "set once only";
    }
}

TEST(Fensterlayout, TopfreihenTeilenSichDieHoehe) {
    Layoutplaetze p = entwurf(10, 10);
    auslegen(p, 12200, innenHoeheFuer(7000));
    ASSERT_NEAR(p.Picture1->hoehe, 7000, Genau);
    for (int n = 0; n < 10; ++n) {
        // Picture1 is 7000 high, so the ten rows share 7000 - 60 = 6940: each is 694 high and row
        // n starts at n * 694, the button in the left 550 and the pot in the next 550.
        const float oben = static_cast<float>(n) * 694;
        erwartePlatz(p.Topfschalter[n], {0, oben, 550, 694}, "Topfschalter");
        erwartePlatz(p.Topf[n], {550, oben, 550, 694}, "Topf");
    }
}

TEST(Fensterlayout, BildtoepfeStossenUeberDerBildansichtAneinander) {
    Layoutplaetze p = entwurf(10, 10);
    // Picture1 = W - 5040 - 99.9 wide; the picture view 1100 less.
    auslegen(p, 6000 + 1100 + 5040 + 99.9f, 8000);
    // With that width Picture1 is 7100 wide and Picture2 6000; the float sums are allowed 0.02
    // off.
    ASSERT_NEAR(p.Picture2->breite, 6000, 0.02f);
    // Each picture pot is 6000 / 10 - 10 = 590 wide and starts where the one before ended, so the
    // row ends at 7000, 100 short of the view's right edge at 7100.
    for (int n = 0; n < 10; ++n)
        erwartePlatz(p.Bild[n], {1100 + static_cast<float>(n) * 590, 0, 590, 500}, "Bild");
    EXPECT_NEAR(p.Bild[9]->links + p.Bild[9]->breite, 1100 + 5900, 0.1f);
    // The view lies below the 500 high pot row and right of the 1100 strip, filling the rest of
    // Picture1.
    erwartePlatz(p.Picture2, {1100, 500, p.Picture1->breite - 1100, p.Picture1->hoehe - 500}, "Picture2");
    EXPECT_EQ(p.Picture2b, p.Picture2);
}

TEST(Fensterlayout, VorgabenUndVerlaufsfelderStossenAneinander) {
    Layoutplaetze p = entwurf();
    auslegen(p, 5100, 8000);
    // The presets are packed from 0 in steps of their width 375 along the top line, whatever their
    // design spacing.
    for (int n = 0; n < 10; ++n)
        erwartePlatz(p.F1[n], {static_cast<float>(n) * 375, 0, 375, 285}, "F1");
    // The first gradient field keeps its own width 330 below the 285 high preset row; the other
    // nine take the preset width 375 and follow on from 330.
    erwartePlatz(p.W1[0], {0, 285, 330, 240}, "W1(0)");
    for (int n = 1; n < 10; ++n)
        erwartePlatz(p.W1[n], {330 + static_cast<float>(n - 1) * 375, 285, 375, 240}, "W1");
    // The memo symbols level with the gradient row, at the panel's left edge.
    erwartePlatz(p.W2, {225, 4275 + 285, 330, 240}, "W2");
    // LabelMerken ends where W2 begins: 4560 - 435.
    erwartePlatz(p.LabelMerken, {225, 4560 - 435, 345, 435}, "LabelMerken");
}

TEST(Fensterlayout, EditorUndWerkzeugeBehaltenIhreBreiteBeiJederFenstergroesse) {
    // The editor side depends on the height only: all the widths below come from the fixed panel
    // width 4795.2.
    for (const float breite : {5100.0f, 8000.0f, 12200.0f}) {
        for (const float hoehe : {6000.0f, 9000.0f}) {
            SCOPED_TRACE(testing::Message() << breite << " x " << hoehe);
            Layoutplaetze p = entwurf();
            auslegen(p, breite, hoehe);
            const float unten = hoehe - Status;
            erwartePlatz(p.Image4, {0, 0, breite, unten}, "Image4");
            erwartePlatz(p.Image11, {0, 0, 4995, unten}, "Image11");
            // Frame6Farbe keeps a margin of one fiftieth of the height above and below, e.g. 5670
            // / 50 = 113.4 for a window 6000 high.
            const float my = unten / 50;
            erwartePlatz(p.Frame6Farbe, {99.9f, my, 4795.2f, unten - 2 * my}, "Frame6Farbe");
            EXPECT_EQ(p.FrameW, p.Frame6Farbe);
            erwartePlatz(p.Image10, {0, 1620, 4795.2f, 150}, "Image10");
            // The four buttons start at 30 and split the panel into fifths, 4795.2 / 5 = 959.04;
            // the last takes two fifths, so the row ends 30 past the panel's width.
            erwartePlatz(p.CommandW[0], {30, 270, 959.04f, 780}, "CommandW(0)");
            erwartePlatz(p.CommandW[1], {989.04f, 270, 959.04f, 780}, "CommandW(1)");
            erwartePlatz(p.CommandW[2], {1948.08f, 270, 959.04f, 780}, "CommandW(2)");
            erwartePlatz(p.CommandW[3], {2907.12f, 270, 1918.08f, 780}, "CommandW(3)");
            EXPECT_NEAR(p.CommandW[3]->links + p.CommandW[3]->breite, 4795.2f + 30, Genau);
            erwartePlatz(p.FarbeW, {30, 1050, 959.04f, 330}, "FarbeW");
            // The slider starts right of the colour field at 989.04 and runs to the panel's width:
            // 4795.2 - 989.04 = 3806.16.
            erwartePlatz(p.SliderW, {989.04f, 1050, 3806.16f, 330}, "SliderW");
            // The eight labels share the width after the 30 margin: (4795.2 - 30) / 8 = 595.65
            // each.
            for (int n = 0; n < 8; ++n)
                erwartePlatz(p.Label10[n], {30 + static_cast<float>(n) * 595.65f, 1390, 595.65f, 285},
                             "Label10");
            const float fwHoehe = p.FrameW->hoehe;
            // PictureW fills FrameW from 1675 down to its bottom.
            erwartePlatz(p.PictureW, {0, 1675, 4795.2f, fwHoehe - 1675}, "PictureW");
            EXPECT_EQ(p.PictureW2, p.PictureW);
        }
    }
}

TEST(Fensterlayout, MerkfarbenLiegenUeberDemEditor) {
    for (const float hoehe : {6000.0f, 9000.0f}) {
        SCOPED_TRACE(hoehe);
        Layoutplaetze p = entwurf();
        auslegen(p, 12200, hoehe);
        // At both heights the memory frame takes the editor panel's place.
        EXPECT_EQ(p.Frame3, p.Frame6Farbe);
        const float f3Hoehe = p.Frame3->hoehe;
        // Picture3 is inset 100 on each side and, below its top at 300, leaves 780 for the buttons
        // plus 400; the buttons start 30 under its bottom edge and share its width in fifths, the
        // last taking two.
        erwartePlatz(p.Picture3, {100, 300, 4795.2f - 200, f3Hoehe - 780 - 400}, "Picture3");
        const float oben = 300 + (f3Hoehe - 1180) + 30;
        const float fuenftel = (4795.2f - 200) / 5;
        erwartePlatz(p.Command1[0], {100, oben, fuenftel, 780}, "Command1(0)");
        erwartePlatz(p.Command1[1], {100 + fuenftel, oben, fuenftel, 780}, "Command1(1)");
        erwartePlatz(p.Command1[2], {100 + 2 * fuenftel, oben, fuenftel, 780}, "Command1(2)");
        erwartePlatz(p.Command1[3], {100 + 3 * fuenftel, oben, 2 * fuenftel, 780}, "Command1(3)");
    }
    // Without the buttons' template the area keeps its place.
    Layoutplaetze p = entwurf();
    p.Command1.clear();
    auslegen(p, 12200, 9000);
    EXPECT_EQ(p.Picture3, entwurf().Picture3);
}

TEST(Fensterlayout, ZwillingePfeileUndSchattenNehmenDenPlatzIhresPartners) {
    Layoutplaetze p = entwurf();
    // Each B twin gets exactly its partner's place.
    auslegen(p, 5100, 8000);
    EXPECT_EQ(p.OK1B, p.OK1);
    EXPECT_EQ(p.OKB, p.OK);
    EXPECT_EQ(p.ImageWB, p.ImageW);
    EXPECT_EQ(p.PfeilB, p.Pfeil);
    erwartePlatz(p.Pfeil, {4185, 45, 450, 450}, "Pfeil stays");
    // The text sample's shadow stands 20 left of and 20 below the sample's corner at 135, 135.
    erwartePlatz(p.Label4b, {115, 155, 5100, 825}, "Label4b");
    EXPECT_EQ(p.FrameFarbeAusB, p.FrameFarbeAus);
}

TEST(Fensterlayout, BeendenSymbolFolgtNurDerErstenBreite) {
    Layoutplaetze p = entwurf();
    auslegen(p, 4500, 8000);
    // At 4500 by 8000: left 4500 - 199.8 - 480 = 3820.2 and top 8000 - 306.8 - 480 - 330 = 6883.2,
    // so the bottom meets the panel height 7363.2.
    const float unten = 8000 - Status;
    erwartePlatz(p.FrameFarbeAus, {4500 - 199.8f - 480, 8000 - 2 * unten / 50 - 480 - Status, 480, 480},
                 "FrameFarbeAus");
    // Flush with the bottom of the editor panel.
    EXPECT_NEAR(p.FrameFarbeAus->oben + 480, p.Frame6Farbe->hoehe, Genau);
    // A later, wider layout keeps that left edge, because the first width is stored only once.
    auslegen(p, 12200, 8000);
    EXPECT_NEAR(p.FrameFarbeAus->links, 4500 - 199.8f - 480, Genau);
}

TEST(Fensterlayout, BeendenSymbolBleibtImEditorfeld) {
    for (const float breite : {5100.0f, 12200.0f}) {
        Layoutplaetze p = entwurf();
        auslegen(p, breite, 8000);
        // From 5100 on, the first-width formula (5100 - 199.8 - 480 = 4420.2) would pass the
        // panel's right edge, so the symbol stops at 4795.2 - 480 = 4315.2; at 4500 the formula
        // gave the smaller value.
        EXPECT_NEAR(p.FrameFarbeAus->links, 4795.2f - 480, Genau) << breite;
    }
}

TEST(Fensterlayout, SchmalesFensterLaesstDasSeitenfeldStehen) {
    Layoutplaetze p = entwurf();
    auslegen(p, 5100, 8000);
    // 5100 - 5040 - 99.9 is negative: Picture1 keeps its whole design place, the later steps still run
    // and work from that place.
    erwartePlatz(p.Picture1, {5040, 180, 4245, 7350}, "Picture1");
    erwartePlatz(p.Picture2, {1100, 500, 4245 - 1100, 7350 - 500}, "Picture2");
    // With Picture1's design height 7350 the ten rows are (7350 - 60) / 10 = 729 high.
    erwartePlatz(p.Topf[0], {550, 0, 550, (7350 - 60) / 10.0f}, "Topf(0)");
    erwartePlatz(p.CommandW[0], {30, 270, 959.04f, 780}, "CommandW(0)");
}

TEST(Fensterlayout, ZuNiedrigFuerDieToepfeLaesstSieStehen) {
    Layoutplaetze p = entwurf(3, 3);
    // Picture1 becomes 40 high, too low for any row or for the view below the 500 high pot strip.
    auslegen(p, 12200, innenHoeheFuer(40));
    // (40 - 60) / 3 is negative: no row can be placed.
    erwartePlatz(p.Topfschalter[1], {0, 1350, 735, 330}, "Topfschalter(1)");
    // The pot is expected at its button's place, moved right by the button's width 735.
    erwartePlatz(p.Topf[1], {735, 1350, 735, 330}, "Topf(1) beside its button as it was");
    // The picture view too is refused (40 - 500 high), the pots above it work from its old place.
    erwartePlatz(p.Picture2, {855, 675, 2940, 3840}, "Picture2");
}

TEST(Fensterlayout, FehlendeFeldelementeWerdenUebersprungen) {
    // Four pots and four picture pots; the gaps are made by emptying elements, not by shortening
    // the lists.
    Layoutplaetze p = entwurf(4, 4);
    p.F1[4].reset();
    p.Topfschalter[2].reset();
    p.Bild[1].reset();
    auslegen(p, 12200, innenHoeheFuer(7000));
    // F1(5) cannot follow a missing F1(4) and stays; F1(6) follows F1(5) where it stands.
    erwartePlatz(p.F1[3], {1125, 0, 375, 285}, "F1(3)");
    EXPECT_FALSE(p.F1[4].has_value());
    erwartePlatz(p.F1[5], {2060, 45, 375, 285}, "F1(5)");
    erwartePlatz(p.F1[6], {2435, 0, 375, 285}, "F1(6)");
    // A pot without its button keeps its place; the rows after it do not move up.
    erwartePlatz(p.Topf[2], {0, 585, 735, 555}, "Topf(2)");
    // Four rows in 7000 are (7000 - 60) / 4 = 1735 high, and Topf(3) stays in row 3 although row 2
    // was not placed.
    erwartePlatz(p.Topf[3], {550, 3 * 1735, 550, 1735}, "Topf(3)");
    // Three picture pots share the view; the one after the gap stays.
    const float breite = p.Picture2->breite / 3 - 10;
    erwartePlatz(p.Bild[0], {1100, 0, breite, 500}, "Bild(0)");
    erwartePlatz(p.Bild[2], {810, 45, 690, 510}, "Bild(2)");
    // Bild(3) starts at the right edge of Bild(2)'s design place, 810 + 690.
    erwartePlatz(p.Bild[3], {810 + 690, 0, breite, 500}, "Bild(3)");
}

TEST(Fensterlayout, BildansichtWirdNurOhneSchiebenNeuGezeichnet) {
    Layoutplaetze p = entwurf();
    // Without sliding, the layout asks for the picture to be fitted into the view.
    EXPECT_TRUE(auslegen(p, 12200, 8000, false).bildEinpassen);
    // While sliding it still runs but leaves the fit out.
    const Layoutablauf beimSchieben = auslegen(p, 11200, 8000, true);
    EXPECT_TRUE(beimSchieben.gelaufen);
    EXPECT_FALSE(beimSchieben.bildEinpassen);
}

} // namespace
} // namespace tintora
