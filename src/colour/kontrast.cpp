/*
 * Computes WCAG relative luminance and contrast ratios, judges a ratio against the AA and AAA
 * thresholds, and writes it with a decimal comma.
 */
#include "colour/kontrast.h"

#include <algorithm>
#include <cmath>

namespace tintora {

namespace {

// One sRGB component 0..255 as linear light 0..1.
double linear(int anteil) {
    // Components outside 0..255 count as the nearest end.
    const double c = std::clamp(anteil, 0, 255) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminanz(Anteile farbe) {
    return 0.2126 * linear(farbe.rot) + 0.7152 * linear(farbe.gruen) + 0.0722 * linear(farbe.blau);
}

double kontrastverhaeltnis(Anteile a, Anteile b) {
    const double la = relativeLuminanz(a);
    const double lb = relativeLuminanz(b);
    // Example: white against black gives (1 + 0.05) / (0 + 0.05) = 21, the largest ratio.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Kontrasturteil kontrastUrteil(double verhaeltnis) {
    Kontrasturteil u;
    // Large text and graphical elements need 3:1, normal text 4.5:1 (AA) or 7:1 (AAA).
    u.aaNormal = verhaeltnis >= 4.5;
    u.aaaNormal = verhaeltnis >= 7.0;
    u.aaGross = verhaeltnis >= 3.0;
    u.aaaGross = verhaeltnis >= 4.5;
    u.elemente = verhaeltnis >= 3.0;
    return u;
}

std::string kontrastText(double verhaeltnis) {
    // NaN, infinite or negative values print as "0,00 : 1".
    if (!std::isfinite(verhaeltnis) || verhaeltnis < 0)
        verhaeltnis = 0;
    // In hundredths, rounded half away from zero; the ratio is at most 21 for real colours.
    const auto hundertstel = static_cast<long long>(std::llround(std::min(verhaeltnis, 1e9) * 100));
    const long long ganz = hundertstel / 100;
    const long long rest = hundertstel % 100;
    // Example: 4.5 gives 450 hundredths, so "4,50 : 1".
    std::string text = std::to_string(ganz);
    text += ',';
    text += static_cast<char>('0' + rest / 10);
    text += static_cast<char>('0' + rest % 10);
    text += " : 1";
    return text;
}

} // namespace tintora
