#include "widgets/nach_zeichnung.h"

#include "widgets/schritt.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace tintora {

namespace {

class ErsteZeichnung : public QObject {
public:
    ErsteZeichnung(QWidget* w, std::function<void()> arbeit) : QObject(w), arbeit_(std::move(arbeit)) {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            o->removeEventFilter(this);
            // After this paint, not inside it; the widget owns the timer's context.
            QTimer::singleShot(0, parent(), [arbeit = std::move(arbeit_)] { schritt(arbeit); });
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> arbeit_;
};

} // namespace

void nachErsterZeichnung(QWidget* w, std::function<void()> arbeit) {
    if (w)
        new ErsteZeichnung(w, std::move(arbeit));
}

} // namespace tintora
