#pragma once
// The contrast of two colours as WCAG 2.2 defines it.
#include "colour/farbwerte.h"

#include <string>

namespace tintora {

// The relative luminance 0..1: each component held to 0..255, decoded from sRGB with the 0.04045 threshold,
// weighted 0.2126 R + 0.7152 G + 0.0722 B.
double relativeLuminanz(Anteile farbe);

// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter: 1..21, the same in either order.
double kontrastverhaeltnis(Anteile a, Anteile b);

// The verdicts on the unrounded ratio (4.499 fails 4.5).
struct Kontrasturteil {
    bool aaNormal = false;  // >= 4.5
    bool aaaNormal = false; // >= 7
    bool aaGross = false;   // >= 3   large text: 18 pt, or 14 pt bold
    bool aaaGross = false;  // >= 4.5
    bool elemente = false;  // >= 3   other elements (1.4.11)
};
Kontrasturteil kontrastUrteil(double verhaeltnis);

// The ratio as the window shows it, to two decimals with a German decimal comma, whatever the process
// locale: "4,54 : 1", "21,00 : 1".
std::string kontrastText(double verhaeltnis);

} // namespace tintora
