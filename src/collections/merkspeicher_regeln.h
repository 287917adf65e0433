#pragma once
// Rules of the palette memories on plain values: how many memories there are, which pot keys a memory is
// read from, how many pots a memory shows, and the texts of its questions and messages.
#include <string>
#include <string_view>
#include <vector>

namespace tintora {

// The memories are numbered 1 to this number.
inline constexpr int MerkspeicherAnzahl = 20;
// A memory is read from the pot keys 0 to this number (a save writes at most `HoechsteTopfzahl` of them).
inline constexpr int HoechsteMerkTopfnummer = 20;

// How many pots a memory shows: one more than the highest pot number whose stored text is not empty, so a
// gap below it counts as a pot; 0 when no text is stored (the memory is empty).
int gezeigteTopfzahl(const std::vector<std::string>& gespeichert);

// The question of the save box: "Farbtöpfe speichern unter...", a line break, "Titel bestätigen oder
// ändern:".
std::string merkspeicherAufforderung();
// The message for an empty memory: "Leer", a line break, the memory's menu caption.
std::string leerMeldung(std::string_view titel);

} // namespace tintora
