/*
 * Turns memo-file fields into palette colours and skips fields without a colour.
 */
#include "collections/merkpalette.h"

namespace tintora {

std::vector<Palettenfarbe> merkfarbenAlsPalette(const Merkdatei& d) {
    std::vector<Palettenfarbe> farben;
    for (std::size_t i = 0; i < d.felder.size(); ++i) {
        const Merkfeld& f = d.felder[i];
        if (!f.hatFarbe)
            continue;
        // Red sits in the low byte, then green, then blue: 0x0080FF gives 255, 128, 0.
        const Anteile a{static_cast<int>(f.farbe & 0xFF), static_cast<int>((f.farbe >> 8) & 0xFF),
                        static_cast<int>((f.farbe >> 16) & 0xFF)};
        farben.push_back({a, merkzeileNotiz(d, i)});
    }
    return farben;
}

} // namespace tintora
