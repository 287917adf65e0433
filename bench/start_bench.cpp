// Program start to the first laid-out window, in one process: create, load, show, lay out.
#include "grundlinie.h"
#include "support/fake_platform.h"
#include "window/form1.h"

#include <QApplication>
#include <QEvent>

namespace tintora::bench {
namespace {

void Start(benchmark::State& state) {
    double zeit = 0;
    for (auto _ : state) {
        test::FakePlatform platform;
        const auto start = Uhr::now();
        {
            Form1 form(platform);
            form.laden();
            form.show();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::Resize);
            zeit += ns(Uhr::now() - start);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    imVerhaeltnis(state, zeit);
}
BENCHMARK(Start)->Iterations(20)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tintora::bench
