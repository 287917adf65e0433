#pragma once
// Colours written in CSS Color 4 notation, read strictly.
#include "colour/farbwerte.h"

#include <optional>
#include <string>
#include <string_view>

namespace tintora {

// A colour, or a German sentence (UTF-8, no line break, ending with ".") that says why the text is none.
struct Farbleseergebnis {
    std::optional<Anteile> farbe;
    std::string fehler; // empty when a colour was read
};

// Reads exactly these forms, case-insensitive, with blanks, tabs and line breaks allowed around the whole
// text and between tokens (two values in a row need one between them: "rgb(1+2+3)" is unreadable here):
//  - "#rgb", "#rrggbb", "#rgba", "#rrggbbaa" (alpha read and dropped);
//  - rgb()/rgba(): the comma syntax (three numbers or three percentages, not mixed; optional ", alpha") and
//    the space syntax (numbers or percentages, may be mixed; "none" allowed; optional "/ alpha");
//  - hsl()/hsla(): hue as a number of degrees or with "deg", "grad", "rad", "turn"; saturation and lightness
//    as percentages in the comma syntax, numbers or percentages in the space syntax;
//  - hwb() (space syntax only);
//  - lab(), lch(), oklab(), oklch() (space syntax only) with numbers or percentages (the CSS reference
//    ranges: lab L 100%=100, a/b 100%=125; lch C 100%=150; oklab L 100%=1, a/b 100%=0.4; oklch C 100%=0.4);
//  - "none" for any component in the space syntax (it counts as 0); an alpha as a number or percentage;
//  - the named colours (css_farbnamen.h).
// Mixed comma and space syntax, a missing or extra component, a unit where none belongs, NaN, infinity
// (also "calc(infinity)" and a number beyond a double's range, "1e999"), calc(), color() and other functions
// are unreadable, each with its own message; a message quotes at most 40 characters of the text.
// Numbers out of range are allowed where CSS allows them (clamped as CSS does: rgb channels 0..255, hsl/hwb
// percentages 0..100 %, lab/oklab L 0..100 / 0..1, chroma at least 0); the result is clipped per channel into
// sRGB.
Farbleseergebnis cssFarbeLesen(std::string_view text);

} // namespace tintora
