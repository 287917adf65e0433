#pragma once
// Colours as people with another colour vision see them: the dichromacies after Machado, Oliveira and
// Fernandes (2009, the published matrices at severity 1.0) and plain greys by relative luminance. Each works
// in linear light: the sRGB components are decoded, multiplied by the view's matrix, held to 0..1, encoded
// and rounded once.
#include "colour/farbwerte.h"

#include <array>
#include <string_view>

namespace tintora {

enum class Sehweise { Normal, Protanopie, Deuteranopie, Tritanopie, Graustufen };

inline constexpr std::array<Sehweise, 5> AlleSehweisen{Sehweise::Normal, Sehweise::Protanopie,
                                                       Sehweise::Deuteranopie, Sehweise::Tritanopie,
                                                       Sehweise::Graustufen};

// The view's German name, as its menu entry and the settings store spell it: "Normal", "Protanopie", ...
std::string_view sehweiseName(Sehweise weise);

// The view a stored text names, in exactly that spelling; any other text (empty, another case, blanks around
// it, unknown, NUL bytes) gives Normal.
Sehweise sehweiseAusText(std::string_view text);

// The colour as the view shows it. Components outside 0..255 count as the nearest end. Normal gives the
// colour itself. Fast (tables made at the first call); gives the same result as simuliertGenau for every
// colour.
Anteile simuliert(Anteile farbe, Sehweise weise);

// The same computed directly in double precision with std::pow: the reference of the fast way.
Anteile simuliertGenau(Anteile farbe, Sehweise weise);

} // namespace tintora
