// Importing a palette into the memo file: reading a GIMP palette (and an Adobe swatch file) of 100,000
// colours and making the memo file's new bytes, against reading the resulting memo file with merkdateiLesen
// in the same iterations (counter x_merkdatei). The goal is under 100 ms for the whole import (counter us).
#include "collections/merkdatei.h"
#include "collections/palettendatei.h"
#include "grundlinie.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tintora::bench {
namespace {

std::vector<Palettenfarbe> palette(std::int64_t anzahl) {
    std::vector<Palettenfarbe> farben(static_cast<std::size_t>(anzahl));
    for (std::size_t i = 0; i < farben.size(); ++i) {
        const int n = static_cast<int>(i);
        farben[i] = {{n % 256, n / 256 % 256, n * 7 % 256},
                     i % 4 == 0 ? "Grün " + std::to_string(i) : "Farbe Nummer " + std::to_string(i)};
    }
    return farben;
}

// The memo file the colours go into: its header and 1,000 lines.
std::string alteMerkdatei() {
    std::string bytes = merkzeileBytes(merkKopfzeile(7, 13, 12, 2026, 7, 5, 9)) + "\r\n";
    for (int i = 0; i < 1000; ++i)
        bytes += std::to_string(i % 256) + ",1,2,RGB-Farbe\r\n";
    return bytes;
}

void PaletteImportieren(benchmark::State& state, Palettenformat format) {
    const std::string datei = paletteSchreiben(palette(state.range(0)), format, "Bank");
    const std::string alt = alteMerkdatei();
    const std::string kopf = merkzeileBytes(merkKopfzeile(7, 13, 12, 2026, 7, 5, 9));
    double importieren = 0;
    double merkdatei = 0;
    for (auto _ : state) {
        auto start = Uhr::now();
        Palettenlesung lesung = paletteLesen(datei);
        std::vector<std::string> zeilen;
        zeilen.reserve(lesung.farben.size());
        for (const Palettenfarbe& f : lesung.farben)
            zeilen.push_back(merkzeileFuerImport(f));
        std::string inhalt = merkImportInhalt(alt, kopf, zeilen);
        importieren += ns(Uhr::now() - start);
        if (lesung.farben.size() != static_cast<std::size_t>(state.range(0)))
            state.SkipWithError("not every colour was read");

        start = Uhr::now();
        Merkdatei d = merkdateiLesen(std::move(inhalt));
        merkdatei += ns(Uhr::now() - start);
        benchmark::DoNotOptimize(d);
    }
    imVerhaeltnis(state, importieren);
    state.counters["x_merkdatei"] = importieren / merkdatei;
}
BENCHMARK_CAPTURE(PaletteImportieren, gpl, Palettenformat::gpl)
    ->Arg(100000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(PaletteImportieren, ase, Palettenformat::ase)
    ->Arg(100000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace tintora::bench
