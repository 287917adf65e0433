// Fuzz target for the desktop entry's texts (desktop_eintrag.h): the string escaping, the Exec line of
// literal arguments and its reading back, and the shortcut file's content. The input is read both as a value
// from a file and, split at its NUL bytes, as arguments.
//
// Rules checked: a value read strictly is fit for an entry and escapes back to a value that reads as itself;
// every fit text escapes to a value without control characters or blanks at its ends that reads as the text;
// an Exec line exists exactly when there are arguments and all are fit, and reads back as those arguments; an
// Exec value that reads is written again as a line that reads the same; the shortcut file names the program
// in both Exec lines and the folder in its Path line.
#include "system/desktop_eintrag.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tintora;

void pruefen(bool bedingung) {
    if (!bedingung)
        std::abort();
}

bool steuerzeichen(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
}

// An escaped value stands on one line and keeps its blanks against a reader that trims it.
void wertPruefen(std::string_view wert) {
    for (const char c : wert)
        pruefen(!steuerzeichen(c));
    pruefen(!wert.starts_with(' ') && !wert.ends_with(' '));
}

void maskierenPruefen(std::string_view text) {
    if (!eintragTauglich(text))
        return;
    const std::string wert = zeichenketteMaskieren(text);
    wertPruefen(wert);
    pruefen(zeichenketteLesen(wert) == std::string(text));
}

void zeilePruefen(const std::vector<std::string>& argumente) {
    bool tauglich = !argumente.empty();
    for (const std::string& a : argumente)
        tauglich = tauglich && eintragTauglich(a);
    const std::optional<std::string> zeile = execZeile(argumente);
    pruefen(zeile.has_value() == tauglich);
    if (!zeile)
        return;
    wertPruefen(*zeile);
    pruefen(execLesen(*zeile) == argumente);
}

// The value of the first line "schluessel=..." after position `ab`, and where that line ends.
std::optional<std::string_view> wertVon(std::string_view inhalt, std::string_view schluessel,
                                        std::size_t& ab) {
    std::string suche(1, '\n');
    suche += schluessel;
    suche += '=';
    const std::size_t pos = inhalt.find(suche, ab);
    if (pos == std::string_view::npos)
        return std::nullopt;
    const std::size_t anfang = pos + suche.size();
    const std::size_t ende = inhalt.find('\n', anfang);
    pruefen(ende != std::string_view::npos);
    ab = ende;
    return inhalt.substr(anfang, ende - anfang);
}

void verknuepfungPruefen(std::string_view programm, std::string_view ordner) {
    const std::optional<std::string> inhalt = verknuepfungsInhalt(programm, ordner);
    const bool tauglich = !programm.empty() && eintragTauglich(programm) && eintragTauglich(ordner);
    pruefen(inhalt.has_value() == tauglich);
    if (!inhalt)
        return;
    pruefen(inhalt->starts_with("[Desktop Entry]\n") && inhalt->ends_with("\n"));
    std::size_t ab = 0;
    const std::optional<std::string_view> exec = wertVon(*inhalt, "Exec", ab);
    pruefen(exec && execLesen(*exec) == std::vector<std::string>{std::string(programm)});
    std::size_t pfadAb = 0;
    const std::optional<std::string_view> pfad = wertVon(*inhalt, "Path", pfadAb);
    pruefen(ordner.empty() ? !pfad : (pfad && zeichenketteLesen(*pfad) == std::string(ordner)));
    const std::size_t aktion = inhalt->find("\n[Desktop Action Pipette]\n");
    pruefen(aktion != std::string::npos && aktion > ab);
    ab = aktion;
    std::vector<std::string> pipette{std::string(programm)};
    for (const std::string_view a : AktionPipetteArgumente)
        pipette.emplace_back(a);
    const std::optional<std::string_view> pipetteExec = wertVon(*inhalt, "Exec", ab);
    pruefen(pipetteExec && execLesen(*pipetteExec) == pipette);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // The input as a value that stands in a file.
    if (const std::optional<std::string> gelesen = zeichenketteLesen(text)) {
        pruefen(eintragTauglich(*gelesen));
        pruefen(zeichenketteLesen(zeichenketteMaskieren(*gelesen)) == gelesen);
    }
    maskierenPruefen(text);
    if (const std::optional<std::vector<std::string>> argumente = execLesen(text)) {
        pruefen(!argumente->empty());
        const std::optional<std::string> zeile = execZeile(*argumente);
        pruefen(zeile && execLesen(*zeile) == argumente);
    }

    // The input as arguments, split at NUL bytes.
    std::vector<std::string> argumente;
    std::size_t pos = 0;
    while (true) {
        const std::size_t nul = text.find('\0', pos);
        argumente.emplace_back(text.substr(pos, nul - pos));
        if (nul == std::string_view::npos)
            break;
        pos = nul + 1;
    }
    zeilePruefen(argumente);
    zeilePruefen({});
    for (const std::string& a : argumente)
        maskierenPruefen(a);
    verknuepfungPruefen(argumente.front(), argumente.size() > 1 ? argumente[1] : std::string_view());
    return 0;
}
