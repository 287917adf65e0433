// The colour pots and the clipboard on the real offscreen window: a new number of pots (remove, load from the
// store with the pictures, lay out), the web-safe conversion of 20 pots, and pasting a 10 MB text.
#include "grundlinie.h"
#include "support/fake_platform.h"
#include "window/form1.h"
#include "window/zwischenablage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <memory>

namespace tintora::bench {
namespace {

struct Fenster {
    test::FakePlatform platform;
    std::unique_ptr<Form1> form;
    Form1Steuerelemente* s = nullptr;
    explicit Fenster(int toepfe) {
        platform.einstellungen[QStringLiteral("AnzahlFarben")] = QString::number(toepfe);
        platform.einstellungen[QStringLiteral("AnzahlBilder")] = QString::number(toepfe);
        form = std::make_unique<Form1>(platform);
        form->laden();
        form->show();
        form->startNachholen(); // the pots and menu entries the first paint would make
        form->platz().setzeFensterBreite(12200);
        s = &form->s();
    }
};

// "Anzahl Farbtöpfe..." answered with 20 and 10 in turn.
void AnzahlFarbtoepfe(benchmark::State& state) {
    Fenster f(10);
    double zeit = 0;
    int i = 0;
    for (auto _ : state) {
        f.platform.eingabeAntworten.push_back(i++ % 2 ? QStringLiteral("10") : QStringLiteral("20"));
        const auto start = Uhr::now();
        f.s->mnuAnzahlFarbtöpfe->trigger();
        zeit += ns(Uhr::now() - start);
    }
    imVerhaeltnis(state, zeit);
}
BENCHMARK(AnzahlFarbtoepfe)->Repetitions(9)->ReportAggregatesOnly(true);

// The web-safe conversion of 20 pots, each giving way to waiting input first.
void Internetfarben(benchmark::State& state) {
    Fenster f(20);
    double zeit = 0;
    for (auto _ : state) {
        f.s->Topf.fuerAlle([](Bildbox* t, int n) { t->setzeHintergrund(0x123456 * (n + 1) & 0xFFFFFF); });
        const auto start = Uhr::now();
        f.s->mnuInternetfarben->trigger();
        zeit += ns(Uhr::now() - start);
    }
    imVerhaeltnis(state, zeit);
}
BENCHMARK(Internetfarben)->Repetitions(9)->ReportAggregatesOnly(true);

// Pasting 10 MB of text into the hexadecimal input: emptying the input, taking the text over and decoding it.
void Einfuegen10MB(benchmark::State& state) {
    Fenster f(10);
    auto* ablage = &f.form->zwischenablage();
    QGuiApplication::clipboard()->setText(QStringLiteral("#1F82FF ") +
                                          QString(10 * 1024 * 1024, QLatin1Char('x')));
    double zeit = 0;
    for (auto _ : state) {
        const auto start = Uhr::now();
        ablage->hexEinfuegen(false);
        zeit += ns(Uhr::now() - start);
    }
    imVerhaeltnis(state, zeit);
}
BENCHMARK(Einfuegen10MB)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace tintora::bench
