// The picture pots on the real offscreen window: showing a 24-megapixel photo large against decoding it
// alone, a pipette click, and a start with twenty pots holding such photos (time until the last pot shows its
// picture, and the memory the pots keep).
#include "grundlinie.h"
#include "pictures/bildtoepfe.h"
#include "support/fake_platform.h"
#include "window/form1.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

namespace tintora::bench {
namespace {

// A 6000 x 4000 JPEG with gradients and a little structure, written once per run.
const QString& fotoPfad() {
    static QTemporaryDir ordner;
    static const QString pfad = [] {
        const QString p = ordner.filePath(QStringLiteral("foto 24 MP.jpg"));
        QImage bild(6000, 4000, QImage::Format_RGB32);
        for (int y = 0; y < bild.height(); ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
            for (int x = 0; x < bild.width(); ++x)
                zeile[x] = qRgb((x / 24) & 0xFF, (y / 16) & 0xFF, ((x ^ y) >> 3) & 0xFF);
        }
        bild.save(p, "JPEG", 85);
        return p;
    }();
    return pfad;
}

long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith("VmRSS:"))
            return zeile.mid(6).trimmed().split(' ').front().toLong();
    return 0;
}

struct Fenster {
    test::FakePlatform platform;
    std::unique_ptr<Form1> form;
    explicit Fenster(int fotos) {
        platform.einstellungen[QStringLiteral("AnzahlBilder")] = QStringLiteral("20");
        for (int n = 0; n < fotos; ++n)
            platform.einstellungen[QStringLiteral("Bild%1").arg(n)] = fotoPfad();
        form = std::make_unique<Form1>(platform);
    }
    // Start-up as the program runs it; true once every pot shows its picture.
    bool starten() {
        form->laden();
        form->show();
        return QTest::qWaitFor([this] { return !form->bildtoepfe().bilderAusstehend(); }, 60000);
    }
};

// Show a pot's 24-megapixel photo large (read the whole file, stretch it over the view) against reading the
// same file alone with QImageReader, alternately in the same iterations.
void GrossZeigen24MP(benchmark::State& state) {
    Fenster f(1);
    if (!f.starten()) {
        state.SkipWithError("the pots did not load");
        return;
    }
    f.form->platz().setzeFensterBreite(12200);
    QCoreApplication::processEvents();
    double zeigen = 0, lesen = 0;
    for (auto _ : state) {
        auto start = Uhr::now();
        QImageReader leser(fotoPfad());
        benchmark::DoNotOptimize(leser.read());
        lesen += ns(Uhr::now() - start);
        start = Uhr::now();
        f.form->bildtoepfe().Bild_MouseUp(0, Qt::LeftButton);
        // The view makes its stretched drawing when it is painted next.
        benchmark::DoNotOptimize(f.form->s().Picture2->zeichnung().constBits());
        zeigen += ns(Uhr::now() - start);
    }
    imVerhaeltnis(state, zeigen);
    state.counters["us_nur_lesen"] = lesen / static_cast<double>(state.iterations()) / 1000.0;
    state.counters["x_nur_lesen"] = zeigen / lesen;
}
BENCHMARK(GrossZeigen24MP)->Iterations(3)->Repetitions(3)->Unit(benchmark::kMillisecond);

// A left click on the view: from the mouse release to every display of the editor updated.
void Pipette(benchmark::State& state) {
    Fenster f(0);
    f.starten();
    f.form->platz().setzeFensterBreite(12200);
    QCoreApplication::processEvents();
    Bildbox* ansicht = f.form->s().Picture2;
    double zeit = 0;
    int i = 0;
    for (auto _ : state) {
        const QPoint p(20 + (i * 37) % (ansicht->width() - 40), 60 + (i * 53) % (ansicht->height() - 80));
        ++i;
        QTest::mousePress(ansicht, Qt::LeftButton, {}, p);
        const auto start = Uhr::now();
        QTest::mouseRelease(ansicht, Qt::LeftButton, {}, p);
        zeit += ns(Uhr::now() - start);
    }
    imVerhaeltnis(state, zeit);
}
BENCHMARK(Pipette)->Repetitions(5)->ReportAggregatesOnly(true);

// A start with twenty pots holding 24-megapixel photos: until the last pot shows its picture, and the memory
// the pots added.
void Start20Fotos(benchmark::State& state) {
    fotoPfad();
    double zeit = 0;
    long zuwachs = 0;
    for (auto _ : state) {
        const long vorher = residentKb();
        const auto start = Uhr::now();
        {
            Fenster f(20);
            if (!f.starten()) {
                state.SkipWithError("the pots did not load");
                return;
            }
            zeit += ns(Uhr::now() - start);
            zuwachs = std::max(zuwachs, residentKb() - vorher);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    imVerhaeltnis(state, zeit);
    state.counters["MB_zuwachs"] = static_cast<double>(zuwachs) / 1024.0;
}
BENCHMARK(Start20Fotos)->Iterations(2)->Repetitions(2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tintora::bench
