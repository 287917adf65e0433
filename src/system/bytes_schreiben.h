#pragma once
// Appending little-endian numbers and four-letter tags to a file image (the BMP and WAV writers).
#include <cstdint>
#include <string_view>
#include <vector>

namespace tintora {

inline void schreibe16(std::vector<std::uint8_t>& ziel, std::uint16_t wert) {
    ziel.push_back(static_cast<std::uint8_t>(wert & 0xFF));
    ziel.push_back(static_cast<std::uint8_t>(wert >> 8));
}

inline void schreibe32(std::vector<std::uint8_t>& ziel, std::uint32_t wert) {
    for (int i = 0; i < 4; ++i)
        ziel.push_back(static_cast<std::uint8_t>((wert >> (8 * i)) & 0xFF));
}

inline void schreibeKennung(std::vector<std::uint8_t>& ziel, std::string_view kennung) {
    // Byte by byte: GCC 12 at -O3 warns falsely about a range insert here.
    for (const char c : kennung)
        ziel.push_back(static_cast<std::uint8_t>(c));
}

} // namespace tintora
