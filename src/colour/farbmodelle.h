#pragma once
// The colour models beside red, green and blue: HSL, HSV and HWB on the sRGB cube, CIE Lab and LCh as CSS
// Color 4 has them (D50 white, Bradford adaptation from sRGB's D65), and OKLab and OKLCH. Each converts from
// the 8-bit components exactly (in double precision) and back to sRGB, where a colour outside the sRGB
// gamut is clipped per channel.
#include "colour/farbwerte.h"

#include <string>

namespace tintora {

// sRGB components as fractions, 0..1 inside the gamut; outside it when a conversion leads there.
struct SrgbAnteile {
    double r = 0;
    double g = 0;
    double b = 0;
};

// A hue in degrees, 0 <= h < 360, or none: achromatic colours (greys, black, white) have no hue.
struct Farbton {
    double grad = 0;
    bool keiner = true;
};

struct Hsl {
    Farbton h;
    double s = 0; // 0..1
    double l = 0; // 0..1
};
struct Hsv {
    Farbton h;
    double s = 0; // 0..1
    double v = 0; // 0..1
};
struct Lab {
    double l = 0; // 0..100
    double a = 0;
    double b = 0;
};
struct Lch {
    double l = 0; // 0..100
    double c = 0;
    Farbton h; // none when c is at or under Lch::Unbunt
    static constexpr double Unbunt = 0.0015;
};
struct OkLab {
    double l = 0; // 0..1
    double a = 0;
    double b = 0;
};
struct OkLch {
    double l = 0; // 0..1
    double c = 0;
    Farbton h; // none when c is at or under OkLch::Unbunt
    static constexpr double Unbunt = 4e-6;
};

SrgbAnteile srgbAus(Anteile a); // each component / 255
// Clipped per channel to 0..1, then scaled to 0..255 and rounded to nearest (halves up); NaN counts as 0.
Anteile anteileAus(SrgbAnteile s);

Hsl hslAus(Anteile a);
Hsv hsvAus(Anteile a);
Lab labAus(Anteile a);
Lch lchAus(Anteile a);
OkLab oklabAus(Anteile a);
OkLch oklchAus(Anteile a);

// Back to sRGB, unclipped (a hue of none counts as 0). hwb: whiteness and blackness 0..1; when their sum
// exceeds 1 they are scaled to sum 1 (a grey).
SrgbAnteile srgbAus(const Hsl& f);
SrgbAnteile srgbAus(const Hsv& f);
SrgbAnteile srgbAusHwb(Farbton h, double weiss, double schwarz);
SrgbAnteile srgbAus(const Lab& f);
SrgbAnteile srgbAus(const Lch& f);
SrgbAnteile srgbAus(const OkLab& f);
SrgbAnteile srgbAus(const OkLch& f);

// The CSS notations, written with the C locale's "." whatever the process locale, without trailing zeros
// and never "-0"; a hue of none is written "none":
//   cssHex      "#336699"                    lower-case
//   cssRgb      "rgb(51 102 153)"
//   cssHsl      "hsl(210 50% 40%)"           hue and percentages to 2 decimals
//   cssHsv      "hsv(210 66.67% 60%)"        (no CSS function, but the same form)
//   cssLab      "lab(54.29 80.8 69.89)"      2 decimals
//   cssLch      "lch(54.29 106.84 40.86)"    2 decimals
//   cssOklab    "oklab(0.628 0.2249 0.1258)" 4 decimals
//   cssOklch    "oklch(0.4993 0.0987 250.43)" L and C to 4 decimals, hue to 2
// Each reads back through cssFarbeLesen (css_farbe.h) as the same 8-bit colour (hsv excepted: not CSS). For
// the few colours (about 0.25 %) where four decimals of OKLab or OKLCH would name a neighbouring colour,
// those two take one more decimal on each number, and again, until the text reads back as the colour.
std::string cssHex(Anteile a);
std::string cssRgb(Anteile a);
std::string cssHsl(Anteile a);
std::string cssHsv(Anteile a);
std::string cssLab(Anteile a);
std::string cssLch(Anteile a);
std::string cssOklab(Anteile a);
std::string cssOklch(Anteile a);

// A number with at most `stellen` decimals, rounded half away from zero, C locale, trailing zeros and a
// trailing "." dropped, "-0" written "0".
std::string zahlKurz(double wert, int stellen);

} // namespace tintora
