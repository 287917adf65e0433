#pragma once
// The 148 named colours of CSS Color 4 (147 from SVG and "rebeccapurple"; "transparent" is no colour here),
// and the name nearest to any colour.
#include "colour/farbwerte.h"

#include <optional>
#include <span>
#include <string_view>

namespace tintora {

struct CssFarbname {
    std::string_view name; // lower case
    Anteile farbe;
};

// All 148, in alphabetical order (synonyms such as "aqua" and "cyan", "gray" and "grey" each have an entry).
std::span<const CssFarbname> cssFarbnamen();

// The colour of a name in any case ("RebeccaPurple"), else nothing.
std::optional<Anteile> cssNameLesen(std::string_view name);

// The name whose colour lies nearest in OKLab (Euclidean distance); of names at the same distance (synonyms)
// the first in alphabetical order.
std::string_view naechsterCssName(Anteile farbe);

} // namespace tintora
