// The colour models of one colour, against writing the same colour's hexadecimal code (hexCode), measured
// side by side in each step (counter x_hexcode); times are per colour, over a batch of different colours:
// - AlleModelle: HSL, HSV, Lab, LCh, OKLab and OKLCH as numbers and as their CSS notations. Goal: under 2 us.
// - NaechsterName: the nearest CSS colour name. Goal: under 5 us.
// - CssLesen: one OKLCH notation read back (no goal; for comparison).
#include "colour/css_farbe.h"
#include "colour/css_farbnamen.h"
#include "colour/farbmodelle.h"
#include "colour/farbwerte.h"
#include "grundlinie.h"

#include <array>
#include <string>
#include <vector>

namespace tintora::bench {
namespace {

constexpr std::size_t Charge = 256;

std::array<Anteile, Charge> farben() {
    std::array<Anteile, Charge> f{};
    unsigned zahl = 0x2468ace;
    for (Anteile& a : f) {
        zahl = zahl * 1103515245U + 12345U;
        a = {static_cast<int>((zahl >> 8) & 255), static_cast<int>((zahl >> 16) & 255),
             static_cast<int>((zahl >> 24) & 255)};
    }
    return f;
}

// The yardstick: the hexadecimal code of each colour of the batch.
double hexcodes(const std::array<Anteile, Charge>& f) {
    const auto start = Uhr::now();
    for (const Anteile& a : f) {
        std::string t = hexCode(a.rot, a.gruen, a.blau);
        benchmark::DoNotOptimize(t);
    }
    return ns(Uhr::now() - start);
}

template <typename Arbeit> void messen(benchmark::State& state, Arbeit arbeit) {
    const std::array<Anteile, Charge> f = farben();
    double zeit = 0;
    double grund = 0;
    for (auto _ : state) {
        grund += hexcodes(f);
        const auto start = Uhr::now();
        for (const Anteile& a : f)
            arbeit(a);
        zeit += ns(Uhr::now() - start);
    }
    imVerhaeltnis(state, zeit / Charge);
    state.counters["x_hexcode"] = zeit / grund;
}

void AlleModelle(benchmark::State& state) {
    messen(state, [](Anteile a) {
        benchmark::DoNotOptimize(hslAus(a));
        benchmark::DoNotOptimize(hsvAus(a));
        benchmark::DoNotOptimize(labAus(a));
        benchmark::DoNotOptimize(lchAus(a));
        benchmark::DoNotOptimize(oklabAus(a));
        benchmark::DoNotOptimize(oklchAus(a));
        for (std::string t : {cssHsl(a), cssHsv(a), cssLab(a), cssLch(a), cssOklab(a), cssOklch(a)})
            benchmark::DoNotOptimize(t);
    });
    state.SetLabel("goal < 2 us");
}
BENCHMARK(AlleModelle)->Repetitions(3)->ReportAggregatesOnly(true);

void NaechsterName(benchmark::State& state) {
    messen(state, [](Anteile a) { benchmark::DoNotOptimize(naechsterCssName(a)); });
    state.SetLabel("goal < 5 us");
}
BENCHMARK(NaechsterName)->Repetitions(3)->ReportAggregatesOnly(true);

void CssLesen(benchmark::State& state) {
    const std::array<Anteile, Charge> f = farben();
    std::vector<std::string> texte;
    for (const Anteile& a : f)
        texte.push_back(cssOklch(a));
    double zeit = 0;
    double grund = 0;
    for (auto _ : state) {
        grund += hexcodes(f);
        const auto start = Uhr::now();
        for (const std::string& t : texte) {
            Farbleseergebnis r = cssFarbeLesen(t);
            benchmark::DoNotOptimize(r);
        }
        zeit += ns(Uhr::now() - start);
    }
    imVerhaeltnis(state, zeit / Charge);
    state.counters["x_hexcode"] = zeit / grund;
}
BENCHMARK(CssLesen)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace
} // namespace tintora::bench
