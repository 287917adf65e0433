#include "widgets/tastatur.h"

#include "window/twips.h"

#include <QCursor>
#include <QKeyEvent>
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

} // namespace tintora
