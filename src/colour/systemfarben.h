#pragma once
// The fixed colour scheme that system colour references (top byte of a colour number not zero) stand for.
#include <cstdint>

namespace tintora {

using Farbzahl = std::int32_t;

inline constexpr Farbzahl Weiss = 0xFFFFFF;

// System colour indices that the window uses.
enum Systemfarbe : std::int32_t {
    FensterHintergrund = 5,
    Fensterrahmen = 6,
    Fenstertext = 8,
    Markierung = 13,
    Schaltflaeche = 15,
    SchaltflaechenSchatten = 16,
    TooltipHintergrund = 24,
};

// A colour number that refers to system colour `index` (0x80000000 + index).
constexpr Farbzahl systemfarbReferenz(std::int32_t index) {
    return static_cast<Farbzahl>(static_cast<std::uint32_t>(0x80000000u) | static_cast<std::uint32_t>(index));
}

// The ordinary colour number (0..16777215) of a system colour index; an unknown index gives black (0).
Farbzahl systemfarbe(std::int32_t index);

// Resolves a reference (top byte not zero) by its low 24 bits; an ordinary colour number is returned as it
// is.
Farbzahl aufgeloest(Farbzahl zahl);

} // namespace tintora
