#pragma once
// Picks a colour from anywhere on the screen, in this order: the desktop's colour picker through the
// xdg-desktop-portal (the only way on Wayland), else on X11 the program's loupe over a frozen picture of the
// screen, else nothing with a German reason. Blocks the caller while the event loop keeps running.
#include "system/bildschirmaufnahme.h"

class QWidget;

namespace tintora {

// `fenster` is the window the portal's dialog belongs to (may be null).
Bildschirmaufnahme bildschirmFarbeAufnehmen(QWidget* fenster);

} // namespace tintora
