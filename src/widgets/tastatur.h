#pragma once
// Keys that act as mouse buttons on a focused self-painted control: Return, Enter and Space as the left
// button, the menu key and Shift+F10 as the right button.
#include <Qt>

class QEvent;

namespace tintora {

// The button a key press stands for; Qt::NoButton for any other event or key.
Qt::MouseButton tasteAlsKnopf(const QEvent* e);

} // namespace tintora
