#pragma once
// The switch sounds by number. Each name is the name of a sound the program carries; "papierkorb" has none.
#include <string_view>

namespace tintora {

namespace ton {
inline constexpr int Abgebrochen = 1;
inline constexpr int Standard = 2;
inline constexpr int Blubb = 3;
inline constexpr int Einblenden = 4;
inline constexpr int Ausblenden = 5;
inline constexpr int Loeschen = 6;
inline constexpr int Papierkorb = 7;
inline constexpr int Speichern = 8;
} // namespace ton

// The name of sound `nummer`; any number outside the table is "abgebrochen".
std::string_view tonName(int nummer);

} // namespace tintora
