#pragma once
// The nine built-in pictures (100 to 108), computed on plain pixel buffers. The build turns them into
// BMP files that the program carries as resources.
#include <cstdint>
#include <vector>

namespace tintora {

struct RohBild {
    int breite = 0;
    int hoehe = 0;
    int bitsProPixel = 24;              // 24: pixels are B, G, R; 8: pixels are palette indices
    std::vector<std::uint32_t> palette; // 256 entries 0x00RRGGBB when 8 bit
    std::vector<std::uint8_t> pixel;    // rows top to bottom, each row padded to a multiple of 4 bytes
    int zeilenBytes() const { return ((breite * bitsProPixel / 8) + 3) & ~3; }
};

inline constexpr int ErstesEingebautesBild = 100;
inline constexpr int LetztesEingebautesBild = 108;

// Picture `nummer` (100..108); an empty picture (breite 0) for any other number. (The window's
// eingebautesBild() in window/ressourcen.h loads the same pictures from the resources as QImage.)
RohBild erzeugeEingebautesBild(int nummer);

} // namespace tintora
