// Work after the first paint: once, from the event loop, after the paint and not inside it.
#include "widgets/nach_zeichnung.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace tintora::test {
namespace {

// nachErsterZeichnung(widget, owner, work) runs work once, after the widget has painted and
// control is back in the event loop.
TEST(NachErsterZeichnung, EinmalNachDerErstenZeichnung) {
    QWidget w;
    w.resize(50, 50);
    int aufrufe = 0;
    nachErsterZeichnung(&w, &w, [&] { ++aufrufe; });
    // The widget is not shown yet, so turning the loop paints nothing and the work waits.
    QApplication::processEvents();
    EXPECT_EQ(aufrufe, 0) << "not before the widget is painted";

    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // repaint paints at once, inside this call; the count still being 0 shows the work is queued
    // for later rather than run in the paint.
    w.repaint();
    EXPECT_EQ(aufrufe, 0) << "not inside the paint";
    QApplication::processEvents();
    EXPECT_EQ(aufrufe, 1);

    // A second paint does not queue the work again.
    w.repaint();
    QApplication::processEvents();
    EXPECT_EQ(aufrufe, 1) << "only after the first paint";
}

TEST(NachErsterZeichnung, EinFehlerBleibtImSchritt) {
    QWidget w;
    w.resize(20, 20);
    bool danach = false;
    // The first piece throws; the second, registered after it on the same widget, must still run.
    nachErsterZeichnung(&w, &w, [] { throw std::runtime_error("kaputt"); });
    nachErsterZeichnung(&w, &w, [&] { danach = true; });
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.repaint();
    QApplication::processEvents();
    EXPECT_TRUE(danach) << "a failing piece of work does not stop the next one";
}

TEST(NachErsterZeichnung, VerschwindetMitDemWidgetOderSeinemBesitzer) {
    int aufrufe = 0;
    {
        auto w = std::make_unique<QWidget>();
        // The widget is destroyed before any paint, and its work goes with it.
        nachErsterZeichnung(w.get(), w.get(), [&] { ++aufrufe; });
    }
    QApplication::processEvents();
    EXPECT_EQ(aufrufe, 0);
    // With a null widget and owner nothing is queued and nothing runs at once.
    nachErsterZeichnung(nullptr, nullptr, [&] { ++aufrufe; });
    EXPECT_EQ(aufrufe, 0);

    // The one whose work it is goes before the paint: nothing runs.
    QWidget w;
    w.resize(20, 20);
    auto besitzer = std::make_unique<QObject>();
    nachErsterZeichnung(&w, besitzer.get(), [&] { ++aufrufe; });
    // The owner is gone before the first paint, so the later paint runs nothing.
    besitzer.reset();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.repaint();
    QApplication::processEvents();
    EXPECT_EQ(aufrufe, 0);
}

} // namespace
} // namespace tintora::test
