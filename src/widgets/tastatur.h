#pragma once
// Keys that act as mouse buttons on a focused self-painted control: Return, Enter and Space as the left
// button, the menu key and Shift+F10 as the right button.
#include <QPointF>
#include <Qt>

class QEvent;
class QPainter;
class QWidget;

namespace tintora {

// The button a key press stands for; Qt::NoButton for any other event or key.
Qt::MouseButton tasteAlsKnopf(const QEvent* e);

// Where a key acts on a control that picks a point (a pipette): under the mouse pointer while that is over
// the control, else its middle; in twips within the control, as its mouse events give it.
QPointF tastenpunkt(const QWidget* w);

// Makes a control whose behaviour hangs on its mouse events (`maus(w)`) work from the keyboard: it takes the
// focus (Tab and click), and Return, Enter and Space give its left-button sequence (`runter`, `hoch`,
// `klick`), the menu key and Shift+F10 its right-button `runter` and `hoch`, each at `tastenpunkt`. Handlers
// connected to those signals need no key code of their own. A key held down acts once. Calling it again
// changes nothing.
void tastbar(QWidget* w);

// The focus frame of a self-painted control, drawn last in its paint while it has the keyboard focus: a
// dotted line in black over white along its edge, which shows on any colour and any picture.
void fokusrahmenZeichnen(QPainter& p, const QWidget* w);

// Whether some of the control can be seen in its window: shown, not pushed beyond the edge of a container
// (the folded side panel lies right of the window's edge without being hidden) and not covered whole by a
// control in front of it (an open panel over another).
bool imFensterZuSehen(const QWidget* w);

// Tab and Shift+Tab within `fenster`: the focus goes to the next (`vor`) or previous control in the focus
// chain that takes the focus by Tab and can be seen (`imFensterZuSehen`). False when there is none.
bool tabFokusWeiter(QWidget* fenster, bool vor);

} // namespace tintora
