#pragma once
// Keys that act as mouse buttons on a focused self-painted control: Return, Enter and Space as the left
// button, the menu key and Shift+F10 as the right button.
#include <QPointF>
#include <Qt>

class QEvent;
class QWidget;

namespace tintora {

// The button a key press stands for; Qt::NoButton for any other event or key.
Qt::MouseButton tasteAlsKnopf(const QEvent* e);

// Where a key acts on a control that picks a point (a pipette): under the mouse pointer while that is over
// the control, else its middle; in twips within the control, as its mouse events give it.
QPointF tastenpunkt(const QWidget* w);

} // namespace tintora
