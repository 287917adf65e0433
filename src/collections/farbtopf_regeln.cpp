/*
 * Turns stored and typed numbers into pot counts and pot colours within the menu's limits, builds
 * the count question and its error text, and moves a colour to its nearest web-safe neighbour.
 */
#include "collections/farbtopf_regeln.h"

#include "colour/farbwerte.h"
#include "colour/zahlen.h"

#include <algorithm>
#include <cmath>

namespace tintora {

namespace {
constexpr int Websicher = 51; // the step between two web-safe component values

int naechsterWebsichererWert(int anteil) {
    // Adds half a step before the integer division, so a component goes to the nearest multiple:
    // 130 gives 155 / 51 = 3, so 153; 25 gives 0 and 26 gives 51; 255 stays 255.
    return (anteil + Websicher / 2) / Websicher * Websicher;
}
} // namespace

int geladeneTopfzahl(double gelesen) {
    // A NaN would pass through clamp unchanged, and casting it to int is undefined.
    if (!std::isfinite(gelesen))
        return 0;
    const double anzahl = rundeHalbGerade(gelesen);
    return static_cast<int>(std::clamp(anzahl, 0.0, static_cast<double>(HoechsteTopfzahl)));
}

std::optional<Farbzahl> gespeicherteTopffarbe(double gelesen) {
    return alsInt32(gelesen);
}

std::string anzahlBildtoepfeAufforderung() {
    return "Eine Zahl von 1 bis " + dezimalText(HoechsteTopfzahl) + " eingeben:";
}

std::string anzahlFarbtoepfeAufforderung() {
    return "Arbeitsplatzfarben\r\n" + anzahlBildtoepfeAufforderung();
}

bool anzahlGueltig(double zahl) {
    return zahl >= 1 && zahl <= HoechsteTopfzahl;
}

std::string eingabeFehlerText(double zahl) {
    return zahlText(zahl) + "\r\n Eingabe-Fehler.";
}

Farbzahl sichereInternetfarbe(Farbzahl farbe) {
    // The masks pick the low, middle and high byte of the colour number, the layout red +
    // 256*green + 65536*blue.
    const int rot = naechsterWebsichererWert(Farbanteil(farbe, 255));
    const int gruen = naechsterWebsichererWert(Farbanteil(farbe, 65280));
    const int blau = naechsterWebsichererWert(Farbanteil(farbe, 16711680));
    return Hexadezimalzahl(hexCode(rot, gruen, blau));
}

} // namespace tintora
