// The memo palette on the real offscreen window: opening it from a file of 100,000 or 1,000,000 colour lines
// (read, fields made, grid laid out, first paint) against reading the same file line by line in the same
// iterations, and the gradient chooser's 512 fields from the click to the laid-out grid.
#include "collections/merkfarben.h"
#include "colour/farbvorgaben.h"
#include "grundlinie.h"
#include "support/fake_platform.h"
#include "window/form1.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace tintora::bench {
namespace {

// A memo file of `zeilen` colour lines with its header, written once per size and run.
QString merkdatei(int zeilen) {
    static QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Farben-%1.txt").arg(zeilen));
    if (QFile::exists(pfad))
        return pfad;
    QByteArray bytes = "Tintora So 13.12.2026 07:05:09  Der Inhalt dieser Datei kann ge\xe4ndert werden.\r\n";
    bytes.reserve(zeilen * 22);
    for (int i = 0; i < zeilen; ++i) {
        bytes += QByteArray::number(i % 256) + ',' + QByteArray::number((i / 256) % 256) + ',' +
                 QByteArray::number((i * 7) % 256) + ",RGB-Farbe\r\n";
    }
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return pfad;
}

long kb(const char* feld) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith(feld))
            return zeile.mid(static_cast<int>(qstrlen(feld))).trimmed().split(' ').front().toLong();
    return 0;
}

// Starts the process's peak memory (VmHWM) afresh, so that it shows this benchmark's peak and not that of the
// benchmarks before it (Linux: writing 5 to clear_refs resets it).
void spitzeZuruecksetzen() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

struct Fenster {
    test::FakePlatform platform;
    std::unique_ptr<Form1> form;
    Fenster() {
        form = std::make_unique<Form1>(platform);
        form->laden();
        form->show();
        form->startNachholen(); // the pots and menu entries the first paint would make
        QCoreApplication::processEvents();
    }
};

void PaletteOeffnen(benchmark::State& state) {
    const int zeilen = static_cast<int>(state.range(0));
    const QString pfad = merkdatei(zeilen);
    spitzeZuruecksetzen();
    Fenster f;
    f.form->m().MerkDateiPfad = pfad;
    double oeffnen = 0, lesen = 0;
    for (auto _ : state) {
        auto start = Uhr::now();
        {
            QFile datei(pfad);
            datei.open(QIODevice::ReadOnly);
            long n = 0;
            while (!datei.atEnd())
                n += datei.readLine().size();
            benchmark::DoNotOptimize(n);
        }
        lesen += ns(Uhr::now() - start);

        start = Uhr::now();
        f.form->merkfarben().mnuMFarben_Click();
        f.form->s().MFarbe->repaint();
        oeffnen += ns(Uhr::now() - start);
        if (f.form->s().MFarbe->anzahl() != static_cast<std::size_t>(zeilen)) {
            state.SkipWithError("not every line became a field");
            return;
        }
    }
    imVerhaeltnis(state, oeffnen);
    state.counters["x_zeilenweise_lesen"] = oeffnen / lesen;
    state.counters["ms"] = oeffnen / static_cast<double>(state.iterations()) / 1e6;
    state.counters["spitze_MB"] = static_cast<double>(kb("VmHWM:")) / 1024.0;
}
BENCHMARK(PaletteOeffnen)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The gradient under red: from the click to the 512 fields laid out in their grid, and then their first
// paint.
void Farbverlauf(benchmark::State& state) {
    Fenster f;
    double zeit = 0, malen = 0;
    for (auto _ : state) {
        auto start = Uhr::now();
        f.form->farbvorgaben().W1_Click(1);
        zeit += ns(Uhr::now() - start);
        start = Uhr::now();
        f.form->s().MFarbe->repaint();
        malen += ns(Uhr::now() - start);
    }
    imVerhaeltnis(state, zeit);
    state.counters["ms"] = zeit / static_cast<double>(state.iterations()) / 1e6;
    state.counters["ms_malen"] = malen / static_cast<double>(state.iterations()) / 1e6;
}
BENCHMARK(Farbverlauf)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
} // namespace tintora::bench
