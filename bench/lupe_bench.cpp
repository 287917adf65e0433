// The screen loupe on a real X display (run under Xvfb with -screen 0 1920x1080x24, QT_QPA_PLATFORM=xcb; on
// any other platform the benchmarks are skipped):
// - LupeOeffnen: from the menu's click to the loupe drawn over the frozen screen: the screens grabbed, the
//   windows shown and painted with the loupe. Counter x_leeres_vollbild: against a bare frameless window over
//   the whole screen, shown and painted once, measured side by side in each step.
// - LupeFolgt: one move of the pointer, the loupe drawn at its new place and sent to the X server.
#include "grundlinie.h"
#include "pictures/bildschirmlupe.h"
#include "pictures/lupenfenster.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace tintora::bench {
namespace {

bool aufX11(benchmark::State& state) {
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return true;
    state.SkipWithError("needs an X display (QT_QPA_PLATFORM=xcb)");
    return false;
}

// Handles events until `fertig` holds (at most two seconds).
template <typename Bedingung> void bis(Bedingung fertig) {
    QElapsedTimer uhr;
    uhr.start();
    while (!fertig() && uhr.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// Handles events for a moment between two measurements, so that the X server has dealt with the last window.
void ruhen() {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 50)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

class LeeresVollbild : public QWidget {
public:
    LeeresVollbild() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint) {
        setGeometry(QGuiApplication::primaryScreen()->geometry());
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    bool gemalt = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::darkGray);
        gemalt = true;
    }
};

void LupeOeffnen(benchmark::State& state) {
    if (!aufX11(state))
        return;
    double lupe = 0;
    double leer = 0;
    for (auto _ : state) {
        auto start = Uhr::now();
        {
            LeeresVollbild fenster;
            fenster.show();
            bis([&] { return fenster.gemalt; });
            leer += ns(Uhr::now() - start);
        }
        ruhen();
        start = Uhr::now();
        {
            Bildschirmlupe l(schirmeAufnehmen());
            l.zeigen();
            bis([&] {
                for (const auto& f : l.fenster())
                    if (!f->gezeichnet())
                        return false;
                return true;
            });
            lupe += ns(Uhr::now() - start);
            l.abbrechen();
        }
        ruhen();
    }
    imVerhaeltnis(state, lupe);
    state.counters["x_leeres_vollbild"] = lupe / leer;
    const QSize groesse = QGuiApplication::primaryScreen()->geometry().size();
    state.SetLabel(QStringLiteral("%1 x %2").arg(groesse.width()).arg(groesse.height()).toStdString());
}
BENCHMARK(LupeOeffnen)->Iterations(10)->Unit(benchmark::kMillisecond);

void LupeFolgt(benchmark::State& state) {
    if (!aufX11(state))
        return;
    Bildschirmlupe l(schirmeAufnehmen());
    l.zeigen();
    bis([&] { return l.fenster().front()->gezeichnet(); });
    const QRect g = QGuiApplication::primaryScreen()->geometry();
    int schritt = 0;
    double zeit = 0;
    for (auto _ : state) {
        // Across the screen in steps of 7 pixels, the loupe flipping at the edges now and then.
        const QPointF ort(g.x() + (schritt * 7) % g.width(), g.y() + (schritt * 5) % g.height());
        ++schritt;
        const auto start = Uhr::now();
        l.zeigerBei(ort);
        QCoreApplication::processEvents(); // the paint and the flush to the X server
        zeit += ns(Uhr::now() - start);
    }
    imVerhaeltnis(state, zeit);
    l.abbrechen();
}
BENCHMARK(LupeFolgt)->Iterations(500)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tintora::bench
