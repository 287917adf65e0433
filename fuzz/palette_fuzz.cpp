// Fuzz target for the palette reader (.gpl and .ase from anywhere): it either reads the whole file or gives a
// German sentence and no colour; what it read writes back in the same format and reads again as the same
// colours (and, for .ase, the same names). fuzz/seeds/palette/ holds a small file of each kind.
#include "collections/palettendatei.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tintora::Palettenlesung lesung = tintora::paletteLesen(bytes);
    if (!lesung.fehler.empty()) {
        if (!lesung.farben.empty() || lesung.fehler.back() != '.' || !tintora::gueltigesUtf8(lesung.fehler))
            std::abort();
        return 0;
    }
    const bool ase = bytes.starts_with("ASEF");
    for (const tintora::Palettenfarbe& f : lesung.farben) {
        for (const int anteil : {f.farbe.rot, f.farbe.gruen, f.farbe.blau}) {
            if (anteil < 0 || anteil > 255)
                std::abort();
        }
        if (!tintora::gueltigesUtf8(f.name))
            std::abort();
    }
    const tintora::Palettenformat format = ase ? tintora::Palettenformat::ase : tintora::Palettenformat::gpl;
    const tintora::Palettenlesung wieder =
        tintora::paletteLesen(tintora::paletteSchreiben(lesung.farben, format, "Fuzz"));
    if (!wieder.fehler.empty() || wieder.farben.size() != lesung.farben.size())
        std::abort();
    for (std::size_t i = 0; i < lesung.farben.size(); ++i) {
        if (wieder.farben[i].farbe != lesung.farben[i].farbe)
            std::abort();
        // (a name beyond the 65,534 UTF-16 units that a block holds is cut when written)
        if (ase && lesung.farben[i].name.size() < 65534 && wieder.farben[i].name != lesung.farben[i].name)
            std::abort();
    }
    return 0;
}
