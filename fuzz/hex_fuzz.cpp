// Fuzz target for the text readers of the colour notations (libFuzzer). Not part of the CMake build, because
// GCC has no libFuzzer. Build and run it with clang from the repository root:
//
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I src \
//       fuzz/hex_fuzz.cpp src/colour/farbwerte.cpp src/colour/systemfarben.cpp src/colour/zahlen.cpp \
//       -o hex_fuzz
//   ./hex_fuzz -max_len=12000 -max_total_time=60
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
