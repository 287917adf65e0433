// Reading the memo-colour file: 100,000 and 1,000,000 colour lines as the program writes them, against only
// splitting the same bytes into lines, measured side by side in each step (counter x_zerlegen). Saving the
// whole palette again is measured beside it.
#include "collections/merkdatei.h"
#include "grundlinie.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace tintora::bench {
namespace {

// Builds `anzahl` lines of the form "r,g,b,RGB-Farbe\r\n" with no header, so every line is a
// colour line; for i = 37 the line is "37,3,225,RGB-Farbe\r\n" (259 % 256 = 3, 481 % 256 = 225).
std::string farbzeilen(std::int64_t anzahl) {
    std::string bytes;
    // The longest possible line, "255,255,255,RGB-Farbe\r\n", has 23 bytes, so 24 per line keeps
    // the string from growing during the loop.
    bytes.reserve(static_cast<std::size_t>(anzahl) * 24);
    for (std::int64_t i = 0; i < anzahl; ++i) {
        bytes += std::to_string(i % 256) + ',' + std::to_string(i * 7 % 256) + ',' +
                 std::to_string(i * 13 % 256) + ",RGB-Farbe\r\n";
    }
    return bytes;
}

// The yardstick: every line as a std::string_view, nothing else.
std::size_t zeilenZerlegen(std::string_view bytes) {
    std::size_t zeilen = 0;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // A missing LF makes the rest of the bytes the last line; a final "\n" sets pos to size(),
        // so no empty line is counted after it.
        const void* lf = std::memchr(bytes.data() + pos, '\n', bytes.size() - pos);
        const std::size_t ende =
            lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - bytes.data()) : bytes.size();
        std::string_view zeile = bytes.substr(pos, ende - pos);
        // Strips the CR of a CRLF ending, so for farbzeilen(n) the count is exactly n.
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.remove_suffix(1);
        benchmark::DoNotOptimize(zeile);
        ++zeilen;
        pos = ende + 1;
    }
    return zeilen;
}

void Zeilenzerlegen(benchmark::State& state) {
    const std::string bytes = farbzeilen(state.range(0));
    double zeit = 0;
    for (auto _ : state) {
        const auto start = Uhr::now();
        benchmark::DoNotOptimize(zeilenZerlegen(bytes));
        zeit += ns(Uhr::now() - start);
    }
    imVerhaeltnis(state, zeit);
}
BENCHMARK(Zeilenzerlegen)->Arg(100000)->Arg(1000000)->Repetitions(5)->ReportAggregatesOnly(true);

void MerkdateiLesen(benchmark::State& state) {
    const std::string bytes = farbzeilen(state.range(0));
    double lesen = 0;
    double zerlegen = 0;
    for (auto _ : state) {
        // The copy is made before the clock starts, so merkdateiLesen can take its own buffer by
        // move without the copy being timed.
        std::string kopie = bytes;
        auto start = Uhr::now();
        benchmark::DoNotOptimize(zeilenZerlegen(bytes));
        zerlegen += ns(Uhr::now() - start);

        start = Uhr::now();
        Merkdatei d = merkdateiLesen(std::move(kopie));
        lesen += ns(Uhr::now() - start);
        // farbzeilen writes no header, so the field count must equal the line count.
        if (d.felder.size() != static_cast<std::size_t>(state.range(0)))
            state.SkipWithError("not every colour line became a field");
        benchmark::DoNotOptimize(d);
    }
    imVerhaeltnis(state, lesen);
    // How many times longer reading takes than only splitting the same bytes into lines.
    state.counters["x_zerlegen"] = lesen / zerlegen;
}
BENCHMARK(MerkdateiLesen)->Arg(100000)->Arg(1000000)->Repetitions(5)->ReportAggregatesOnly(true);

// "Speichern" with every second field removed and ten new lines.
void MerkdateiSpeichern(benchmark::State& state) {
    const Merkdatei d = merkdateiLesen(farbzeilen(state.range(0)));
    // Keeps the fields at even indices, so 500,000 of 1,000,000 fields remain.
    std::vector<bool> behalten(d.felder.size());
    for (std::size_t i = 0; i < behalten.size(); i += 2)
        behalten[i] = true;
    const std::vector<std::string> dazu(10, "1,2,3,RGB-Farbe");
    // The header bytes are made once, outside the timing.
    const std::string kopf = merkzeileBytes(merkKopfzeile(7, 13, 12, 2026, 7, 5, 9));
    double speichern = 0;
    double zerlegen = 0;
    for (auto _ : state) {
        auto start = Uhr::now();
        benchmark::DoNotOptimize(zeilenZerlegen(d.bytes));
        zerlegen += ns(Uhr::now() - start);

        start = Uhr::now();
        std::string inhalt = merkSpeicherInhalt(d, behalten, kopf, dazu);
        speichern += ns(Uhr::now() - start);
        benchmark::DoNotOptimize(inhalt);
    }
    imVerhaeltnis(state, speichern);
    // How many times longer saving takes than splitting the read bytes.
    state.counters["x_zerlegen"] = speichern / zerlegen;
}
BENCHMARK(MerkdateiSpeichern)->Arg(1000000)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace tintora::bench
