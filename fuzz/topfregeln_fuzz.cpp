// Fuzz target for the readers of the pots' stored values (farbtopf_regeln.h, merkspeicher_regeln.h): counts
// and colours as a hand-edited settings file gives them. The input's lines are read with the program's
// leading-number parse; the same bytes, eight at a time, are also taken as raw doubles (NaN, infinities and
// huge values among them).
//
// Rules checked: a loaded count lies in 0..20, is 0 for no finite number, grows with the stored number and is
// the number itself for 0..20; a stored colour is the nearest whole number when a 32-bit colour number holds
// it and none otherwise; an accepted count answer loads as itself; the error message starts with the number;
// the web-safe colour has components in steps of 51 nearest to the colour's own and stays where it is; a
// memory shows up to its last pot with a stored text.
#include "collections/farbtopf_regeln.h"
#include "collections/merkdatei.h"
#include "collections/merkspeicher_regeln.h"
#include "colour/farbwerte.h"
#include "colour/zahlen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

void zahlPruefen(double gelesen) {
    const int anzahl = geladeneTopfzahl(gelesen);
    pruefen(anzahl >= 0 && anzahl <= HoechsteTopfzahl);
    if (!std::isfinite(gelesen))
        pruefen(anzahl == 0);
    if (gelesen == std::floor(gelesen) && gelesen >= 0 && gelesen <= HoechsteTopfzahl)
        pruefen(anzahl == static_cast<int>(gelesen));

    const std::optional<Farbzahl> farbe = gespeicherteTopffarbe(gelesen);
    const double gerundet = rundeHalbGerade(gelesen);
    const bool passt = std::isfinite(gelesen) && gerundet >= -2147483648.0 && gerundet <= 2147483647.0;
    pruefen(farbe.has_value() == passt);
    if (farbe) {
        pruefen(static_cast<double>(*farbe) == gerundet && std::fabs(gerundet - gelesen) <= 0.5);
        const Farbzahl sicher = sichereInternetfarbe(*farbe);
        pruefen(sicher >= 0 && sicher <= 0xFFFFFF);
    }

    if (anzahlGueltig(gelesen))
        pruefen(gelesen >= 1 && gelesen <= HoechsteTopfzahl && geladeneTopfzahl(gelesen) >= 1);
    else
        pruefen(!(gelesen >= 1 && gelesen <= HoechsteTopfzahl));

    const std::string meldung = eingabeFehlerText(gelesen);
    pruefen(meldung.starts_with(zahlText(gelesen)) && meldung.ends_with("\r\n Eingabe-Fehler.") &&
            gueltigesUtf8(meldung));
}

// Each component the nearest multiple of 51 to the resolved colour's own, and a web-safe colour stays.
void websicherPruefen(Farbzahl farbe) {
    const Farbzahl sicher = sichereInternetfarbe(farbe);
    pruefen(sicher >= 0 && sicher <= 0xFFFFFF);
    const Anteile vorher = anteileVon(farbe), nachher = anteileVon(sicher);
    const int paare[3][2] = {
        {vorher.rot, nachher.rot}, {vorher.gruen, nachher.gruen}, {vorher.blau, nachher.blau}};
    for (const auto& [v, n] : paare)
        pruefen(n % 51 == 0 && std::abs(n - v) <= 25);
    pruefen(sichereInternetfarbe(sicher) == sicher);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // The lines as stored texts: each read by its leading number, and together as the pot texts of a memory.
    std::vector<std::string> texte;
    std::vector<double> zahlen;
    std::size_t pos = 0;
    while (pos <= text.size() && texte.size() <= HoechsteMerkTopfnummer) {
        const std::size_t ende = std::min(text.find('\n', pos), text.size());
        texte.emplace_back(text.substr(pos, ende - pos));
        zahlen.push_back(fuehrendeZahl(texte.back()));
        pos = ende + 1;
    }
    const int gezeigt = gezeigteTopfzahl(texte);
    pruefen(gezeigt >= 0 && gezeigt <= static_cast<int>(texte.size()));
    for (std::size_t i = 0; i < texte.size(); ++i)
        pruefen(texte[i].empty() || static_cast<int>(i) < gezeigt);
    if (gezeigt > 0)
        pruefen(!texte[static_cast<std::size_t>(gezeigt) - 1].empty());

    // The same bytes as raw doubles and as colour numbers.
    for (std::size_t i = 0; i + sizeof(double) <= size; i += sizeof(double)) {
        double wert;
        std::memcpy(&wert, data + i, sizeof wert);
        zahlen.push_back(wert);
    }
    for (std::size_t i = 0; i + sizeof(Farbzahl) <= size; i += sizeof(Farbzahl)) {
        Farbzahl farbe;
        std::memcpy(&farbe, data + i, sizeof farbe);
        websicherPruefen(farbe);
    }

    for (const double z : zahlen)
        zahlPruefen(z);
    // The loaded count grows with the stored number.
    for (std::size_t i = 1; i < zahlen.size(); ++i) {
        const double a = zahlen[i - 1], b = zahlen[i];
        if (std::isfinite(a) && std::isfinite(b))
            pruefen(a <= b ? geladeneTopfzahl(a) <= geladeneTopfzahl(b)
                           : geladeneTopfzahl(a) >= geladeneTopfzahl(b));
    }
    return 0;
}
