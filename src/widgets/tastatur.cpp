#include "widgets/tastatur.h"

#include "widgets/maus_ereignisse.h"
#include "window/twips.h"

#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace tintora {

Qt::MouseButton tasteAlsKnopf(const QEvent* e) {
    if (e->type() != QEvent::KeyPress)
        return Qt::NoButton;
    const auto* k = static_cast<const QKeyEvent*>(e);
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return Qt::LeftButton;
    case Qt::Key_Menu:
        return Qt::RightButton;
    case Qt::Key_F10:
        return k->modifiers() & Qt::ShiftModifier ? Qt::RightButton : Qt::NoButton;
    default:
        return Qt::NoButton;
    }
}

QPointF tastenpunkt(const QWidget* w) {
    QPoint p = w->mapFromGlobal(QCursor::pos());
    if (!w->rect().contains(p))
        p = w->rect().center();
    return QPointF(p) * TwipsProPixel;
}

namespace {

constexpr char TastenName[] = "tasten";

// Turns the keys that stand for a mouse button into that button's events on the control.
class Tastenknopf : public QObject {
public:
    explicit Tastenknopf(QWidget* ziel) : QObject(ziel) {
        setObjectName(QLatin1String(TastenName));
        ziel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w != parent())
            return false;
        const Qt::MouseButton knopf = tasteAlsKnopf(e);
        if (knopf == Qt::NoButton)
            return false;
        // The key's repeat while it is held down is swallowed, as a button takes one press.
        if (static_cast<const QKeyEvent*>(e)->isAutoRepeat())
            return true;
        // A handler may hide the control (the mouse's click still comes then) or even unload it.
        const QPointer<MausEreignisse> m = maus(w);
        const QPointF punkt = tastenpunkt(w);
        Q_EMIT m->runter(knopf, punkt);
        if (m)
            Q_EMIT m->hoch(knopf, punkt);
        if (m && knopf == Qt::LeftButton)
            Q_EMIT m->klick();
        return true;
    }
};

} // namespace

void tastbar(QWidget* w) {
    if (!w)
        return;
    w->setFocusPolicy(Qt::StrongFocus);
    maus(w);
    if (!w->findChild<QObject*>(QLatin1String(TastenName), Qt::FindDirectChildrenOnly))
        new Tastenknopf(w);
}

void fokusrahmenZeichnen(QPainter& p, const QWidget* w) {
    if (!w->hasFocus())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    const QRect rand = w->rect().adjusted(0, 0, -1, -1);
    p.setPen(QPen(Qt::white, 0));
    p.drawRect(rand);
    p.setPen(QPen(Qt::black, 0, Qt::DotLine));
    p.drawRect(rand);
    p.restore();
}

bool imFensterZuSehen(const QWidget* w) {
    if (!w || !w->isVisible())
        return false;
    // The part of the control still to be seen, in the coordinates of one container after the other: cut by
    // each container's edge, and gone when a control in front within a container covers it all (the tools
    // panel over the editor panel).
    QRect teil = w->rect();
    for (const QWidget* a = w; !a->isWindow() && a->parentWidget(); a = a->parentWidget()) {
        const QWidget* eltern = a->parentWidget();
        teil.translate(a->pos());
        teil &= eltern->rect();
        if (teil.isEmpty())
            return false;
        const QObjectList& kinder = eltern->children(); // from back to front
        for (qsizetype i = kinder.indexOf(const_cast<QWidget*>(a)) + 1; i > 0 && i < kinder.size(); ++i) {
            const auto* davor = qobject_cast<const QWidget*>(kinder.at(i));
            if (davor && !davor->isWindow() && davor->isVisible() &&
                !davor->testAttribute(Qt::WA_TransparentForMouseEvents) && davor->geometry().contains(teil))
                return false;
        }
    }
    return true;
}

bool tabFokusWeiter(QWidget* fenster, bool vor) {
    QWidget* start = fenster->focusWidget() ? fenster->focusWidget() : fenster;
    QWidget* w = start;
    while (true) {
        w = vor ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == start)
            return false;
        if (w->window() == fenster && w->isEnabled() && !w->focusProxy() &&
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && imFensterZuSehen(w)) {
            w->setFocus(vor ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

} // namespace tintora
