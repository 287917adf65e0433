#pragma once
// Picks a colour from anywhere on the screen, in this order: the desktop's colour picker through the
// xdg-desktop-portal (the only way on Wayland), else on X11 the program's loupe over a frozen picture of the
// screen, else nothing with a German reason. Blocks the caller while the event loop keeps running.
#include "system/bildschirmaufnahme.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace tintora {

// The ways of picking, each replaceable in tests.
struct Aufnahmewege {
    // Why the portal cannot be used, as a clause for "..., weil <grund>." ("kein Desktop-Portal auf dem
    // Sitzungsbus läuft"); nothing when it can.
    std::function<std::optional<QString>()> portalHindernis;
    // The portal's pick: Farbe, Abgebrochen, or Unmoeglich with the reason it failed (a clause as above).
    std::function<Bildschirmaufnahme()> portalWaehlen;
    // The name of the window system when the loupe cannot work there ("wayland", "offscreen"); nothing on
    // X11.
    std::function<std::optional<QString>()> lupeHindernis;
    // The loupe's pick: Farbe, Abgebrochen, or Unmoeglich when the screen could not be grabbed.
    std::function<Bildschirmaufnahme()> lupe;
    // The side of the square of physical pixels around the chosen one whose average is taken; 1 is the
    // pixel itself.
    int seite = 1;
};

// Tries the portal first; when it cannot be used or fails (not when the user cancels it), the loupe. The
// portal gives one pixel's colour only: the average of a larger square goes to the loupe at once, and
// where there is none, it is Unmoeglich with the reason.
Bildschirmaufnahme farbeAufnehmen(const Aufnahmewege& wege);

// The real ways. `fenster` is the window the portal's dialog belongs to (may be null).
Aufnahmewege echteAufnahmewege(QWidget* fenster, int seite = 1);
Bildschirmaufnahme bildschirmFarbeAufnehmen(QWidget* fenster, int seite = 1);

} // namespace tintora
