/*
 * Fixed colour tables and small colour helpers: nine preset colours, ten gradient start values
 * whose components reach 256, the step of a gradient, the RGB tooltip text, and random colours
 * drawn from the generator member.
 */
#include "colour/vorgaben.h"

#include "colour/zahlen.h"

#include <array>

#include <algorithm>

namespace tintora {

namespace {
constexpr std::array<Anteile, 9> Vorgaben{{
    {0, 0, 0},       // Schwarz
    {255, 0, 0},     // Rot
    {0, 175, 175},   // Grünblau
    {0, 0, 255},     // Blau
    {255, 255, 0},   // Gelb
    {200, 150, 200}, // Rosa (Rotblau)
    {0, 180, 0},     // Grün
    {200, 150, 100}, // Braun
    {255, 255, 255}, // Weiß
}};

constexpr std::array<Anteile, 10> Verlaeufe{{
    {0, 0, 0},
    {256, 0, 0},
    {0, 50, 50},
    {0, 0, 256},
    {256, 256, 0},
    {50, 0, 50},
    {0, 256, 0},
    {100, 50, 0},
    {0, 0, 0},
    {0, 0, 0},
}};
} // namespace

Anteile vorgabeFarbe(int n) {
    // An index outside 0..8 gives a value-initialised Anteile.
    if (n < 0 || n >= static_cast<int>(Vorgaben.size()))
        return {};
    return Vorgaben[static_cast<std::size_t>(n)];
}

Anteile verlaufStart(int n) {
    if (n < 0 || n >= static_cast<int>(Verlaeufe.size()))
        return {};
    return Verlaeufe[static_cast<std::size_t>(n)];
}

// Shifts the start down by 256 and adds k, held to 0..256. With start 256 and k 100 the result is
// 100; with start 50 it stays 0 until k passes 206.
int verlaufAnteil(int start, int k) {
    return std::clamp(start - 256 + k, 0, 256);
}

std::string rgbTooltipText(const std::string& rot, const std::string& gruen, const std::string& blau) {
    return "RGB (" + rot + ", " + gruen + ",  " + blau + ")";
}

std::string rgbTooltipText(int rot, int gruen, int blau) {
    return rgbTooltipText(dezimalText(rot), dezimalText(gruen), dezimalText(blau));
}

int Zufallsfarben::anteil() {
    // 32 random bits as a fraction of 2^32: uniform in [0, 1), the same on every platform.
    const double r = static_cast<double>(generator_()) / 4294967296.0;
    // Since r is below 1, 256 * r is below 256, and the cast gives 0..255.
    return static_cast<int>(256.0 * r);
}

Anteile Zufallsfarben::farbe() {
    // The draws are taken in the order red, green, blue, so a given generator state always yields
    // the same colour.
    const int rot = anteil();
    const int gruen = anteil();
    const int blau = anteil();
    return {rot, gruen, blau};
}

} // namespace tintora
