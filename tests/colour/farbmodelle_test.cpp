// The colour models, their CSS notations and the short number writer.
#include "colour/css_farbe.h"
#include "colour/farbmodelle.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

namespace tintora {
namespace {

// Writes the colour as its CSS hex text so that every failure message names the colour it was
// checking; in the CSS test the hex writer under test also labels its own cases.
std::string zeigen(Anteile a) {
    return cssHex(a);
}

// Reference values worked out independently (Ottosson's float matrices, the CSS Color 4 Lab with D50 white),
// and HSL/HSV by hand.
TEST(Farbmodelle, BekannteWerte) {
    {
        // Worked for #336699: max 153 (blue), min 51, so l = (153 + 51) / 2 / 255 = 0.4, s = 102 /
        // (255 - |204 - 255|) = 0.5, and with blue largest h = 60 * ((51 - 102) / 102 + 4) = 210;
        // HSV gives v = 153 / 255 = 0.6 and s = 102 / 153 = 2/3.
        const Anteile c{0x33, 0x66, 0x99};
        const Hsl hsl = hslAus(c);
        EXPECT_FALSE(hsl.h.keiner);
        EXPECT_NEAR(hsl.h.grad, 210, 1e-9);
        EXPECT_NEAR(hsl.s, 0.5, 1e-9);
        EXPECT_NEAR(hsl.l, 0.4, 1e-9);
        const Hsv hsv = hsvAus(c);
        EXPECT_NEAR(hsv.h.grad, 210, 1e-9);
        EXPECT_NEAR(hsv.s, 2.0 / 3, 1e-9);
        EXPECT_NEAR(hsv.v, 0.6, 1e-9);
        const OkLch o = oklchAus(c);
        EXPECT_NEAR(o.l, 0.4993, 5e-5);
        EXPECT_NEAR(o.c, 0.0987, 5e-5);
        EXPECT_NEAR(o.h.grad, 250.433, 1e-3);
    }
    {
        const Anteile rot{255, 0, 0};
        const Lab lab = labAus(rot);
        EXPECT_NEAR(lab.l, 54.29, 0.005);
        EXPECT_NEAR(lab.a, 80.80, 0.005);
        EXPECT_NEAR(lab.b, 69.89, 0.005);
        // LCH is checked against the polar form of the Lab just computed, not against fixed
        // numbers: chroma is hypot(a, b) and hue is atan2(b, a) in degrees, which is positive here
        // because b > 0.
        const Lch lch = lchAus(rot);
        EXPECT_NEAR(lch.c, std::hypot(lab.a, lab.b), 1e-9);
        EXPECT_NEAR(lch.h.grad, std::atan2(lab.b, lab.a) * 180 / 3.14159265358979323846, 1e-9);
        const OkLch o = oklchAus(rot);
        EXPECT_NEAR(o.l, 0.6280, 5e-5);
        EXPECT_NEAR(o.c, 0.2577, 5e-5);
        EXPECT_NEAR(o.h.grad, 29.234, 1e-3);
    }
    {
        const OkLch gruen = oklchAus({0, 128, 0});
        EXPECT_NEAR(gruen.l, 0.51975, 5e-5);
        EXPECT_NEAR(gruen.c, 0.17686, 5e-5);
        EXPECT_NEAR(gruen.h.grad, 142.495, 1e-3);
    }
    {
        // White must land on the top of each lightness scale, 1 in OKLab and 100 in Lab, with both
        // opponent axes at 0 within 1e-6.
        const OkLab weiss = oklabAus({255, 255, 255});
        EXPECT_NEAR(weiss.l, 1, 1e-6);
        EXPECT_NEAR(weiss.a, 0, 1e-6);
        EXPECT_NEAR(weiss.b, 0, 1e-6);
        const Lab labWeiss = labAus({255, 255, 255});
        EXPECT_NEAR(labWeiss.l, 100, 1e-6);
        EXPECT_NEAR(labWeiss.a, 0, 1e-6);
        EXPECT_NEAR(labWeiss.b, 0, 1e-6);
    }
}

// A nullptr column skips that writer for the row; the hex and rgb columns are checked for every
// row.
TEST(Farbmodelle, CssSchreibweisen) {
    const struct {
        Anteile farbe;
        const char* hex;
        const char* rgb;
        const char* hsl;
        const char* hsv;
        const char* lab;
        const char* oklch;
    } faelle[] = {
        {{0x33, 0x66, 0x99},
         "#336699",
         "rgb(51 102 153)",
         "hsl(210 50% 40%)",
         "hsv(210 66.67% 60%)",
         nullptr,
         "oklch(0.4993 0.0987 250.43)"},
        {{255, 0, 0},
         "#ff0000",
         "rgb(255 0 0)",
         "hsl(0 100% 50%)",
         "hsv(0 100% 100%)",
         "lab(54.29 80.8 69.89)",
         "oklch(0.628 0.2577 29.23)"},
        {{255, 255, 255},
         "#ffffff",
         "rgb(255 255 255)",
         "hsl(none 0% 100%)",
         "hsv(none 0% 100%)",
         "lab(100 0 0)",
         "oklch(1 0 none)"},
        {{0, 0, 0},
         "#000000",
         "rgb(0 0 0)",
         "hsl(none 0% 0%)",
         "hsv(none 0% 0%)",
         "lab(0 0 0)",
         "oklch(0 0 none)"},
        // 128/255 = 50.196 %; 255 * 2/3 = 170 gives a third as saturation.
        {{0, 128, 0},
         "#008000",
         "rgb(0 128 0)",
         "hsl(120 100% 25.1%)",
         "hsv(120 100% 50.2%)",
         nullptr,
         nullptr},
        {{170, 255, 85},
         "#aaff55",
         "rgb(170 255 85)",
         "hsl(90 100% 66.67%)",
         "hsv(90 66.67% 100%)",
         nullptr,
         nullptr},
        // Components outside 0..255 are held to it.
        {{300, -4, 16}, "#ff0010", "rgb(255 0 16)", nullptr, nullptr, nullptr, nullptr},
    };
    // EXPECT rather than ASSERT, so one run reports every wrong notation of every row.
    for (const auto& f : faelle) {
        const std::string name = zeigen(f.farbe);
        EXPECT_EQ(cssHex(f.farbe), f.hex) << name;
        EXPECT_EQ(cssRgb(f.farbe), f.rgb) << name;
        if (f.hsl) {
            EXPECT_EQ(cssHsl(f.farbe), f.hsl) << name;
        }
        if (f.hsv) {
            EXPECT_EQ(cssHsv(f.farbe), f.hsv) << name;
        }
        if (f.lab) {
            EXPECT_EQ(cssLab(f.farbe), f.lab) << name;
        }
        if (f.oklch) {
            EXPECT_EQ(cssOklch(f.farbe), f.oklch) << name;
        }
    }
    // LCH writes none for white's hue, while OKLab has no hue component and writes plain 0 0.
    EXPECT_EQ(cssLch({255, 255, 255}), "lch(100 0 none)");
    EXPECT_EQ(cssOklab({255, 255, 255}), "oklab(1 0 0)");
    EXPECT_EQ(cssOklab({0, 0, 0}), "oklab(0 0 0)");
}

// Greys have no hue in any model: not by accident of a threshold on one grey, but for all 256.
TEST(Farbmodelle, GrauHatKeinenFarbton) {
    // Every one of the 256 greys is checked, and the CSS text must end in " none)" as well as the
    // flag being set.
    for (int g = 0; g < 256; ++g) {
        const Anteile grau{g, g, g};
        EXPECT_TRUE(hslAus(grau).h.keiner) << g;
        EXPECT_TRUE(hsvAus(grau).h.keiner) << g;
        EXPECT_TRUE(lchAus(grau).h.keiner) << g;
        EXPECT_TRUE(oklchAus(grau).h.keiner) << g;
        EXPECT_NE(cssOklch(grau).find(" none)"), std::string::npos) << cssOklch(grau);
        EXPECT_NE(cssLch(grau).find(" none)"), std::string::npos) << cssLch(grau);
    }
    // The least colourful non-grey colours do have a hue.
    for (const Anteile fast : {Anteile{0, 0, 1}, Anteile{255, 255, 254}, Anteile{128, 128, 129}}) {
        EXPECT_FALSE(hslAus(fast).h.keiner) << zeigen(fast);
        EXPECT_FALSE(lchAus(fast).h.keiner) << zeigen(fast);
        EXPECT_FALSE(oklchAus(fast).h.keiner) << zeigen(fast);
    }
}

// Steps 0, 7, ..., 252 give 37 levels; 255 is added so the top end is covered, making 38 levels
// and 38^3 = 54872 colours.
std::vector<Anteile> stichprobe() {
    std::vector<int> stufen;
    for (int w = 0; w < 256; w += 7)
        stufen.push_back(w);
    stufen.push_back(255);
    std::vector<Anteile> farben;
    for (const int r : stufen)
        for (const int g : stufen)
            for (const int b : stufen)
                farben.push_back({r, g, b});
    return farben;
}

// Each model converts there and back to the same 8-bit colour, and hues stay in 0 <= h < 360.
TEST(Farbmodelle, HinUndZurueck) {
    // ASSERT stops at the first colour that fails, so one broken conversion does not flood the
    // output with thousands of messages.
    for (const Anteile& farbe : stichprobe()) {
        const Hsl hsl = hslAus(farbe);
        const Hsv hsv = hsvAus(farbe);
        const Lch lch = lchAus(farbe);
        const OkLch oklch = oklchAus(farbe);
        ASSERT_EQ(anteileAus(srgbAus(hsl)), farbe) << zeigen(farbe);
        ASSERT_EQ(anteileAus(srgbAus(hsv)), farbe) << zeigen(farbe);
        ASSERT_EQ(anteileAus(srgbAus(labAus(farbe))), farbe) << zeigen(farbe);
        ASSERT_EQ(anteileAus(srgbAus(lch)), farbe) << zeigen(farbe);
        ASSERT_EQ(anteileAus(srgbAus(oklabAus(farbe))), farbe) << zeigen(farbe);
        ASSERT_EQ(anteileAus(srgbAus(oklch)), farbe) << zeigen(farbe);
        // Hue range is checked only where a hue exists; a none hue carries no meaningful degree
        // value.
        for (const Farbton& h : {hsl.h, hsv.h, lch.h, oklch.h})
            if (!h.keiner) {
                ASSERT_TRUE(h.grad >= 0 && h.grad < 360) << zeigen(farbe) << " " << h.grad;
            }
        ASSERT_GE(hsl.s, 0);
        // Saturation may exceed 1 by at most 1e-12 of floating-point error.
        ASSERT_LE(hsl.s, 1 + 1e-12) << zeigen(farbe);
    }
}

// Every CSS writer's text reads back as the colour it was written for.
TEST(Farbmodelle, CssTextLiestSichZurueck) {
    // The sample grid plus seven colours whose neighbours are close in OKLab lightness, so a
    // writer with too few decimals would read back as a neighbour.
    std::vector<Anteile> farben = stichprobe();
    // Where OKLab's lightness barely moves between neighbouring 8-bit colours (dark red beside bright green,
    // bright yellows): four decimals would name a neighbour.
    for (const Anteile eng : {Anteile{0x02, 0xc7, 0x00}, Anteile{0x04, 0xca, 0x00}, Anteile{0x0b, 0xea, 0x00},
                              Anteile{0x05, 0xf0, 0x00}, Anteile{0xd4, 0xf3, 0x00}, Anteile{0xfa, 0xf5, 0x00},
                              Anteile{0xdc, 0xff, 0x00}})
        farben.push_back(eng);
    // Every writer with the signature std::string(Anteile); each colour is written by each and
    // read back by the one CSS reader.
    std::string (*const schreiber[])(Anteile) = {cssHex, cssRgb, cssHsl, cssLab, cssLch, cssOklab, cssOklch};
    for (const Anteile& farbe : farben) {
        for (const auto schreiben : schreiber) {
            const std::string text = schreiben(farbe);
            // The reader's fehler text is streamed on failure, so a mismatch shows both the
            // written text and why it was read as it was.
            const Farbleseergebnis gelesen = cssFarbeLesen(text);
            ASSERT_EQ(gelesen.farbe, farbe) << text << ": " << gelesen.fehler;
        }
    }
}

// gleich accepts each channel within 1e-9 of the expected fraction.
TEST(Farbmodelle, ZurueckNachSrgb) {
    const auto gleich = [](SrgbAnteile s, double r, double g, double b) {
        return std::fabs(s.r - r) < 1e-9 && std::fabs(s.g - g) < 1e-9 && std::fabs(s.b - b) < 1e-9;
    };
    // HSL(120, 1, 0.25): chroma = (1 - |2 * 0.25 - 1|) * 1 = 0.5 and m = 0, so only green gets
    // 0.5; 480 and -240 wrap to the same 120.
    EXPECT_TRUE(gleich(srgbAus(Hsl{{120, false}, 1, 0.25}), 0, 0.5, 0));
    // Hues outside 0..360 wrap; none counts as 0.
    EXPECT_TRUE(gleich(srgbAus(Hsl{{480, false}, 1, 0.25}), 0, 0.5, 0));
    EXPECT_TRUE(gleich(srgbAus(Hsl{{-240, false}, 1, 0.25}), 0, 0.5, 0));
    // A default Farbton is read as hue 0: at s = 1, l = 0.5 chroma is 1, giving pure red.
    EXPECT_TRUE(gleich(srgbAus(Hsl{{}, 1, 0.5}), 1, 0, 0));
    // HSV(240, 0.5, 0.8): chroma 0.8 * 0.5 = 0.4 and m = 0.4, so blue is 0.8 and red and green
    // 0.4.
    EXPECT_TRUE(gleich(srgbAus(Hsv{{240, false}, 0.5, 0.8}), 0.4, 0.4, 0.8));
    // HWB at hue 0 with whiteness 0.2 and blackness 0.2: red is 1 * (1 - 0.2 - 0.2) + 0.2 = 0.8,
    // the others 0.2.
    EXPECT_TRUE(gleich(srgbAusHwb({0, false}, 0.2, 0.2), 0.8, 0.2, 0.2));
    // Whiteness and blackness over 100 % together: scaled to a grey.
    EXPECT_TRUE(gleich(srgbAusHwb({0, false}, 0.6, 0.6), 0.5, 0.5, 0.5));
    // Whiteness 3 and blackness 1 sum past 1, so the grey is 3 / (3 + 1) = 0.75.
    EXPECT_TRUE(gleich(srgbAusHwb({200, false}, 3, 1), 0.75, 0.75, 0.75));
    // Outside the gamut nothing is clipped yet.
    const SrgbAnteile aussen = srgbAus(OkLch{0.9, 0.4, {145, false}});
    EXPECT_LT(aussen.r, 0);
    EXPECT_EQ(anteileAus(aussen).rot, 0);
}

// anteileAus scales by 255, rounds, and clamps to 0..255; worked: 0.4 -> 0, 1.6 -> 2, 254.6 ->
// 255, 0.2 * 255 = 51; NaN and -0.0 give 0, infinities the nearer end.
TEST(Farbmodelle, AnteileAusBruchteilen) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double unendlich = std::numeric_limits<double>::infinity();
    const struct {
        SrgbAnteile s;
        Anteile erwartet;
    } faelle[] = {
        {{0, 0.5, 1}, {0, 128, 255}}, // 127.5 rounds up
        {{0.4 / 255, 1.6 / 255, 254.6 / 255}, {0, 2, 255}},
        {{-0.1, 1.2, nan}, {0, 255, 0}},
        {{-unendlich, unendlich, -0.0}, {0, 255, 0}},
        {{0.2, 0.4, 0.6}, {51, 102, 153}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(anteileAus(f.s), f.erwartet) << f.s.r << " " << f.s.g << " " << f.s.b;
}

// zahlKurz rounds to the given decimals, halves away from zero, then drops trailing zeros and a
// bare point and never writes "-0"; worked: 359.996 at 2 -> 360.00 -> "360", 66.666666 -> "66.67",
// 1e20 in full digits with no exponent.
TEST(ZahlKurz, RundetUndKuerzt) {
    const struct {
        double wert;
        int stellen;
        const char* text;
    } faelle[] = {
        {0, 2, "0"},
        {-0.0, 2, "0"},
        {-0.004, 2, "0"}, // never "-0"
        {-0.005, 2, "-0.01"},
        {0.125, 2, "0.13"}, // halves away from zero
        {-0.125, 2, "-0.13"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {100, 2, "100"},
        {40.1, 2, "40.1"},
        {0.1, 4, "0.1"},
        {0.00004, 4, "0"},
        {0.00005, 4, "0.0001"},
        {123.456, 1, "123.5"},
        {0.99999, 4, "1"},
        {359.996, 2, "360"},
        {1e20, 2, "100000000000000000000"},
        {-1234567.891, 3, "-1234567.891"},
        {66.666666, 2, "66.67"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(zahlKurz(f.wert, f.stellen), f.text) << f.wert << " / " << f.stellen;
}

// A numeric punctuation with a decimal comma, as a German locale has it.
struct DezimalKomma : std::numpunct<char> {
    // A comma decimal point, a point as thousands separator and groups of three, so any writer
    // that formats through the global C++ locale would show "1.234,57" instead of "1234.57".
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// The process locale, changed for one test and restored after it.
class MitDeutschemGebietsschema : public ::testing::Test {
protected:
    // Both locales are saved before either is changed; the C name is copied into a std::string
    // because later setlocale calls may overwrite the text setlocale returns.
    void SetUp() override {
        alt_ = std::locale();
        altC_ = std::setlocale(LC_ALL, nullptr);
        // std::locale takes ownership of the facet created with new, so it is not deleted here.
        std::locale::global(std::locale(std::locale::classic(), new DezimalKomma));
        // A real German C locale where one is installed; the C++ one above in any case.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German"})
            if (std::setlocale(LC_ALL, name)) {
                // The first name the C library accepts wins; if none is installed only the C++
                // locale is changed and the test skips its C-locale check.
                cDeutsch_ = true;
                break;
            }
    }
    // Both the C++ global locale and the C locale are put back, so later tests format with
    // whatever was active before.
    void TearDown() override {
        std::locale::global(alt_);
        std::setlocale(LC_ALL, altC_.c_str());
    }
    // Protected so the test body can tell whether the C locale really uses a comma.
    bool cDeutsch_ = false;

private:
    std::locale alt_;
    std::string altC_;
};

// Writers must emit points and no grouping even with both locales set to a comma; 1234.5678 must
// not come out as "1.234,57".
TEST_F(MitDeutschemGebietsschema, PunktStattKomma) {
    if (cDeutsch_) {
        ASSERT_EQ(std::localeconv()->decimal_point, std::string(",")) << "the German C locale is active";
    }
    EXPECT_EQ(zahlKurz(1234.5678, 2), "1234.57");
    EXPECT_EQ(zahlKurz(-0.25, 2), "-0.25");
    const Anteile farbe{0x33, 0x66, 0x99};
    EXPECT_EQ(cssHsl(farbe), "hsl(210 50% 40%)");
    EXPECT_EQ(cssHsv(farbe), "hsv(210 66.67% 60%)");
    EXPECT_EQ(cssOklch(farbe), "oklch(0.4993 0.0987 250.43)");
    EXPECT_EQ(cssLab({255, 0, 0}), "lab(54.29 80.8 69.89)");
    // The rgb case with out-of-range components is included so clamped output is also checked for
    // commas.
    for (const std::string& text :
         {cssLab(farbe), cssLch(farbe), cssOklab(farbe), cssRgb({1000, 2000, 3000})})
        EXPECT_EQ(text.find(','), std::string::npos) << text;
    // And the reader reads points, not commas, whatever the locale.
    EXPECT_EQ(cssFarbeLesen("oklch(0.4993 0.0987 250.43)").farbe, farbe);
}

} // namespace
} // namespace tintora
