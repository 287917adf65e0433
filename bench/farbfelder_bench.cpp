// The painted grid of colour fields: new fields, their grid and one full paint into a 292 x 262 image, for
// the gradient chooser's 512 fields and memo palettes of 1,000, 100,000 and 1,000,000 fields. Besides the
// common baseline, each step is compared with filling an image of the same size, measured alternately in the
// same iterations (x_fuellen).
#include "grundlinie.h"
#include "widgets/bezeichnung.h"
#include "widgets/eigenschaften.h"
#include "widgets/farbfelder.h"
#include "widgets/qt_text.h"
#include "window/farbgitter.h"

#include <QImage>
#include <vector>

namespace tintora::bench {
namespace {

constexpr int Breite = 292;
constexpr int Hoehe = 262;

std::vector<Farbfelder::Feld> felder(std::size_t anzahl) {
    std::vector<Farbfelder::Feld> v(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i)
        v[i].farbe = static_cast<Farbzahl>((i * 2654435761u) & 0xFFFFFFu);
    return v;
}

// state.range(0): the number of fields; state.range(1): 1 when the fields carry their number as caption (the
// memo palette), 0 for none (the gradient chooser).
void FarbfelderZeigen(benchmark::State& state) {
    const auto anzahl = static_cast<std::size_t>(state.range(0));
    // The memo palette's template: a label with a single border and the system font at 16 points.
    Bezeichnung vorlage;
    vorlage.setzeRahmen(true);
    vorlage.setFont(schrift(QStringLiteral("MS Sans Serif"), 16));
    Farbfelder w;
    w.setzeVorlage(&vorlage);
    w.resize(Breite, Hoehe);
    if (state.range(1) != 0)
        w.setzeBeschriftung([](std::size_t i) { return qDezimal(static_cast<long long>(i)); });
    const std::vector<Farbfelder::Feld> vorrat = felder(anzahl);
    QImage ziel(Breite, Hoehe, QImage::Format_ARGB32_Premultiplied);
    QImage grundlinie(Breite, Hoehe, QImage::Format_ARGB32_Premultiplied);

    double zeit = 0, fuellen = 0;
    unsigned farbe = 0;
    for (auto _ : state) {
        std::vector<Farbfelder::Feld> neu = vorrat; // the controller's work, not measured
        auto start = Uhr::now();
        grundlinie.fill(QColor::fromRgb(++farbe & 0xFFFFFFu));
        benchmark::DoNotOptimize(grundlinie.constBits());
        fuellen += ns(Uhr::now() - start);

        start = Uhr::now();
        w.setzeFelder(std::move(neu));
        w.anordnen(farbgitter(anzahl, Breite * TwipsProPixel, Hoehe * TwipsProPixel));
        w.render(&ziel, QPoint(), QRegion(), QWidget::RenderFlags());
        benchmark::DoNotOptimize(ziel.constBits());
        zeit += ns(Uhr::now() - start);
    }
    imVerhaeltnis(state, zeit);
    state.counters["us_fuellen"] = fuellen / static_cast<double>(state.iterations()) / 1000.0;
    state.counters["x_fuellen"] = zeit / fuellen;
}
BENCHMARK(FarbfelderZeigen)
    ->ArgNames({"felder", "beschriftet"})
    ->Args({512, 0})
    ->Args({1000, 1})
    ->Args({100000, 1})
    ->Args({1000000, 1})
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace tintora::bench
