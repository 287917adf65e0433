#pragma once
// Rules of the colour pots on plain values: how many pots a stored count loads, the count question and its
// error text, and the nearest web-safe colour of a pot.
#include "colour/systemfarben.h"

#include <optional>
#include <string>

namespace tintora {

// The most pots of either kind the menu lets a user choose.
inline constexpr int HoechsteTopfzahl = 20;

// How many pots a count read from the store loads: the count rounded half to even, at least 0. A count
// above the menu's range (only a hand-edited store holds one) loads `HoechsteTopfzahl` pots; a count that
// is no finite number loads none.
int geladeneTopfzahl(double gelesen);

// The colour a pot takes from the leading number of a stored colour text: the nearest whole number when a
// signed 32-bit colour number holds it (a negative one is a system colour reference or black). A number
// outside that range, which only a hand-edited store holds, gives none: the pot keeps the colour it has.
std::optional<Farbzahl> gespeicherteTopffarbe(double gelesen);

// The question of the count dialog: "Arbeitsplatzfarben", a line break, "Eine Zahl von 1 bis 20 eingeben:".
std::string anzahlFarbtoepfeAufforderung();
// The question for the picture pots: "Eine Zahl von 1 bis 20 eingeben:".
std::string anzahlBildtoepfeAufforderung();
// Whether an answer's leading number is a count the menu accepts (1 to 20).
bool anzahlGueltig(double zahl);
// The message for a refused answer: the number, a line break, " Eingabe-Fehler.".
std::string eingabeFehlerText(double zahl);

// The web-safe colour nearest to `farbe`: each component becomes the nearest multiple of 51 (0, 51, 102,
// 153, 204, 255). A system colour reference is resolved first. The result goes through the two-digit
// hexadecimal code and `Hexadezimalzahl`, as every colour the pots take from a code does.
Farbzahl sichereInternetfarbe(Farbzahl farbe);

} // namespace tintora
