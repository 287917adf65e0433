#pragma once
// The kind of content on the clipboard, as the menus ask for it: 1 text, 2 bitmap, 3 text and bitmap,
// 4 rich text, 0 nothing usable. Only the picture formats are looked at, so the answer is 0, 2 or 3.
#include <cstdint>

namespace tintora {

// Which picture formats the clipboard offers.
struct Zwischenablageformate {
    bool bitmap = false;
    bool dib = false; // device-independent bitmap
    bool metafile = false;
};

// Each present format overwrites the value (bitmap 2, device-independent bitmap 3, metafile 4); the result is
// 2 for the values 2, 4 and 6, 3 for 3, 5 and 7, otherwise 0.
std::int16_t zwischenablageArt(const Zwischenablageformate& formate);

} // namespace tintora
