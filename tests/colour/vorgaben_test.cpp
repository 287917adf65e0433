/*
 * Checks the colour presets: the fixed table reached by index, the per-component gradient that
 * runs from a start value, and the random colour source. The gradient cases feed `verlaufAnteil`
 * results into `rgbTooltipText` and `farbzahlAus`, so they also pin how those helpers treat a
 * component of 256.
 */
#include "colour/farbwerte.h"
#include "colour/vorgaben.h"

#include <gtest/gtest.h>

namespace tintora {
namespace {

TEST(Vorgaben, FarbenDerTabelle) {
    struct Fall {
        int n;
        Anteile farbe;
        const char* hex;
    };
    const Fall faelle[] = {
        {0, {0, 0, 0}, "000000"},   {1, {255, 0, 0}, "FF0000"},     {2, {0, 175, 175}, "00AFAF"},
        {3, {0, 0, 255}, "0000FF"}, {4, {255, 255, 0}, "FFFF00"},   {5, {200, 150, 200}, "C896C8"},
        {6, {0, 180, 0}, "00B400"}, {7, {200, 150, 100}, "C89664"}, {8, {255, 255, 255}, "FFFFFF"},
        {-1, {0, 0, 0}, "000000"},  {99, {0, 0, 0}, "000000"},
    };
    for (const Fall& f : faelle) {
        const Anteile a = vorgabeFarbe(f.n);
        EXPECT_EQ(a, f.farbe) << f.n;
        EXPECT_EQ(hexCode(a.rot, a.gruen, a.blau), f.hex) << f.n;
    }
}

TEST(Vorgaben, VerlaufLaeuftDurchDieStartwerte) {
    // (start, field k, component)
    struct Fall {
        int start, k, anteil;
    };
    // Every row fits `anteil = clamp(k - (256 - start), 0, 256)`. For example, start 50 and k 207
    // give 207 - 206 = 1, and k 462 gives 256. A start of 256 climbs from field 1, while a start
    // of 0 waits until field 257.
    const Fall faelle[] = {
        {256, 1, 1},   {256, 255, 255}, {256, 256, 256}, {256, 512, 256}, // runs up first, then stays
        {0, 1, 0},     {0, 256, 0},     {0, 257, 1},     {0, 512, 256},   // stays 0, then runs up
        {50, 206, 0},  {50, 207, 1},    {50, 462, 256},  {50, 512, 256},  //
        {100, 156, 0}, {100, 157, 1},   {100, 412, 256}, {100, 413, 256},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(verlaufAnteil(f.start, f.k), f.anteil) << f.start << " " << f.k;
}

// At field 256 the red start gives (256, 0, 0), which packs to 0x0000FF. At field 512 it gives
// (256, 256, 256), which packs to 0xFFFFFF. So red sits in the low byte, and a component of 256
// packs like 255.
TEST(Vorgaben, VerlaufUnterRotUndSchwarz) {
    const Anteile rot = verlaufStart(1);
    EXPECT_EQ(
        rgbTooltipText(verlaufAnteil(rot.rot, 1), verlaufAnteil(rot.gruen, 1), verlaufAnteil(rot.blau, 1)),
        "RGB (1, 0,  0)");
    EXPECT_EQ(rgbTooltipText(verlaufAnteil(rot.rot, 512), verlaufAnteil(rot.gruen, 512),
                             verlaufAnteil(rot.blau, 512)),
              "RGB (256, 256,  256)");
    EXPECT_EQ(
        farbzahlAus(verlaufAnteil(rot.rot, 512), verlaufAnteil(rot.gruen, 512), verlaufAnteil(rot.blau, 512)),
        0xFFFFFF);
    EXPECT_EQ(
        farbzahlAus(verlaufAnteil(rot.rot, 256), verlaufAnteil(rot.gruen, 256), verlaufAnteil(rot.blau, 256)),
        0x0000FF);
    // For the starts with index 0 and 8, every field of the first half, 1 to 256, must pack to 0.
    for (int n : {0, 8}) {
        const Anteile s = verlaufStart(n);
        for (int k = 1; k <= 256; ++k)
            ASSERT_EQ(
                farbzahlAus(verlaufAnteil(s.rot, k), verlaufAnteil(s.gruen, k), verlaufAnteil(s.blau, k)), 0)
                << n << " " << k;
    }
}

// Two fresh sources must return the same first colour, so the series is identical in every run.
// 3000 draws must stay in 0 to 255 and touch both ends.
TEST(Vorgaben, ZufallIstInJedemLaufGleichUndImBereich) {
    Zufallsfarben a;
    Zufallsfarben b;
    const Anteile erste = a.farbe();
    EXPECT_EQ(erste, b.farbe());
    int kleinste = 255;
    int groesste = 0;
    for (int i = 0; i < 3000; ++i) {
        const int x = a.anteil();
        ASSERT_GE(x, 0);
        ASSERT_LE(x, 255);
        kleinste = std::min(kleinste, x);
        groesste = std::max(groesste, x);
    }
    // A uniform series reaches both ends of the range.
    EXPECT_EQ(kleinste, 0);
    EXPECT_EQ(groesste, 255);
    // Not one colour repeated: the series moves on.
    EXPECT_NE(erste, a.farbe());
}

} // namespace
} // namespace tintora
