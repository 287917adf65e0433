// Fuzz target for the text readers of the colour notations: the hex input, the hex colour number and the
// leading and whole-text number parses. fuzz/CMakeLists.txt builds it with libFuzzer (clang) and, in the
// project's build, as a replay of its seed files (fuzz/seeds/hex/).
#include "colour/farbwerte.h"
#include "colour/zahlen.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const tintora::Anteile a = tintora::hexEntschluesseln(text);
    for (int anteil : {a.rot, a.gruen, a.blau}) {
        if (anteil < 0 || anteil > 255) {
            std::abort();
        }
    }

    const tintora::Farbzahl zahl = tintora::Hexadezimalzahl(text);
    if (zahl < 0 || zahl > 16777215) {
        std::abort();
    }

    const double vorne = tintora::fuehrendeZahl(text);
    if (std::isnan(vorne)) {
        std::abort();
    }

    if (const auto ganz = tintora::ganzerTextAlsZahl(text)) {
        // A whole-text number is also the leading number when it uses no decimal comma.
        if (std::isnan(*ganz)) {
            std::abort();
        }
        if (text.find(',') == std::string_view::npos && *ganz != vorne) {
            std::abort();
        }
    }
    return 0;
}
