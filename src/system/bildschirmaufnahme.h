#pragma once
// The outcome of picking a colour from anywhere on the screen: the desktop's colour picker (the portal) or
// the program's own loupe over a frozen picture of the screen.
#include <QString>

namespace tintora {

struct Bildschirmaufnahme {
    enum class Ergebnis {
        Farbe,       // a colour was picked: rot, gruen, blau
        Abgebrochen, // the user cancelled (Esc, the portal's cancel)
        Unmoeglich,  // no way to pick works here: grund says why
    };
    Ergebnis ergebnis = Ergebnis::Unmoeglich;
    int rot = 0;
    int gruen = 0;
    int blau = 0;
    QString grund; // a German sentence, for Unmoeglich

    static Bildschirmaufnahme farbe(int r, int g, int b) { return {Ergebnis::Farbe, r, g, b, {}}; }
    static Bildschirmaufnahme abgebrochen() { return {Ergebnis::Abgebrochen, 0, 0, 0, {}}; }
    static Bildschirmaufnahme unmoeglich(const QString& grund) {
        return {Ergebnis::Unmoeglich, 0, 0, 0, grund};
    }
};

} // namespace tintora
