// The average colour in linear light of a whole 6000 x 4000 24-bit picture, against a plain sum of the same
// bytes measured side by side in each step (counter x_bytesumme; the sum's own time in ms_bytesumme). Both
// ways are measured: the one the program takes on this processor and the byte-by-byte one. Goal: under
// 20 ms on one core.
#include "grundlinie.h"
#include "pictures/mittelwert.h"

#include <cstdint>
#include <numeric>
#include <vector>

namespace tintora::bench {
namespace {

constexpr std::size_t Breite = 6000;
constexpr std::size_t Hoehe = 4000;
constexpr std::size_t ZeilenBytes = (3 * Breite + 3) & ~std::size_t{3};

void Mittelwert24Bit(benchmark::State& state) {
    const auto weg = static_cast<detail::Mittelweg>(state.range(0));
    std::vector<std::uint8_t> bytes(ZeilenBytes * Hoehe);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 31 + i / 4099);
    const Mittelwertbild bild{{bytes.data(), bytes.size(), ZeilenBytes, Hoehe, 24}, Breite, nullptr, 0};
    const Pixelrechteck ganz{0, 0, Breite, Hoehe};

    double mittel = 0;
    double summe = 0;
    for (auto _ : state) {
        auto start = Uhr::now();
        std::uint64_t s = std::accumulate(bytes.begin(), bytes.end(), std::uint64_t{0});
        benchmark::DoNotOptimize(s);
        summe += ns(Uhr::now() - start);

        start = Uhr::now();
        const std::optional<Anteile> a = detail::mittelwert(weg, bild, ganz);
        benchmark::DoNotOptimize(a);
        mittel += ns(Uhr::now() - start);
        if (!a)
            state.SkipWithError("no average");
    }
    imVerhaeltnis(state, mittel);
    const double schritte = static_cast<double>(state.iterations());
    state.counters["ms_mittelwert"] = mittel / schritte / 1e6;
    state.counters["ms_bytesumme"] = summe / schritte / 1e6;
    state.counters["x_bytesumme"] = mittel / summe;
    state.SetLabel(weg == detail::Mittelweg::Bytes ? "byte by byte"
                   : detail::mittelwegVorhanden()  ? "AVX-512 VBMI and VNNI"
                                                   : "byte by byte (no AVX-512 VBMI and VNNI here)");
}
BENCHMARK(Mittelwert24Bit)
    ->Arg(static_cast<int>(detail::Mittelweg::Vektor))
    ->Arg(static_cast<int>(detail::Mittelweg::Bytes))
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace tintora::bench
