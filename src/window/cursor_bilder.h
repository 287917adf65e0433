#pragma once
// The program's mouse cursors drawn at build time (tools/cursor_erzeugen.cpp renders
// resources/cursors/*.svg): premultiplied ARGB pixels, one picture per cursor and side length, so that the
// start draws no SVG.
#include <cstdint>
#include <span>
#include <string_view>

namespace tintora {

struct CursorBild {
    std::string_view name; // "hand", "pipette"
    int seite;             // pixels; the picture is square
    const std::uint32_t* pixel;
};

std::span<const CursorBild> cursorBilder();

} // namespace tintora
