#pragma once
// Writes a raw picture as a Windows BMP file image (bottom-up rows, BITMAPINFOHEADER).
#include "pictures/eingebaute_bilder.h"

#include <cstdint>
#include <vector>

namespace tintora {

std::vector<std::uint8_t> alsBmp(const RohBild& bild);

} // namespace tintora
