// The colour editor on the real offscreen window: one apply step and single inputs with all displays.
#include "colour/farbeditor.h"
#include "grundlinie.h"
#include "support/fake_platform.h"
#include "window/form1.h"

#include <memory>

namespace tintora::bench {
namespace {

struct Fenster {
    test::FakePlatform platform;
    std::unique_ptr<Form1> form;
    Fenster() : form(std::make_unique<Form1>(platform)) {
        form->laden();
        form->show();
        form->startNachholen(); // the pots and menu entries the first paint would make
    }
};

void Schieber(benchmark::State& state) {
    Fenster f;
    auto& m = f.form->m();
    double zeit = 0;
    int i = 0;
    for (auto _ : state) {
        m.RotWert = static_cast<std::int16_t>(i % 256);
        m.GruenWert = static_cast<std::int16_t>((i * 7) % 256);
        ++i;
        const auto start = Uhr::now();
        f.form->farbeditor().Schieber();
        zeit += ns(Uhr::now() - start);
    }
    imVerhaeltnis(state, zeit);
}
BENCHMARK(Schieber)->Repetitions(9)->ReportAggregatesOnly(true);

// One input into `feld`, alternating between two texts so that every write is a change.
template <class Feld> void eingabe(benchmark::State& state, Feld feld, QString a, QString b) {
    Fenster f;
    QLineEdit* ziel = feld(f.form->s());
    double zeit = 0;
    int i = 0;
    for (auto _ : state) {
        const auto start = Uhr::now();
        ziel->setText(i++ % 2 ? a : b);
        zeit += ns(Uhr::now() - start);
    }
    imVerhaeltnis(state, zeit);
}

void EingabeKomponente(benchmark::State& state) {
    eingabe(
        state, [](Form1Steuerelemente& s) { return s.Text2; }, QStringLiteral("200"), QStringLiteral("17"));
}
void EingabeDezimal(benchmark::State& state) {
    eingabe(
        state, [](Form1Steuerelemente& s) { return s.Text8; }, QStringLiteral("1164519"),
        QStringLiteral("16711808"));
}
void EingabeHex(benchmark::State& state) {
    eingabe(
        state, [](Form1Steuerelemente& s) { return s.Text5; }, QStringLiteral("1F82FF"),
        QStringLiteral("#ff 80 00"));
}
BENCHMARK(EingabeKomponente)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(EingabeDezimal)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(EingabeHex)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
} // namespace tintora::bench
