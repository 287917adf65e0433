#pragma once
// The memo-colour file on plain values: reading its bytes into palette fields, the fields' tooltips and
// texts, the header line, and the bytes that remembering a colour and saving the palette write.
//
// The file is read and written as bytes. Each line is decoded on its own: valid UTF-8 as UTF-8, anything
// else as Windows-1252, so files from older versions and lines typed in any editor both show right. The
// program writes its own lines in Windows-1252 whenever that holds every character.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintora {

// One colour line of the memo file as a field of the palette.
struct Merkfeld {
    std::uint32_t anfang = 0; // the line's first byte in Merkdatei::bytes
    std::uint32_t laenge = 0; // its length without the line end (no CR, no LF)
    std::uint32_t farbe = 0;  // colour number red + 256*green + 65536*blue, each component limited to 0..255
    bool hatFarbe = false;    // false when the line has fewer than three fields: no colour, no tooltip
};

struct Merkdatei {
    std::string bytes;            // the file's bytes, exactly as read
    std::vector<Merkfeld> felder; // one per colour line, in file order
};

// Splits the bytes into lines and makes the fields.
//  - A line ends at LF; one CR right before the LF belongs to the line end. A last line without line end is a
//    line; the empty piece after a final LF is not. Every other byte (NUL, a lone CR) stays in its line.
//  - An empty line is skipped, and so is a line whose first field (up to the first ","), trimmed of blanks
//  and
//    tabs, is not wholly a decimal number (`ganzerTextAlsZahl`): the header and the user's notes.
//  - Every other line is a field. With three or more fields its colour is made from the first three: each the
//    leading number of its field, rounded half to even, limited to 0..255 (not a number counts as 0).
//  - Lines that start or end beyond the reach of the 32-bit offsets (files over 4 GiB) make no field.
Merkdatei merkdateiLesen(std::string bytes);

// "RGB (" r ", " g ",  " b ")" (two blanks after the second comma) with the three numbers as read: the
// leading number of each field rounded half to even, not limited, written with `zahlText` ("300", "-5",
// "1E+30"). Empty when the field has no colour or `i` (counted from 0) is no field.
std::string merkfeldTooltip(const Merkdatei& d, std::size_t i);

// The field's line as UTF-8 text: valid UTF-8 as it is, anything else decoded as Windows-1252. Empty when
// `i` is no field.
std::string merkzeileText(const Merkdatei& d, std::size_t i);

// The program's header line (UTF-8), independent of any locale: "Tintora", the weekday in two letters
// (wochentag 1 = "Mo" ... 7 = "So"; 0 counts as Sunday too), dd.MM.yyyy, HH:mm:ss, then the sentence about
// the file's form with its own leading blank.
std::string merkKopfzeile(int wochentag, int tag, int monat, int jahr, int stunde, int minute, int sekunde);

// The bytes of a line the program writes (no line end): Windows-1252 when every character has a code there
// and those bytes read back as the same text; else the UTF-8 text unchanged. Either way the line reads back
// as `utf8` under the per-line rule of `merkzeileText`.
std::string merkzeileBytes(std::string_view utf8);

// Exactly what remembering a colour appends to the file, line ends CR LF:
//  - `dateiFehlt`: header bytes, CR LF, line bytes, CR LF;
//  - a non-empty file whose last byte is not LF (a hand-edited last line without line end): CR LF first, so
//    the new line does not run into the user's last line, then line bytes, CR LF;
//  - else line bytes, CR LF.
// `letztesByte` is the file's last byte, nothing for an empty file.
std::string merkAnhang(bool dateiFehlt, std::optional<char> letztesByte, std::string_view kopfBytes,
                       std::string_view zeileBytes);

// The whole new file for "Speichern": `kopfBytes` CR LF, then every line of d.bytes in its order, byte for
// byte, each ended with CR LF, leaving out (a) the first line when it begins with "Tintora " (the old header)
// and (b) the lines of the fields i with behalten[i] == false (a field beyond the end of `behalten` is kept);
// then each line of `dazu` with CR LF. When no line follows the header, one empty line does (header CR LF CR
// LF); saving such a file again gives the same bytes.
std::string merkSpeicherInhalt(const Merkdatei& d, const std::vector<bool>& behalten,
                               std::string_view kopfBytes, const std::vector<std::string>& dazu);

// Appends one character (up to U+10FFFF, no surrogate) as UTF-8.
void utf8Anhaengen(std::string& ziel, char32_t z);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool gueltigesUtf8(std::string_view bytes);
// Windows-1252 bytes as UTF-8. The five bytes without a character there (0x81, 0x8D, 0x8F, 0x90, 0x9D) become
// U+0081 etc., so nothing is lost.
std::string windows1252AlsUtf8(std::string_view bytes);
// UTF-8 text as Windows-1252 bytes; nullopt when a character has no code there or the text is no valid UTF-8.
// U+0081, U+008D, U+008F, U+0090 and U+009D go back to their bytes.
std::optional<std::string> utf8AlsWindows1252(std::string_view utf8);

} // namespace tintora
