// Fuzz target for the pieces the CSS reader is built from: the number scan and value (css_zahl.h) and the
// colour names (css_farbnamen.h), on any text.
//
// Rules checked: a number found at a position ends within the text and is found whole again on its own; its
// value is readable, too large exactly when the C library's conversion overflows, and else the same value;
// a name reads in any case exactly when it is one of the list, as that entry's colour; the nearest name of
// any colour is one of the list, and a listed colour's nearest name is the first name with that colour.
#include "colour/css_farbnamen.h"
#include "colour/css_zahl.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace tintora;

void pruefen(bool bedingung) {
    if (!bedingung)
        std::abort();
}

void zahlPruefen(std::string_view text, std::size_t i) {
    const std::size_t ende = cssZahlEnde(text, i);
    pruefen(ende >= i && ende <= text.size());
    if (ende == i)
        return;
    const std::string zahl(text.substr(i, ende - i));
    pruefen(cssZahlEnde(zahl, 0) == zahl.size());
    double wert = -1;
    const CssZahlFehler fehler = cssZahlLesen(zahl, wert);
    pruefen(fehler != CssZahlFehler::Unlesbar && std::isfinite(wert));
    const double erwartet = std::strtod(zahl.c_str(), nullptr);
    if (std::isinf(erwartet)) {
        pruefen(fehler == CssZahlFehler::ZuGross);
        return;
    }
    pruefen(fehler == CssZahlFehler::Keiner);
    // A value below the normal doubles may count as 0.
    pruefen(wert == erwartet || (std::fabs(erwartet) < DBL_MIN && std::fabs(wert) < DBL_MIN));
}

std::string klein(std::string_view text) {
    std::string aus(text);
    for (char& c : aus)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return aus;
}

const CssFarbname* eintrag(std::string_view name) {
    for (const CssFarbname& n : cssFarbnamen())
        if (n.name == name)
            return &n;
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    for (std::size_t i = 0; i <= text.size() && i < 256; ++i)
        zahlPruefen(text, i);

    const CssFarbname* gefunden = eintrag(klein(text));
    const std::optional<Anteile> farbe = cssNameLesen(text);
    pruefen(farbe.has_value() == (gefunden != nullptr));
    if (gefunden)
        pruefen(*farbe == gefunden->farbe);

    if (size >= 3) {
        const Anteile beliebig{data[0], data[1], data[2]};
        const std::string_view name = naechsterCssName(beliebig);
        pruefen(eintrag(name) != nullptr);
        const CssFarbname& n = cssFarbnamen()[data[0] % cssFarbnamen().size()];
        const std::string_view naechster = naechsterCssName(n.farbe);
        const CssFarbname* e = eintrag(naechster);
        pruefen(e && e->farbe == n.farbe && e->name <= n.name);
    }
    return 0;
}
