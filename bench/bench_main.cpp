/*
 * Measures the baseline once, after Qt and the benchmark library start and before any benchmark
 * runs, keeps it for grundlinieNs and records it in the run's context.
 */
#include "grundlinie.h"

#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <vector>

namespace tintora::bench {

namespace {
double gemessen = 0;
}

double grundlinieNs() {
    return gemessen;
}

namespace {
double grundlinieMessen() {
    QLineEdit feld;
    std::vector<double> laeufe;
    for (int lauf = 0; lauf < 15; ++lauf) {
        const auto start = Uhr::now();
        for (int i = 0; i < 2000; ++i)
            feld.setText(i % 2 ? QStringLiteral("128") : QStringLiteral("64"));
        laeufe.push_back(ns(Uhr::now() - start) / 2000.0);
    }
    // Median of the 15 runs: nth_element puts the middle value at index 7.
    std::nth_element(laeufe.begin(), laeufe.begin() + 7, laeufe.end());
    return laeufe[7];
}
} // namespace

} // namespace tintora::bench

int main(int argc, char** argv) {
    // Defaults to the offscreen platform so the run needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Must come before RunSpecifiedBenchmarks, since imVerhaeltnis divides by grundlinieNs.
    tintora::bench::gemessen = tintora::bench::grundlinieMessen();
    benchmark::AddCustomContext("grundlinie_ns", std::to_string(tintora::bench::gemessen));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
