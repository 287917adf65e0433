#pragma once
// Palette files other programs exchange: GIMP palettes (.gpl), Adobe swatch exchange (.ase), CSS custom
// properties (.css) and a plain list of hexadecimal codes (.txt). All four are written; .gpl and .ase are
// read. Plain values and bytes only.
#include "collections/merkdatei.h"
#include "colour/farbwerte.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintora {

struct Palettenfarbe {
    Anteile farbe;
    std::string name; // UTF-8, may be empty
    friend bool operator==(const Palettenfarbe&, const Palettenfarbe&) = default;
};

enum class Palettenformat { gpl, ase, css, hexliste };

// The format that a file name's ending names, in any case: ".gpl", ".ase", ".css", ".txt"; else nothing.
std::optional<Palettenformat> palettenformatAusEndung(std::string_view dateiname);

// The file's bytes.
//  - gpl: "GIMP Palette" LF, "Name: " palettenname LF, "Columns: 0" LF, "#" LF, then per colour
//    "%3d %3d %3d" TAB name LF (line breaks and tabs in names and in the palette name become blanks; an empty
//    name is written "Unbenannt"). LF only.
//  - ase: "ASEF", version 1.0, the block count, one colour block per colour (type 0x0001, length, name
//    length in UTF-16 units with the closing NUL, UTF-16BE name, "RGB ", three big-endian float32 0..1,
//    colour type 2 "normal"). Names that are not valid UTF-8 are read as Windows-1252 first.
//  - css: ":root {" LF, per colour "  --<name>: #rrggbb;" LF, "}" LF. The property name is the colour's name
//    in lower case with every run of characters other than a-z, 0-9 and "-" turned into one "-" (leading and
//    trailing "-" dropped); empty names (and names with nothing of a-z, 0-9) give "farbe-N", N being the
//    colour's place in the list counted from 1; a name used before gets "-2", "-3"...
//  - hexliste: per colour "#rrggbb" LF (lower case).
std::string paletteSchreiben(const std::vector<Palettenfarbe>& farben, Palettenformat format,
                             std::string_view palettenname);

// What reading a palette file gave: every colour, or (when anything is wrong) no colour and a German
// sentence (UTF-8, ending with ".") saying what and where (line number counted from 1, or the byte offset
// of the block from the file's start, counted from 0).
struct Palettenlesung {
    std::vector<Palettenfarbe> farben;
    std::string fehler; // empty when read whole
};

// Reads .gpl or .ase, recognised by content ("GIMP Palette" as the first line, "ASEF" as the first bytes),
// not by file name.
//  - gpl: the first line exactly "GIMP Palette" with LF (CR LF is accepted too: the CR is dropped from every
//    line end, since editors on other systems write it; a file that starts with "GIMP Palette" in any case
//    but has another first line gets "Die Datei beginnt nicht mit der Zeile „GIMP Palette“."); "Name:" and
//    "Columns:" lines, lines starting with "#" and empty lines (or only blanks and tabs) skipped; a colour
//    line is three whole numbers 0..255 separated by blanks or tabs, the rest of the line after blanks/tabs
//    is the name (bytes that are not UTF-8 read as Windows-1252). Anything else is an error naming the line.
//  - ase: big-endian; blocks of any type other than 0x0001 (group start 0xC001, group end 0xC002, unknown)
//    are skipped by their length. A colour block in "RGB " (float32 0..1, clipped, rounded), "Gray",
//    "CMYK" (r = 255 (1-c)(1-k) ...) or "LAB " (L 0..1 as 0..100 %, a and b as they stand, D50). A version
//    other than 1.x, a block count beyond what the bytes can hold, a length past the end, a name length that
//    does not fit its block, NaN or infinite floats, an unknown colour model, trailing bytes are errors. The
//    name ends at its first NUL; an unpaired surrogate in it becomes U+FFFD.
//  - anything else: "Die Datei ist weder eine GIMP-Palette (.gpl) noch eine Adobe-Farbfelddatei (.ase)."
Palettenlesung paletteLesen(std::string_view bytes);

// The memo-file line for an imported colour (UTF-8, no line end): "r,g,b," then the name with every line
// break (CR, LF, VT, FF, U+0085, U+2028, U+2029) and tab turned into a blank, trimmed; an empty name gives
// "RGB-Farbe", as the program's own lines have.
std::string merkzeileFuerImport(const Palettenfarbe& farbe);

// The whole memo file after an import: `alt` byte for byte; CR LF when `alt` is not empty and its last byte
// is not LF; `kopfBytes` CR LF first when `alt` is empty (a new file); then each line of `zeilenUtf8` as
// merkzeileBytes writes it, with CR LF.
std::string merkImportInhalt(std::string_view alt, std::string_view kopfBytes,
                             const std::vector<std::string>& zeilenUtf8);

// The note of memo line `i` (counted from 0; merkdatei.h): the line's text after its third ",", trimmed of
// blanks and tabs; empty when the line has no colour.
std::string merkzeileNotiz(const Merkdatei& d, std::size_t i);

} // namespace tintora
