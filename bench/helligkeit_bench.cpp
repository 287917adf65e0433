// The red channel pass of the image tools over a 6000 x 4000 24-bit picture, against a memcpy of the same
// buffer measured side by side in each step (counter x_memcpy). The source and the working picture are
// separate buffers, as after the first slider release. Both ways of the pass are measured: the one the
// program takes on this processor and the byte-by-byte one.
#include "grundlinie.h"
#include "pictures/helligkeit.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace tintora::bench {
namespace {

constexpr std::size_t Breite = 6000;
constexpr std::size_t Hoehe = 4000;
constexpr std::size_t ZeilenBytes = (3 * Breite + 3) & ~std::size_t{3};

void Rotkanal(benchmark::State& state) {
    const auto weg = static_cast<detail::Umsetzweg>(state.range(0));
    std::vector<std::uint8_t> quelle(ZeilenBytes * Hoehe);
    for (std::size_t i = 0; i < quelle.size(); ++i)
        quelle[i] = static_cast<std::uint8_t>(i * 31 + i / 4099);
    std::vector<std::uint8_t> arbeit = quelle;
    std::vector<std::uint8_t> kopie(quelle.size());
    const Helligkeitstabelle tabelle = helligkeitsTabelle(helligkeitsFaktor(100));
    const Arbeitsbild a{arbeit.data(), arbeit.size(), ZeilenBytes, Hoehe, 24};
    const Quellbild q{quelle.data(), quelle.size(), ZeilenBytes, Hoehe, 24};

    double pass = 0;
    double memcpyZeit = 0;
    for (auto _ : state) {
        auto start = Uhr::now();
        std::memcpy(kopie.data(), quelle.data(), quelle.size());
        benchmark::ClobberMemory();
        memcpyZeit += ns(Uhr::now() - start);

        start = Uhr::now();
        if (detail::kanalUmsetzen(weg, 0, a, q, tabelle) != Kanalergebnis::Umgesetzt)
            state.SkipWithError("the pass refused the picture");
        benchmark::ClobberMemory();
        pass += ns(Uhr::now() - start);
    }
    imVerhaeltnis(state, pass);
    state.counters["x_memcpy"] = pass / memcpyZeit;
    state.SetLabel(weg == detail::Umsetzweg::Bytes ? "byte by byte"
                   : detail::vektorwegVorhanden()  ? "AVX-512 VBMI"
                                                   : "byte by byte (no AVX-512 VBMI here)");
}
BENCHMARK(Rotkanal)
    ->Arg(static_cast<int>(detail::Umsetzweg::Vektor))
    ->Arg(static_cast<int>(detail::Umsetzweg::Bytes))
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace tintora::bench
