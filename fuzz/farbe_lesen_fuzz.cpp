// Fuzz target for the strict colour reader of outside text (farbe_lesen.h) and the output formats.
//
// Rules checked: a colour has components in 0..255 and no reason, a failure a German sentence without control
// characters; blanks and tabs around the text change nothing; digits only read as the colour number when it
// fits and else as no colour; "#" with 3 or 6 hexadecimal digits reads red first; a colour written in every
// format the reader knows (hex, dezimal, rgb, css, css-rgb, hsl, lab, lch, oklab, oklch) reads back as the
// same colour (the hexadecimal code when it has a letter, else it is a colour number), and the nearest name
// reads as a colour whose nearest name is that name; a format name reads as its format and nothing else does.
#include "collections/merkdatei.h"
#include "colour/farbe_lesen.h"
#include "colour/farbwerte.h"

#include <algorithm>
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

void ergebnisPruefen(const Farbleseergebnis& r) {
    if (r.farbe) {
        pruefen(r.fehler.empty());
        for (const int anteil : {r.farbe->rot, r.farbe->gruen, r.farbe->blau})
            pruefen(anteil >= 0 && anteil <= 255);
        return;
    }
    pruefen(!r.fehler.empty() && r.fehler.back() == '.' && gueltigesUtf8(r.fehler));
    for (const char c : r.fehler)
        pruefen(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
}

std::string_view getrimmt(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool nurZiffern(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool nurHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return hexZiffernwert(c) >= 0; });
}

// The notations whose reading the rule fixes without the CSS reader.
void eigeneFormenPruefen(std::string_view text, const Farbleseergebnis& r) {
    const std::string_view t = getrimmt(text);
    if (nurZiffern(t)) {
        const std::size_t erste = std::min(t.find_first_not_of('0'), t.size());
        const std::string_view ziffern = t.substr(erste);
        if (ziffern.size() > 8) {
            pruefen(!r.farbe);
            return;
        }
        long zahl = 0;
        for (const char c : ziffern)
            zahl = zahl * 10 + (c - '0');
        if (zahl > 16777215) {
            pruefen(!r.farbe);
            return;
        }
        pruefen(r.farbe == Anteile{static_cast<int>(zahl % 256), static_cast<int>(zahl / 256 % 256),
                                   static_cast<int>(zahl / 65536)});
        return;
    }
    if (t.starts_with('#') && (t.size() == 4 || t.size() == 7) && nurHex(t.substr(1))) {
        const auto wert = [&](std::size_t i) {
            return t.size() == 4 ? hexZiffernwert(t[1 + i]) * 17
                                 : hexZiffernwert(t[1 + 2 * i]) * 16 + hexZiffernwert(t[2 + 2 * i]);
        };
        pruefen(r.farbe == Anteile{wert(0), wert(1), wert(2)});
    }
}

void schreibenPruefen(Anteile farbe) {
    // Six digits without a letter read as a colour number, as the reader's rule says ("000255" is red).
    const std::string hex = farbeSchreiben(farbe, Format::hex);
    if (nurZiffern(hex)) {
        const long zahl = std::stol(hex);
        pruefen(farbeStrengLesen(hex) == Anteile{static_cast<int>(zahl % 256),
                                                 static_cast<int>(zahl / 256 % 256),
                                                 static_cast<int>(zahl / 65536)});
    } else {
        pruefen(hex.size() == 6 && nurHex(hex) && farbeStrengLesen(hex) == farbe);
    }
    for (const Format format : {Format::dezimal, Format::rgb, Format::css, Format::cssRgb, Format::hsl,
                                Format::lab, Format::lch, Format::oklab, Format::oklch}) {
        pruefen(farbeStrengLesen(farbeSchreiben(farbe, format)) == farbe);
    }
    const std::string name = farbeSchreiben(farbe, Format::name);
    const std::optional<Anteile> benannt = farbeStrengLesen(name);
    pruefen(benannt && farbeSchreiben(*benannt, Format::name) == name);
    pruefen(!farbeSchreiben(farbe, Format::hsv).empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const Farbleseergebnis r = farbeLesen(text);
    ergebnisPruefen(r);
    pruefen(farbeStrengLesen(text) == r.farbe);
    pruefen(farbeLesen(" \t" + std::string(text) + "\t ").farbe == r.farbe);
    eigeneFormenPruefen(text, r);
    if (r.farbe)
        schreibenPruefen(*r.farbe);

    // Any colour, its components taken from the first bytes; a component outside 0..255 is held to it.
    if (size >= 3) {
        const Anteile farbe{data[0], data[1], data[2]};
        schreibenPruefen(farbe);
        const Anteile draussen{data[0] - 128 - 255, data[1] + 256, data[2]};
        pruefen(farbeStrengLesen(farbeSchreiben(draussen, Format::rgb)) == Anteile{0, 255, data[2]});
    }

    // Format names: exactly the listed ones.
    const std::optional<Format> format = formatLesen(text);
    bool gelistet = false;
    for (const FormatName& f : formate()) {
        pruefen(formatLesen(f.name) == f.format);
        if (f.name == text) {
            gelistet = true;
            pruefen(format == f.format);
        }
    }
    pruefen(format.has_value() == gelistet);
    return 0;
}
