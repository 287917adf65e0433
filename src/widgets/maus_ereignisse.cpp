#include "widgets/maus_ereignisse.h"

#include "window/twips.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace tintora {

namespace {

constexpr char MausName[] = "maus";

QPointF inTwips(const QMouseEvent* e) {
    return e->position() * static_cast<qreal>(TwipsProPixel);
}

} // namespace

MausEreignisse::MausEreignisse(QWidget* ziel) : QObject(ziel) {
    setObjectName(QLatin1String(MausName));
    // MouseMove comes also without a pressed button; the control keeps its mouse events to itself, so the
    // container behind it does not see them a second time.
    ziel->setMouseTracking(true);
    ziel->setAttribute(Qt::WA_NoMousePropagation);
    ziel->installEventFilter(this);
}

bool MausEreignisse::eventFilter(QObject* o, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w != parent())
        return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // The second press of a double click counts as a press of its own.
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton)
            gedrueckt_ = true;
        Q_EMIT runter(m->button(), inTwips(m));
        break;
    }
    case QEvent::MouseMove: {
        const auto* m = static_cast<QMouseEvent*>(e);
        Q_EMIT bewegt(m->buttons(), inTwips(m));
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* m = static_cast<QMouseEvent*>(e);
        const bool klickt =
            m->button() == Qt::LeftButton && gedrueckt_ && w->rect().contains(m->position().toPoint());
        if (m->button() == Qt::LeftButton)
            gedrueckt_ = false;
        Q_EMIT hoch(m->button(), inTwips(m));
        // A handler of `hoch` may have hidden or disabled the control; the click still belongs to this press.
        if (klickt)
            Q_EMIT klick();
        break;
    }
    case QEvent::Hide:
        gedrueckt_ = false;
        break;
    default:
        break;
    }
    return false;
}

MausEreignisse* maus(QWidget* w) {
    if (!w)
        return nullptr;
    if (auto* da = w->findChild<MausEreignisse*>(QLatin1String(MausName), Qt::FindDirectChildrenOnly))
        return da;
    return new MausEreignisse(w);
}

} // namespace tintora
