#pragma once
// Colour numbers, components and the written notations of a colour.
#include "colour/systemfarben.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tintora {

struct Anteile {
    int rot = 0;
    int gruen = 0;
    int blau = 0;
    friend bool operator==(const Anteile&, const Anteile&) = default;
};

// One component of a colour number: mask 255 red, 65280 green, 16711680 blue, any other mask 0.
// System colour references are resolved first.
std::uint8_t Farbanteil(Farbzahl zahl, std::int32_t maske);

// The three components of a colour number (system colour references resolved).
inline Anteile anteileVon(Farbzahl zahl) {
    return {Farbanteil(zahl, 0xFF), Farbanteil(zahl, 0xFF00), Farbanteil(zahl, 0xFF0000)};
}

// red + 256 * green + 65536 * blue; a component above 255 counts as 255, one below 0 as 0.
Farbzahl farbzahlAus(int rot, int gruen, int blau);
inline Farbzahl farbzahlAus(Anteile a) {
    return farbzahlAus(a.rot, a.gruen, a.blau);
}

// One component in the hexadecimal code: upper-case hex, one leading "0" when shorter than two characters
// (256 gives "100").
std::string hexAnteil(long long wert);

// The piece of the hexadecimal output that one component field contributes: its text read as a whole number
// gives hexAnteil of it; an empty text or one that is not a number gives the single character "0".
std::string hexAnteilAusFeld(std::string_view feldText);

// The hexadecimal code of three components ("0A00FF"; 256, 0, 0 gives "1000000").
std::string hexCode(int rot, int gruen, int blau);

// "RGB(255, 128, 0)".
std::string rgbText(int rot, int gruen, int blau);

// The value of a hexadecimal digit in either case, or -1 for any other character.
int hexZiffernwert(char c);

// The hexadecimal decoding rule of the hex input: pairs 1-2, 3-4, 5-6; exactly two hex digits give their
// value, anything else (missing, short, not hex) gives 255. Characters after the sixth are ignored.
Anteile hexEntschluesseln(std::string_view text);

// A colour number from a hex text such as "#FF8000": one leading "#" is dropped, characters 1-2, 3-4, 5-6
// are red, green and blue, each read as a hexadecimal number (its leading hex digits, 0 when none).
Farbzahl Hexadezimalzahl(std::string_view hexzahl);

// The brightness reference shown on the brightness slider: the smallest of the three components.
int helligkeitsBezug(int rot, int gruen, int blau);

} // namespace tintora
