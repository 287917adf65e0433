#pragma once
// Every key of the settings store with its default, in one place. All keys live in application "Tintora",
// section "Optionen". Values are texts; numbers and flags are their decimal text.
#include <string>
#include <string_view>

namespace tintora::schluessel {

inline constexpr std::string_view Anwendung = "Tintora";
inline constexpr std::string_view Abschnitt = "Optionen";

struct Eintrag {
    std::string_view name;
    std::string_view standard;
};

inline constexpr Eintrag FensterPositionEinschalten{"FensterPositionEinschalten", "0"};
inline constexpr Eintrag FensterPosLinks{"FensterPosLinks", "0"};
inline constexpr Eintrag FensterPosOben{"FensterPosOben", "0"};
inline constexpr Eintrag FensterPosRechts{"FensterPosRechts", "5100"}; // the width, not the right edge
inline constexpr Eintrag FensterPosUnten{"FensterPosUnten", "8600"};   // the height, not the bottom edge
inline constexpr Eintrag Schaltertoene{"Schaltertöne", "1"};
inline constexpr Eintrag AnzahlFarben{"AnzahlFarben", "10"};
inline constexpr Eintrag AnzahlBilder{"AnzahlBilder", "10"};
// The input box for the number of picture pots proposes 8 when nothing is stored.
inline constexpr std::string_view AnzahlBilderVorschlag = "8";
inline constexpr Eintrag Textbeispiel{"Textbeispiel", "Textbeispiel 123"};
// The simulated colour vision ("&Extras" > "Farbsehen simulieren"): the chosen entry's name.
inline constexpr Eintrag Farbsehen{"Farbsehen", "Normal"};

inline constexpr std::string_view TopfStandard = "16777215"; // white
inline constexpr std::string_view BildStandard = "";         // the pot's built-in picture
inline constexpr std::string_view MerkspeicherFarbtopfStandard = "16777215";

// Composed keys: "Topf0", "Bild9", "NameMerkspeicher20", "Merkspeicher3 Farbtopf0".
std::string Topf(int n);
std::string Bild(int n);
std::string NameMerkspeicher(int n);
std::string NameMerkspeicherStandard(int n); // "n. Merkspeicher"
std::string MerkspeicherFarbtopf(int n, int i);

} // namespace tintora::schluessel
