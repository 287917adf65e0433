/*
 * Runs a piece of work once, just after a widget's first paint. A helper object, a child of the
 * widget, watches its events; at the first Paint it detaches, queues the work on the event loop
 * under the context object, and deletes itself.
 */
#include "widgets/nach_zeichnung.h"

#include "widgets/schritt.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tintora {

namespace {

class ErsteZeichnung : public QObject {
public:
    ErsteZeichnung(QWidget* w, QObject* kontext, std::function<void()> arbeit)
        : QObject(w), kontext_(kontext), arbeit_(std::move(arbeit)) {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            // Removing the filter first keeps a second paint before deleteLater takes effect from
            // queuing the already moved-out work again.
            o->removeEventFilter(this);
            // After this paint, not inside it.
            if (kontext_)
                QTimer::singleShot(0, kontext_.data(), [arbeit = std::move(arbeit_)] { schritt(arbeit); });
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QObject> kontext_;
    std::function<void()> arbeit_;
};

} // namespace

void nachErsterZeichnung(QWidget* w, QObject* kontext, std::function<void()> arbeit) {
    if (w && kontext)
        new ErsteZeichnung(w, kontext, std::move(arbeit));
}

} // namespace tintora
