#pragma once
// The preset colours under the component sliders, the start values of the gradient chooser and the random
// colours of the last preset and the last gradient.
#include "colour/farbwerte.h"

#include <random>
#include <string>

namespace tintora {

// Red, green and blue of preset n (0 to 8); preset 9 is a random colour. Out of range gives black.
Anteile vorgabeFarbe(int n);

// The start values of gradient n (0 to 9; the top value is 256). Gradient 9 uses random colours instead.
Anteile verlaufStart(int n);

// Number of fields of the gradient chooser.
inline constexpr int Verlaufsfelder = 512;

// Component of field k (1 to 512) of a gradient with start value `start`: start - 256 + k, limited to 0..256.
int verlaufAnteil(int start, int k);

// The tooltip of a field: "RGB (" red ", " green ",  " blue ")", two blanks before blue.
std::string rgbTooltipText(const std::string& rot, const std::string& gruen, const std::string& blau);
std::string rgbTooltipText(int rot, int gruen, int blau);

// The random series: a uniform generator in [0, 1) that is never seeded, so every run draws the same colours.
class Zufallsfarben {
public:
    // The next component 0..255: the whole part of 256 times the next random number.
    int anteil();
    // Red, green and blue, drawn in that order.
    Anteile farbe();

private:
    std::mt19937 generator_; // default seed: the same series in every run
};

} // namespace tintora
