/*
 * Turns the offered picture formats into the menus' content code: bitmap plus device-independent
 * bitmap leave 3, a metafile alone leaves 4 and answers 2.
 */
#include "window/zwischenablage_art.h"

namespace tintora {

std::int16_t zwischenablageArt(const Zwischenablageformate& formate) {
    int wert = 0;
    if (formate.bitmap)
        wert = 2;
    if (formate.dib)
        wert = 3;
    if (formate.metafile)
        wert = 4;
    switch (wert) {
    case 2:
    case 4:
    case 6:
        return 2;
    case 3:
    case 5:
    case 7:
        return 3;
    default:
        return 0;
    }
}

} // namespace tintora
