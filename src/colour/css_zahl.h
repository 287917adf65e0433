#pragma once
// Numbers as CSS writes them ("12", "-0.5", "+.25", "1e3"): where one ends in a text, and its value.
#include <cstddef>
#include <string_view>

namespace tintora {

// The end of a CSS number that starts at `i` (sign, digits, fraction, exponent), or `i` when none starts
// there. An "e" not followed by digits does not belong to the number.
std::size_t cssZahlEnde(std::string_view text, std::size_t i);

enum class CssZahlFehler { Keiner, ZuGross, Unlesbar };

// The value of a whole number as cssZahlEnde delimits it, into `wert`. A number too large for a double is
// ZuGross; one too small for it counts as 0.
CssZahlFehler cssZahlLesen(std::string_view zahl, double& wert);

} // namespace tintora
