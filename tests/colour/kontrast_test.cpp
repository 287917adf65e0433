// The contrast of two colours: luminance, ratio, the verdicts and the ratio's text.
#include "colour/kontrast.h"

#include <gtest/gtest.h>

#include <string>

namespace tintora {
namespace {

constexpr Anteile Weiss{255, 255, 255};
constexpr Anteile Schwarz{0, 0, 0};

// Builds a neutral grey with all three components set to wert.
Anteile grau(int wert) {
    return {wert, wert, wert};
}

// Luminance weights the decoded components by 0.2126, 0.7152 and 0.0722, which is why pure red,
// green and blue give exactly those values. The out-of-range row counts as 255, 0, 255, so it gets
// red's weight plus blue's.
TEST(Kontrast, LuminanzGewichtetDieAnteileUndEntschluesseltSrgb) {
    const struct {
        Anteile farbe;
        double luminanz;
    } faelle[] = {
        {Schwarz, 0.0},
        {Weiss, 1.0},
        {{255, 0, 0}, 0.2126},
        {{0, 255, 0}, 0.7152},
        {{0, 0, 255}, 0.0722},
        // 10 lies on the straight piece near black, 11 on the curve.
        {grau(10), 10.0 / 255.0 / 12.92},
        {grau(11), 0.0033465357638992},
        {grau(118), 0.18116424424986},
        // Components beyond 0..255 are held there.
        {{300, -5, 999}, 0.2126 + 0.0722},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(relativeLuminanz(f.farbe), f.luminanz, 1e-9)
            << f.farbe.rot << "," << f.farbe.gruen << "," << f.farbe.blau;
}

// Grey pairs straddle each threshold: 0x76 reaches 4.5 and 0x77 does not, 0x94 reaches 3 and 0x95
// does not, 0x59 reaches 7 and 0x5A does not.
TEST(Kontrast, VerhaeltnisUndUrteileAufWeiss) {
    const struct {
        Anteile text;
        double verhaeltnis;
        bool aaNormal, aaaNormal, aaGross, aaaGross, elemente;
    } faelle[] = {
        {grau(0x76), 4.5422, true, false, true, true, true},
        {grau(0x77), 4.4781, false, false, true, false, true},
        {grau(0x94), 3.0335, false, false, true, false, true},
        {grau(0x95), 2.9953, false, false, false, false, false},
        {grau(0x59), 7.0047, true, true, true, true, true},
        {grau(0x5A), 6.8969, true, false, true, true, true},
        {{255, 0, 0}, 3.9985, false, false, true, false, true},
        {Schwarz, 21.0, true, true, true, true, true},
        {Weiss, 1.0, false, false, false, false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.text.rot << "," << f.text.gruen << "," << f.text.blau);
        const double v = kontrastverhaeltnis(f.text, Weiss);
        EXPECT_NEAR(v, f.verhaeltnis, 5e-5);
        EXPECT_DOUBLE_EQ(kontrastverhaeltnis(Weiss, f.text), v); // the order does not matter
        const Kontrasturteil u = kontrastUrteil(v);
        EXPECT_EQ(u.aaNormal, f.aaNormal);
        EXPECT_EQ(u.aaaNormal, f.aaaNormal);
        EXPECT_EQ(u.aaGross, f.aaGross);
        EXPECT_EQ(u.aaaGross, f.aaaGross);
        EXPECT_EQ(u.elemente, f.elemente);
    }
}

// A colour against itself gives exactly 1, the lowest possible ratio.
TEST(Kontrast, GleicheFarbenHabenEinsZuEinsInBeidenReihenfolgen) {
    for (const Anteile f : {Schwarz, Weiss, Anteile{30, 144, 255}, grau(0x77)})
        EXPECT_DOUBLE_EQ(kontrastverhaeltnis(f, f), 1.0);
    const Anteile a{30, 144, 255};
    const Anteile b{199, 21, 133};
    EXPECT_DOUBLE_EQ(kontrastverhaeltnis(a, b), kontrastverhaeltnis(b, a));
    EXPECT_GT(kontrastverhaeltnis(a, b), 1.0);
}

// The verdicts decide on the ratio as it is, not on the two decimals shown.
TEST(Kontrast, UrteileAnDenGrenzen) {
    // These rows show the thresholds. AA normal needs 4.5, AAA normal needs 7, AA large and
    // elements need 3, and AAA large needs 4.5. Each is met at equality, so 4.4999999 still fails
    // AA normal.
    const struct {
        double verhaeltnis;
        bool aaNormal, aaaNormal, aaGross, aaaGross, elemente;
    } faelle[] = {
        {2.999, false, false, false, false, false}, {3.0, false, false, true, false, true},
        {4.499, false, false, true, false, true},   {4.4999999, false, false, true, false, true},
        {4.5, true, false, true, true, true},       {6.999, true, false, true, true, true},
        {7.0, true, true, true, true, true},        {1.0, false, false, false, false, false},
    };
    for (const auto& f : faelle) {
        const Kontrasturteil u = kontrastUrteil(f.verhaeltnis);
        EXPECT_EQ(u.aaNormal, f.aaNormal) << f.verhaeltnis;
        EXPECT_EQ(u.aaaNormal, f.aaaNormal) << f.verhaeltnis;
        EXPECT_EQ(u.aaGross, f.aaGross) << f.verhaeltnis;
        EXPECT_EQ(u.aaaGross, f.aaaGross) << f.verhaeltnis;
        EXPECT_EQ(u.elemente, f.elemente) << f.verhaeltnis;
    }
}

// The ratio is rounded to two decimals, written with a comma and followed by " : 1". For example,
// 10.056 gives "10,06" and 1.005001 gives "1,01".
TEST(Kontrast, TextMitZweiStellenUndKomma) {
    const struct {
        double verhaeltnis;
        std::string text;
    } faelle[] = {
        {4.542224959605253, "4,54 : 1"},
        {4.478089453577214, "4,48 : 1"},
        {21.0, "21,00 : 1"},
        {1.0, "1,00 : 1"},
        {4.499, "4,50 : 1"},
        {2.9953461357088114, "3,00 : 1"},
        {7.004729, "7,00 : 1"},
        {10.056, "10,06 : 1"},
        {1.005001, "1,01 : 1"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(kontrastText(f.verhaeltnis), f.text) << f.verhaeltnis;
    // The shown "4,50 : 1" of 4.499 still fails AA: the text rounds, the verdict does not.
    EXPECT_FALSE(kontrastUrteil(4.499).aaNormal);
}

} // namespace
} // namespace tintora
