#pragma once
// Timings on shared machines are compared with a baseline measured in the same run: the cost of setting
// the text of one line edit. Each benchmark reports its time per iteration and that time in baselines.
#include <benchmark/benchmark.h>
#include <chrono>

namespace tintora::bench {

// Nanoseconds of one baseline step, measured once at start.
double grundlinieNs();

// Call after the benchmark loop with the nanoseconds spent inside it.
inline void imVerhaeltnis(benchmark::State& state, double nanosekunden) {
    const double jeSchritt = nanosekunden / static_cast<double>(state.iterations());
    state.counters["us"] = jeSchritt / 1000.0;
    state.counters["x_grundlinie"] = jeSchritt / grundlinieNs();
}

using Uhr = std::chrono::steady_clock;
inline double ns(Uhr::duration d) {
    return std::chrono::duration<double, std::nano>(d).count();
}

} // namespace tintora::bench
