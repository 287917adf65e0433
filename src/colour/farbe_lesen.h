#pragma once
// A colour given as text from outside (the command line), read strictly, and a colour written in one of the
// output formats.
#include "colour/css_farbe.h"
#include "colour/farbwerte.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tintora {

// Reads a colour strictly: unlike the window's input fields, which make some colour of every text, a text
// that is not exactly one of these notations gives nothing. Blanks and tabs around the whole text are
// ignored. The first notation the text looks like decides, in this order:
//  - "#" and 3 or 6 hexadecimal digits in either case: "#FF8000", "#f80" (= "#FF8800");
//  - "RGB(r, g, b)" in any case of "rgb", three whole numbers 0..255 without sign, blanks allowed around
//    the numbers and the commas;
//  - digits only: the colour number red + 256 * green + 65536 * blue, 0..16777215 ("65280" is green);
//  - six hexadecimal digits with at least one letter among them: the hexadecimal code as `hexCode` writes
//    it, red first ("00FF00" is green; "000255" has no letter and is the colour number 255, red);
//  - every CSS Color 4 form that `cssFarbeLesen` (css_farbe.h) reads.
// When none fits, `fehler` says why in German (the CSS reader's reason, or that the text is no colour).
Farbleseergebnis farbeLesen(std::string_view text);
// The colour of farbeLesen, nothing when it has none.
std::optional<Anteile> farbeStrengLesen(std::string_view text);

// The ways a colour is written out.
enum class Format {
    hex,     // "FF8000": hexCode, six upper-case digits, no "#"
    dezimal, // "33023": the colour number
    rgb,     // "RGB(255, 128, 0)": rgbText
    css,     // "#ff8000": cssHex, lower case with "#"
    cssRgb,  // "rgb(255 128 0)": cssRgb
    hsl,     // "hsl(30.12 100% 50%)": cssHsl
    hsv,     // "hsv(30.12 100% 100%)": cssHsv
    lab,     // "lab(67.82 45.49 74.84)": cssLab
    lch,     // "lch(67.82 87.58 58.71)": cssLch
    oklab,   // "oklab(0.7319 0.1119 0.1484)": cssOklab
    oklch,   // "oklch(0.7319 0.1858 52.98)": cssOklch
    name,    // "darkorange": naechsterCssName, the nearest CSS colour name
};

struct FormatName {
    Format format;
    std::string_view name;
};
// Every format with its name, in the order the help lists them.
std::span<const FormatName> formate();

// The format of that exact lower-case name, else nothing.
std::optional<Format> formatLesen(std::string_view name);

// The colour in the format; each component is first held to 0..255.
std::string farbeSchreiben(Anteile farbe, Format format);

} // namespace tintora
