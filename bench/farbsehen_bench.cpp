// The memo palette of 100,000 colours painted with a simulated colour vision against the same palette painted
// as it is, alternately in the same iterations. x_ohne: a repaint with the simulation in times a paint
// without (goal: below 1.2); the palette keeps the simulated colours of the fields it painted. x_erstes: the
// first paint after the view was switched, which simulates every field once. Two sizes: fields of about 2.5
// pixels (painted pixel by pixel) and of about 4 x 4 pixels (filled, with border and caption); every field
// gets pixels in both. A second benchmark measures one colour through the simulation against the direct
// double computation.
#include "colour/farbsehen.h"
#include "grundlinie.h"
#include "widgets/anzeigefilter.h"
#include "widgets/bezeichnung.h"
#include "widgets/eigenschaften.h"
#include "widgets/farbfelder.h"
#include "widgets/qt_text.h"
#include "window/farbgitter.h"

#include <QImage>
#include <memory>
#include <vector>

namespace tintora::bench {
namespace {

std::vector<Farbfelder::Feld> felder(std::size_t anzahl) {
    std::vector<Farbfelder::Feld> v(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i)
        v[i].farbe = static_cast<Farbzahl>((i * 2654435761u) & 0xFFFFFFu);
    return v;
}

// state.range(0), state.range(1): the painted size in pixels; state.range(2): the view (Sehweise as a
// number).
void FarbsehenMerkpalette(benchmark::State& state) {
    constexpr std::size_t Anzahl = 100000;
    const int breite = static_cast<int>(state.range(0));
    const int hoehe = static_cast<int>(state.range(1));
    const auto weise = static_cast<Sehweise>(state.range(2));

    Bezeichnung vorlage;
    vorlage.setzeRahmen(true);
    vorlage.setFont(schrift(QStringLiteral("MS Sans Serif"), 8));
    auto filter = std::make_shared<Anzeigefilter>();
    filter->setze([weise](QRgb c) {
        const Anteile a = simuliert({qRed(c), qGreen(c), qBlue(c)}, weise);
        return qRgb(a.rot, a.gruen, a.blau);
    });
    Farbfelder aus;
    Farbfelder an;
    for (Farbfelder* w : {&aus, &an}) {
        w->setzeVorlage(&vorlage);
        w->resize(breite, hoehe);
        w->setzeBeschriftung([](std::size_t i) { return qDezimal(static_cast<long long>(i)); });
        w->setzeFelder(felder(Anzahl));
        w->anordnen(farbgitter(Anzahl, static_cast<float>(breite) * TwipsProPixel,
                               static_cast<float>(hoehe) * TwipsProPixel));
    }
    an.setzeAnzeigefilter(filter);
    if (an.feldRechteck(Anzahl).isEmpty()) {
        state.SkipWithError("not every field is drawn at this size");
        return;
    }
    QImage ziel(breite, hoehe, QImage::Format_ARGB32_Premultiplied);

    const auto malen = [&ziel](Farbfelder& w) {
        const auto start = Uhr::now();
        w.render(&ziel, QPoint(), QRegion(), QWidget::RenderFlags());
        benchmark::DoNotOptimize(ziel.constBits());
        return ns(Uhr::now() - start);
    };
    double zeitAus = 0, zeitAn = 0, zeitErstes = 0;
    for (auto _ : state) {
        zeitAus += malen(aus);
        an.setzeAnzeigefilter(filter); // as when the view is switched: every field is simulated anew
        zeitErstes += malen(an);
        zeitAn += malen(an);
    }
    const auto n = static_cast<double>(state.iterations());
    imVerhaeltnis(state, zeitAn);
    state.counters["us_ohne"] = zeitAus / n / 1000.0;
    state.counters["us_erstes"] = zeitErstes / n / 1000.0;
    state.counters["x_ohne"] = zeitAn / zeitAus;
    state.counters["x_erstes"] = zeitErstes / zeitAus;
}
BENCHMARK(FarbsehenMerkpalette)
    ->ArgNames({"breite", "hoehe", "sehweise"})
    ->Args({640, 400, static_cast<int>(Sehweise::Deuteranopie)})
    ->Args({1400, 1200, static_cast<int>(Sehweise::Deuteranopie)})
    ->Args({1400, 1200, static_cast<int>(Sehweise::Graustufen)})
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// One colour through the tables against the direct computation (std::pow per component), over changing
// colours.
void FarbsehenEineFarbe(benchmark::State& state) {
    const bool genau = state.range(0) != 0;
    unsigned i = 0;
    double zeit = 0;
    for (auto _ : state) {
        const auto start = Uhr::now();
        for (int n = 0; n < 1000; ++n) {
            const unsigned z = (++i * 2654435761u) & 0xFFFFFFu;
            const Anteile a{static_cast<int>(z & 0xFF), static_cast<int>((z >> 8) & 0xFF),
                            static_cast<int>(z >> 16)};
            benchmark::DoNotOptimize(genau ? simuliertGenau(a, Sehweise::Protanopie)
                                           : simuliert(a, Sehweise::Protanopie));
        }
        zeit += ns(Uhr::now() - start);
    }
    imVerhaeltnis(state, zeit);
    state.counters["ns_je_farbe"] = zeit / static_cast<double>(state.iterations()) / 1000.0;
}
BENCHMARK(FarbsehenEineFarbe)->ArgNames({"genau"})->Arg(0)->Arg(1);

} // namespace
} // namespace tintora::bench
