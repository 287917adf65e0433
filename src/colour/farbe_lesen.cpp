#include "colour/farbe_lesen.h"

#include "colour/css_farbnamen.h"
#include "colour/farbmodelle.h"
#include "colour/zahlen.h"

#include <algorithm>
#include <array>

namespace tintora {

namespace {

constexpr long GroessteFarbzahl = 16777215;

bool leer(char c) {
    return c == ' ' || c == '\t';
}

std::string_view ohneRand(std::string_view t) {
    while (!t.empty() && leer(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && leer(t.back()))
        t.remove_suffix(1);
    return t;
}

bool ziffer(char c) {
    return c >= '0' && c <= '9';
}

bool nurHexziffern(std::string_view t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return hexZiffernwert(c) >= 0; });
}

// A text of decimal digits only, as a number no larger than `hoechstens`; nothing when it is empty, holds
// anything else or is larger (however many digits it has).
std::optional<long> zahlLesen(std::string_view t, long hoechstens) {
    if (t.empty())
        return std::nullopt;
    long wert = 0;
    for (const char c : t) {
        if (!ziffer(c))
            return std::nullopt;
        wert = 10 * wert + (c - '0');
        if (wert > hoechstens)
            return std::nullopt;
    }
    return wert;
}

// RRGGBB, six hexadecimal digits.
Anteile sechsHexziffern(std::string_view t) {
    const auto paar = [&](std::size_t i) {
        return 16 * hexZiffernwert(t[i]) + hexZiffernwert(t[i + 1]);
    };
    return {paar(0), paar(2), paar(4)};
}

// "#RRGGBB" or "#RGB".
std::optional<Anteile> mitRaute(std::string_view t) {
    t.remove_prefix(1);
    if (!nurHexziffern(t))
        return std::nullopt;
    if (t.size() == 6)
        return sechsHexziffern(t);
    if (t.size() == 3)
        return Anteile{17 * hexZiffernwert(t[0]), 17 * hexZiffernwert(t[1]), 17 * hexZiffernwert(t[2])};
    return std::nullopt;
}

bool beginntMitRgb(std::string_view t) {
    if (t.size() < 4 || t[3] != '(')
        return false;
    for (std::size_t i = 0; i < 3; ++i)
        if ((t[i] | 0x20) != "rgb"[i])
            return false;
    return true;
}

// "RGB(r, g, b)": three components 0..255, blanks around them.
std::optional<Anteile> rgbForm(std::string_view t) {
    t.remove_prefix(4);
    if (t.empty() || t.back() != ')')
        return std::nullopt;
    t.remove_suffix(1);
    std::array<int, 3> werte{};
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const std::size_t komma = t.find(',');
        const bool letzter = i + 1 == werte.size();
        if ((komma == std::string_view::npos) != letzter)
            return std::nullopt; // too few or too many values
        const std::optional<long> wert = zahlLesen(ohneRand(t.substr(0, komma)), 255);
        if (!wert)
            return std::nullopt;
        werte[i] = static_cast<int>(*wert);
        if (!letzter)
            t.remove_prefix(komma + 1);
    }
    return Anteile{werte[0], werte[1], werte[2]};
}

bool nurZiffern(std::string_view t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), ziffer);
}

// The colour number red + 256 * green + 65536 * blue.
std::optional<Anteile> farbzahl(std::string_view t) {
    const std::optional<long> zahl = zahlLesen(t, GroessteFarbzahl);
    if (!zahl)
        return std::nullopt;
    return Anteile{static_cast<int>(*zahl & 255), static_cast<int>((*zahl >> 8) & 255),
                   static_cast<int>(*zahl >> 16)};
}

// Six hexadecimal digits that cannot be a colour number: at least one is a letter.
bool hexOhneRaute(std::string_view t) {
    return t.size() == 6 && nurHexziffern(t) && !nurZiffern(t);
}

std::optional<Anteile> sechsHexzifferOhneRaute(std::string_view t) {
    return sechsHexziffern(t);
}

// One notation: whether a text is meant to be written in it, and its reading. The first notation that
// claims a text decides, so a broken "#12" is unreadable instead of being tried as something else.
struct Schreibweise {
    bool (*gemeint)(std::string_view);
    std::optional<Anteile> (*lesen)(std::string_view);
};

constexpr Schreibweise Schreibweisen[] = {
    {[](std::string_view t) { return t.front() == '#'; }, mitRaute},
    {beginntMitRgb, rgbForm},
    {nurZiffern, farbzahl},
    {hexOhneRaute, sechsHexzifferOhneRaute},
};

constexpr FormatName Formate[] = {
    {Format::hex, "hex"},     {Format::dezimal, "dezimal"}, {Format::rgb, "rgb"},
    {Format::css, "css"},     {Format::cssRgb, "css-rgb"},  {Format::hsl, "hsl"},
    {Format::hsv, "hsv"},     {Format::lab, "lab"},         {Format::lch, "lch"},
    {Format::oklab, "oklab"}, {Format::oklch, "oklch"},     {Format::name, "name"},
};

int begrenzt(int anteil) {
    return std::clamp(anteil, 0, 255);
}

} // namespace

Farbleseergebnis farbeLesen(std::string_view text) {
    const std::string_view kern = ohneRand(text);
    bool farbzahlGemeint = false;
    if (!kern.empty()) {
        for (const Schreibweise& s : Schreibweisen) {
            if (s.gemeint(kern)) {
                if (const std::optional<Anteile> farbe = s.lesen(kern))
                    return {farbe, {}};
                farbzahlGemeint = s.lesen == farbzahl;
                break;
            }
        }
    }
    // What the program's own notations do not read may still be CSS ("#abcd", "RGB(300, 0, 0)").
    Farbleseergebnis css = cssFarbeLesen(text);
    if (!css.farbe && farbzahlGemeint)
        css.fehler = "Eine Farbzahl liegt zwischen 0 und 16777215.";
    return css;
}

std::optional<Anteile> farbeStrengLesen(std::string_view text) {
    return farbeLesen(text).farbe;
}

std::span<const FormatName> formate() {
    return Formate;
}

std::optional<Format> formatLesen(std::string_view name) {
    for (const FormatName& f : Formate)
        if (f.name == name)
            return f.format;
    return std::nullopt;
}

std::string farbeSchreiben(Anteile farbe, Format format) {
    const int r = begrenzt(farbe.rot);
    const int g = begrenzt(farbe.gruen);
    const int b = begrenzt(farbe.blau);
    switch (format) {
    case Format::hex:
        return hexCode(r, g, b);
    case Format::dezimal:
        return dezimalText(farbzahlAus(r, g, b));
    case Format::rgb:
        return rgbText(r, g, b);
    case Format::css:
        return cssHex({r, g, b});
    case Format::cssRgb:
        return cssRgb({r, g, b});
    case Format::hsl:
        return cssHsl({r, g, b});
    case Format::hsv:
        return cssHsv({r, g, b});
    case Format::lab:
        return cssLab({r, g, b});
    case Format::lch:
        return cssLch({r, g, b});
    case Format::oklab:
        return cssOklab({r, g, b});
    case Format::oklch:
        return cssOklch({r, g, b});
    case Format::name:
        return std::string(naechsterCssName({r, g, b}));
    }
    return hexCode(r, g, b);
}

} // namespace tintora
