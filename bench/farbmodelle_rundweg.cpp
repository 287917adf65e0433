// Every one of the 16,777,216 colours written in each CSS notation and read back: each must give the same
// colour. Too slow for the test run (about a minute per notation); run it by hand after a change to the
// colour models or the CSS reader:
//   cmake --build build/release --target tintora_farbmodelle_rundweg &&
//   build/release/bench/tintora_farbmodelle_rundweg
// Exits 1 when any colour does not come back, and prints the first few that do not.
#include "colour/css_farbe.h"
#include "colour/farbmodelle.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

struct Schreiber {
    const char* name;
    std::string (*schreiben)(tintora::Anteile);
};

constexpr Schreiber Schreibweisen[] = {
    {"cssHex", tintora::cssHex},     {"cssRgb", tintora::cssRgb}, {"cssHsl", tintora::cssHsl},
    {"cssLab", tintora::cssLab},     {"cssLch", tintora::cssLch}, {"cssOklab", tintora::cssOklab},
    {"cssOklch", tintora::cssOklch},
};

} // namespace

int main() {
    long long fehlerGesamt = 0;
    for (const Schreiber& s : Schreibweisen) {
        const auto start = std::chrono::steady_clock::now();
        long long fehler = 0;
        for (int zahl = 0; zahl < (1 << 24); ++zahl) {
            const tintora::Anteile farbe{zahl & 255, (zahl >> 8) & 255, zahl >> 16};
            const std::string text = s.schreiben(farbe);
            const tintora::Farbleseergebnis gelesen = tintora::cssFarbeLesen(text);
            if (gelesen.farbe == farbe)
                continue;
            if (++fehler <= 5) {
                if (gelesen.farbe)
                    std::printf("  %s: %s liest sich als %s\n", s.name, text.c_str(),
                                tintora::cssHex(*gelesen.farbe).c_str());
                else
                    std::printf("  %s: %s ist unlesbar: %s\n", s.name, text.c_str(), gelesen.fehler.c_str());
            }
        }
        const double sekunden =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%-9s %lld von 16777216 Farben kommen anders zurück (%.1f s)\n", s.name, fehler,
                    sekunden);
        std::fflush(stdout);
        fehlerGesamt += fehler;
    }
    return fehlerGesamt == 0 ? 0 : 1;
}
