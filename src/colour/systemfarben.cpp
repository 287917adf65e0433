#include "colour/systemfarben.h"

#include <array>

namespace tintora {

namespace {

constexpr Farbzahl rgb(int rot, int gruen, int blau) {
    return rot + 256 * gruen + 65536 * blau;
}

// A light desktop scheme. Indices without a meaning of their own are black.
constexpr std::array<Farbzahl, 31> Schema{
    rgb(200, 200, 200), //  0 scroll bar
    rgb(58, 110, 165),  //  1 desktop
    rgb(153, 180, 209), //  2 active caption
    rgb(191, 205, 219), //  3 inactive caption
    rgb(240, 240, 240), //  4 menu
    rgb(255, 255, 255), //  5 window background
    rgb(100, 100, 100), //  6 window frame
    rgb(0, 0, 0),       //  7 menu text
    rgb(0, 0, 0),       //  8 window text
    rgb(0, 0, 0),       //  9 caption text
    rgb(180, 180, 180), // 10 active border
    rgb(244, 247, 252), // 11 inactive border
    rgb(171, 171, 171), // 12 application workspace
    rgb(0, 120, 215),   // 13 highlight
    rgb(255, 255, 255), // 14 highlighted text
    rgb(240, 240, 240), // 15 button face
    rgb(160, 160, 160), // 16 button shadow
    rgb(109, 109, 109), // 17 grey text
    rgb(0, 0, 0),       // 18 button text
    rgb(0, 0, 0),       // 19 inactive caption text
    rgb(255, 255, 255), // 20 button highlight
    rgb(105, 105, 105), // 21 3D dark shadow
    rgb(227, 227, 227), // 22 3D light
    rgb(0, 0, 0),       // 23 tooltip text
    rgb(255, 255, 225), // 24 tooltip background
    rgb(0, 0, 0),       // 25 (unused)
    rgb(0, 102, 204),   // 26 hot-tracked item
    rgb(185, 209, 234), // 27 active caption gradient
    rgb(215, 228, 242), // 28 inactive caption gradient
    rgb(51, 153, 255),  // 29 menu highlight
    rgb(240, 240, 240), // 30 menu bar
};

} // namespace

Farbzahl systemfarbe(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= Schema.size()) {
        return 0;
    }
    return Schema[static_cast<std::size_t>(index)];
}

Farbzahl aufgeloest(Farbzahl zahl) {
    const auto bits = static_cast<std::uint32_t>(zahl);
    if ((bits & 0xFF000000u) == 0) {
        return zahl;
    }
    return systemfarbe(static_cast<std::int32_t>(bits & 0x00FFFFFFu));
}

} // namespace tintora
