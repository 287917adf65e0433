// Fuzz target for the strict colour readers: the CSS reader and farbeLesen, which tries the program's own
// notations first. fuzz/CMakeLists.txt builds it with libFuzzer (clang) and, in the project's build, as a
// replay of its seed files (fuzz/seeds/css_farbe/).
#include "colour/css_farbe.h"
#include "colour/farbe_lesen.h"
#include "colour/farbmodelle.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// A colour with no reason, or no colour with a reason: one German sentence, no control characters, short.
void ergebnisPruefen(const tintora::Farbleseergebnis& r) {
    if (r.farbe) {
        if (!r.fehler.empty())
            std::abort();
        for (const int anteil : {r.farbe->rot, r.farbe->gruen, r.farbe->blau})
            if (anteil < 0 || anteil > 255)
                std::abort();
        return;
    }
    if (r.fehler.empty() || r.fehler.back() != '.' || r.fehler.size() > 200)
        std::abort();
    for (const char c : r.fehler)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const tintora::Farbleseergebnis css = tintora::cssFarbeLesen(text);
    ergebnisPruefen(css);
    const tintora::Farbleseergebnis lesen = tintora::farbeLesen(text);
    ergebnisPruefen(lesen);
    // Whatever CSS reads, farbeLesen reads too (perhaps as one of the program's own notations).
    if (css.farbe && !lesen.farbe)
        std::abort();

    // A colour read once is written in every CSS notation that reads back as itself.
    if (css.farbe) {
        for (const auto schreiben : {tintora::cssHex, tintora::cssRgb, tintora::cssHsl, tintora::cssLab,
                                     tintora::cssLch, tintora::cssOklab, tintora::cssOklch}) {
            if (tintora::cssFarbeLesen(schreiben(*css.farbe)).farbe != css.farbe)
                std::abort();
        }
    }
    return 0;
}
