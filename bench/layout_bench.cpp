// The window layout on the real offscreen window with 20 colour pots and 20 picture pots, one step of the
// panel slide, and the picture view's redraw that the layout leaves out while a slide runs.
#include "grundlinie.h"
#include "support/fake_platform.h"
#include "widgets/bildbox.h"
#include "window/fensterlayout_anwenden.h"
#include "window/form1.h"
#include "window/seitenfeld.h"

#include <memory>

namespace tintora::bench {
namespace {

constexpr int Toepfe = 20;

struct BreitesFenster {
    test::FakePlatform platform;
    std::unique_ptr<Form1> form;
    Form1Steuerelemente* s = nullptr;
    BreitesFenster() {
        platform.einstellungen[QStringLiteral("AnzahlFarben")] = QString::number(Toepfe);
        platform.einstellungen[QStringLiteral("AnzahlBilder")] = QString::number(Toepfe);
        form = std::make_unique<Form1>(platform);
        form->laden();
        form->show();
        form->startNachholen(); // the pots and menu entries the first paint would make
        s = &form->s();
        form->platz().setzeFensterBreite(12200);
        form->platz().setzeFensterHoehe(9000);
        // A running slide: the layout leaves the picture view alone, as it does during every slide step.
        s->Timer1->start();
    }
    ~BreitesFenster() { s->Timer1->stop(); }
};

// The layout of a window whose height changes on every run, so that every row really moves.
void Layout(benchmark::State& state) {
    BreitesFenster f;
    double zeit = 0;
    int i = 0;
    for (auto _ : state) {
        const float hoehe = i++ % 2 ? 9000 : 9600;
        f.form->platz().setzeFensterHoehe(hoehe); // outside the timing: this runs the layout itself
        const auto start = Uhr::now();
        f.form->layoutsteuerung().Form_Resize();
        zeit += ns(Uhr::now() - start);
    }
    imVerhaeltnis(state, zeit);
}
BENCHMARK(Layout)->Repetitions(9)->ReportAggregatesOnly(true);

// A whole step of the slide: the input probe, the new window width and the layout it fires.
void Schiebeschritt(benchmark::State& state) {
    BreitesFenster f;
    auto* feld = &f.form->seitenfeld();
    f.form->platz().setzeFensterBreite(8100);
    double zeit = 0;
    int i = 0;
    for (auto _ : state) {
        setzeTag(f.s->Timer1, i++ % 2 ? QStringLiteral("+") : QStringLiteral("-"));
        const auto start = Uhr::now();
        feld->Timer1_Timer();
        zeit += ns(Uhr::now() - start);
    }
    imVerhaeltnis(state, zeit);
}
BENCHMARK(Schiebeschritt)->Repetitions(9)->ReportAggregatesOnly(true);

// The picture stretched over the whole view of the wide window (once at the end of a slide out), with the
// drawing made as its paint or the pipette then asks for it.
void BildEinpassen(benchmark::State& state) {
    BreitesFenster f;
    double zeit = 0;
    for (auto _ : state) {
        const auto start = Uhr::now();
        f.form->layoutsteuerung().BildEinpassen();
        benchmark::DoNotOptimize(f.s->Picture2->zeichnung().constBits());
        zeit += ns(Uhr::now() - start);
    }
    imVerhaeltnis(state, zeit);
}
BENCHMARK(BildEinpassen)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
} // namespace tintora::bench
