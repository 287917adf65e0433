/*
 * Reads and writes colour palettes as byte strings: GIMP .gpl text, Adobe swatch exchange (.ase)
 * binary, a CSS block of custom properties, and a plain list of hex codes. The writers clamp every
 * component to 0..255 and, for .gpl and .ase, turn names into well-formed UTF-8. The readers pick
 * the format from the first bytes. They stop at the first bad line or block and return no colours,
 * only a German message. Further helpers map a file ending to a format, turn an imported colour
 * into a memo line, append such lines to a memo file's bytes, and take a memo line's note from
 * after its third comma.
 */
#include "collections/palettendatei.h"

#include "colour/farbmodelle.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace tintora {

namespace {

constexpr std::string_view GimpKopf = "GIMP Palette";
constexpr std::string_view AseKennung = "ASEF";
constexpr std::size_t AseKopfLaenge = 12;     // "ASEF", two version numbers, the block count
constexpr std::size_t AseBlockKopfLaenge = 6; // type and length
constexpr std::uint16_t AseFarbblock = 0x0001;
constexpr std::size_t AseKleinsterFarbblock = AseBlockKopfLaenge + 2 + 4 + 4 + 2; // no name, "Gray"
constexpr std::uint16_t AseFarbtypNormal = 2;
constexpr std::size_t AseHoechsteNamenseinheiten = 0xFFFF; // the name length is 16 bits, NUL included
constexpr char32_t Ersatzzeichen = 0xFFFD;

// Every written component passes through here, so -5 becomes 0 and 300 becomes 255.
int begrenzt(int anteil) {
    return std::clamp(anteil, 0, 255);
}

std::string zahl(std::uint64_t wert) {
    return std::to_string(wert);
}

// --- UTF-8 and UTF-16 --------------------------------------------------------------------------------------

// The next character of well-formed UTF-8 (gueltigesUtf8) at `pos`, which moves past it.
char32_t naechstesZeichen(std::string_view t, std::size_t& pos) {
    const auto b0 = static_cast<unsigned char>(t[pos]);
    // The lead byte gives the number of continuation bytes: none below 0x80, one below 0xE0, two
    // below 0xF0, otherwise three. The input must be well-formed, because the continuation bytes
    // are read without a length check.
    const int folge = b0 < 0x80 ? 0 : b0 < 0xE0 ? 1 : b0 < 0xF0 ? 2 : 3;
    // Keeps the payload bits of the lead byte. For "ä" (C3 A4) this gives 0x03, and then (0x03 <<
    // 6) | 0x24 = 0xE4.
    char32_t z = folge == 0 ? b0 : folge == 1 ? (b0 & 0x1F) : folge == 2 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k <= folge; ++k)
        z = (z << 6) | (static_cast<unsigned char>(t[pos + static_cast<std::size_t>(k)]) & 0x3F);
    pos += static_cast<std::size_t>(folge) + 1;
    return z;
}

// A name as well-formed UTF-8: bytes that are not UTF-8 are read as Windows-1252.
std::string alsUtf8(std::string_view name) {
    // Valid UTF-8 is copied unchanged; otherwise every byte is taken as Windows-1252.
    return gueltigesUtf8(name) ? std::string(name) : windows1252AlsUtf8(name);
}

bool istZeilenumbruchOderTab(char32_t z) {
    // Besides the ASCII controls, NEL (0x85) and the Unicode line and paragraph separators count
    // as breaks.
    return z == U'\t' || z == U'\n' || z == U'\v' || z == U'\f' || z == U'\r' || z == 0x85 || z == 0x2028 ||
           z == 0x2029;
}

// The name on one line: well-formed UTF-8, every line break and tab a blank.
std::string einzeilig(std::string_view name) {
    const std::string utf8 = alsUtf8(name);
    std::string ergebnis;
    ergebnis.reserve(utf8.size());
    std::size_t pos = 0;
    // Copies each character's own bytes unless it is a break or a tab, so "a\r\nb" becomes "a  b"
    // with two blanks.
    while (pos < utf8.size()) {
        const std::size_t anfang = pos;
        const char32_t z = naechstesZeichen(utf8, pos);
        if (istZeilenumbruchOderTab(z))
            ergebnis.push_back(' ');
        else
            ergebnis.append(utf8, anfang, pos - anfang);
    }
    return ergebnis;
}

std::string_view ohneRaender(std::string_view t, std::string_view zeichen) {
    // An empty input, or one made only of the given characters, gives an empty view.
    const std::size_t anfang = t.find_first_not_of(zeichen);
    if (anfang == std::string_view::npos)
        return {};
    // For example, ohneRaender("--ab-", "-") gives "ab".
    return t.substr(anfang, t.find_last_not_of(zeichen) - anfang + 1);
}

// UTF-16 code units of well-formed UTF-8, at most `hoechstens` (a pair is never split).
std::vector<std::uint16_t> utf16Aus(std::string_view utf8, std::size_t hoechstens) {
    std::vector<std::uint16_t> einheiten;
    // Reserves at most one unit per byte, because no character needs more units than it has bytes.
    einheiten.reserve(std::min(utf8.size(), hoechstens));
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t z = naechstesZeichen(utf8, pos);
        // A character of the basic plane takes one unit and any other takes a surrogate pair. The
        // loop stops before a character that would pass the limit, so no pair is ever half
        // written.
        if (z < 0x10000) {
            if (einheiten.size() + 1 > hoechstens)
                break;
            einheiten.push_back(static_cast<std::uint16_t>(z));
        } else {
            if (einheiten.size() + 2 > hoechstens)
                break;
            // U+1F600 gives v = 0xF600, which splits into 0xD800 + 0x3D = 0xD83D and 0xDC00 +
            // 0x200 = 0xDE00.
            const char32_t v = z - 0x10000;
            einheiten.push_back(static_cast<std::uint16_t>(0xD800 + (v >> 10)));
            einheiten.push_back(static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF)));
        }
    }
    return einheiten;
}

// --- writing -----------------------------------------------------------------------------------------------

void dreistellig(std::string& ziel, int wert) {
    // "%3d" of 0..255
    char ziffern[3] = {' ', ' ', ' '};
    int stelle = 2;
    do {
        // Digits are filled from the right, so 7 gives "  7" and 128 gives "128".
        ziffern[stelle--] = static_cast<char>('0' + wert % 10);
        wert /= 10;
    } while (wert > 0 && stelle >= 0);
    ziel.append(ziffern, 3);
}

std::string gplSchreiben(const std::vector<Palettenfarbe>& farben, std::string_view palettenname) {
    std::string bytes;
    bytes.reserve(64 + farben.size() * 24);
    bytes += GimpKopf;
    bytes += "\nName: ";
    bytes += einzeilig(palettenname);
    // "Columns: 0" and a lone "#" line follow the name; gplLesen skips both kinds of line when it
    // reads the file back.
    bytes += "\nColumns: 0\n#\n";
    for (const Palettenfarbe& f : farben) {
        // Each colour line holds three right-aligned numbers, a tab and the name, for example "255
        // 128   0" followed by a tab and "Meer".
        dreistellig(bytes, begrenzt(f.farbe.rot));
        bytes += ' ';
        dreistellig(bytes, begrenzt(f.farbe.gruen));
        bytes += ' ';
        dreistellig(bytes, begrenzt(f.farbe.blau));
        bytes += '\t';
        // An empty name becomes "Unbenannt"; other names lose their breaks and tabs, so each
        // colour stays on one line.
        bytes += f.name.empty() ? std::string("Unbenannt") : einzeilig(f.name);
        bytes += '\n';
    }
    return bytes;
}

// Big-endian, high byte first, as all numbers are written in aseSchreiben.
void u16Anhaengen(std::string& ziel, std::uint16_t wert) {
    ziel.push_back(static_cast<char>(wert >> 8));
    ziel.push_back(static_cast<char>(wert & 0xFF));
}

void u32Anhaengen(std::string& ziel, std::uint32_t wert) {
    for (int verschiebung = 24; verschiebung >= 0; verschiebung -= 8)
        ziel.push_back(static_cast<char>((wert >> verschiebung) & 0xFF));
}

// The float's bits are written big-endian, so 1.0f gives 3F 80 00 00.
void floatAnhaengen(std::string& ziel, float wert) {
    u32Anhaengen(ziel, std::bit_cast<std::uint32_t>(wert));
}

// The header is "ASEF", version 1.0, then the block count. Only colour blocks are written, so the
// count equals the number of colours.
std::string aseSchreiben(const std::vector<Palettenfarbe>& farben) {
    std::string bytes;
    bytes.reserve(AseKopfLaenge + farben.size() * 48);
    bytes += AseKennung;
    u16Anhaengen(bytes, 1);
    u16Anhaengen(bytes, 0);
    u32Anhaengen(bytes, static_cast<std::uint32_t>(farben.size()));
    for (const Palettenfarbe& f : farben) {
        // The name is capped at 0xFFFE units, so the count including its closing NUL still fits in
        // 16 bits.
        const std::vector<std::uint16_t> name = utf16Aus(alsUtf8(f.name), AseHoechsteNamenseinheiten - 1);
        const std::size_t namenseinheiten = name.size() + 1;
        // The length leaves out the 6-byte block header. It covers the unit count, the units with
        // their NUL, the model, three floats and the colour type. A name of 4 units gives 2 + 10 +
        // 4 + 12 + 2 = 30.
        const std::size_t laenge = 2 + 2 * namenseinheiten + 4 + 3 * 4 + 2;
        u16Anhaengen(bytes, AseFarbblock);
        u32Anhaengen(bytes, static_cast<std::uint32_t>(laenge));
        u16Anhaengen(bytes, static_cast<std::uint16_t>(namenseinheiten));
        for (const std::uint16_t einheit : name)
            u16Anhaengen(bytes, einheit);
        u16Anhaengen(bytes, 0);
        bytes += "RGB ";
        // Components are stored as floats from 0 to 1: 128 becomes 128/255, about 0.502.
        floatAnhaengen(bytes, static_cast<float>(begrenzt(f.farbe.rot)) / 255.0f);
        floatAnhaengen(bytes, static_cast<float>(begrenzt(f.farbe.gruen)) / 255.0f);
        floatAnhaengen(bytes, static_cast<float>(begrenzt(f.farbe.blau)) / 255.0f);
        u16Anhaengen(bytes, AseFarbtypNormal);
    }
    return bytes;
}

void hexAnhaengen(std::string& ziel, Anteile a) {
    // Lowercase digits: (255, 128, 0) gives "#ff8000".
    static constexpr char Ziffern[] = "0123456789abcdef";
    ziel += '#';
    for (const int anteil : {begrenzt(a.rot), begrenzt(a.gruen), begrenzt(a.blau)}) {
        ziel += Ziffern[anteil >> 4];
        ziel += Ziffern[anteil & 15];
    }
}

// The property name of a colour's name: a-z, 0-9 and "-" kept (A-Z lowered), every run of anything else one
// "-", no "-" at either end.
std::string cssName(std::string_view name) {
    // "Meer Blau!" gives "meer-blau", and "Grün" gives "gr-n".
    std::string ergebnis;
    bool inLauf = false;
    // Works on bytes, so the bytes of a non-ASCII character join a run and become one "-".
    for (const char c : name) {
        const char klein = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        const bool erlaubt = (klein >= 'a' && klein <= 'z') || (klein >= '0' && klein <= '9') || klein == '-';
        if (erlaubt) {
            ergebnis += klein;
            inLauf = false;
        } else if (!inLauf) {
            ergebnis += '-';
            inLauf = true;
        }
    }
    const std::string_view ohne = ohneRaender(ergebnis, "-");
    return std::string(ohne);
}

std::string cssSchreiben(const std::vector<Palettenfarbe>& farben) {
    std::string bytes = ":root {\n";
    std::unordered_set<std::string> vergeben;
    std::unordered_map<std::string, std::size_t> naechsteNummer; // per name: the next suffix to try
    vergeben.reserve(farben.size());
    for (std::size_t i = 0; i < farben.size(); ++i) {
        // An empty result falls back to "farbe-" and the colour's position counted from 1, so a
        // nameless third colour is "farbe-3".
        std::string name = cssName(farben[i].name);
        if (name.empty())
            name = "farbe-" + zahl(i + 1);
        if (vergeben.contains(name)) {
            // Three colours named "Rot" give rot, rot-2 and rot-3. The saved counter lets a later
            // duplicate go on from the next suffix, and a suffix already taken by a real name is
            // skipped.
            std::size_t& nummer = naechsteNummer.try_emplace(name, 2).first->second;
            std::string versuch;
            do {
                versuch = name + '-' + zahl(nummer++);
            } while (vergeben.contains(versuch));
            name = std::move(versuch);
        }
        vergeben.insert(name);
        bytes += "  --";
        bytes += name;
        bytes += ": ";
        hexAnhaengen(bytes, farben[i].farbe);
        bytes += ";\n";
    }
    bytes += "}\n";
    return bytes;
}

// One lowercase "#rrggbb" per line, with nothing else in the file.
std::string hexlisteSchreiben(const std::vector<Palettenfarbe>& farben) {
    std::string bytes;
    bytes.reserve(farben.size() * 8);
    for (const Palettenfarbe& f : farben) {
        hexAnhaengen(bytes, f.farbe);
        bytes += '\n';
    }
    return bytes;
}

// --- reading GIMP palettes ---------------------------------------------------------------------------------

bool istLeerzeichen(char c) {
    return c == ' ' || c == '\t';
}

// Only A-Z are folded to lowercase; every other byte must match exactly.
bool beginntMitOhneGross(std::string_view text, std::string_view anfang) {
    if (text.size() < anfang.size())
        return false;
    // std::equal covers only the length of anfang, and the size check above keeps text from being
    // read past its end.
    return std::equal(anfang.begin(), anfang.end(), text.begin(), [](char a, char b) {
        const auto klein = [](char c) {
            return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        };
        return klein(a) == klein(b);
    });
}

std::string zeilenfehler(std::size_t zeile) {
    return "Zeile " + zahl(zeile) + " ist keine Farbzeile (drei Zahlen 0 bis 255, dann ein Name).";
}

// One colour line: three whole numbers 0..255 separated by blanks or tabs, then the name. Fills `farbe`
// or gives the error.
std::string gplFarbzeile(std::string_view zeile, std::size_t nummer, Palettenfarbe& farbe) {
    std::size_t pos = 0;
    int anteile[3] = {0, 0, 0};
    // Blanks or tabs may come before each number, and from the second number on at least one is
    // required. So "  10\t20 30 Meer" is read as 10, 20, 30 and the name "Meer".
    for (int k = 0; k < 3; ++k) {
        const std::size_t vorher = pos;
        while (pos < zeile.size() && istLeerzeichen(zeile[pos]))
            ++pos;
        if (k > 0 && pos == vorher)
            return zeilenfehler(nummer); // no separator between two numbers
        const std::size_t ziffernAnfang = pos;
        std::uint32_t wert = 0;
        while (pos < zeile.size() && zeile[pos] >= '0' && zeile[pos] <= '9') {
            // Digits are still consumed after the value passes 255, but the value stops growing.
            // It stays at most 2559, so a long run of digits cannot overflow and is reported as
            // out of range.
            if (wert <= 255)
                wert = wert * 10 + static_cast<std::uint32_t>(zeile[pos] - '0');
            ++pos;
        }
        if (pos == ziffernAnfang)
            return zeilenfehler(nummer);
        if (pos < zeile.size() && !istLeerzeichen(zeile[pos]))
            return zeilenfehler(nummer); // "3x", "-1", "2.5"
        // The message quotes at most 20 digits and marks a longer run with an ellipsis.
        if (wert > 255) {
            std::string geschrieben(
                zeile.substr(ziffernAnfang, std::min<std::size_t>(pos - ziffernAnfang, 20)));
            if (pos - ziffernAnfang > 20)
                geschrieben += "…";
            return "In Zeile " + zahl(nummer) + " liegt die Zahl " + geschrieben +
                   " nicht zwischen 0 und 255.";
        }
        anteile[k] = static_cast<int>(wert);
    }
    // The name is everything after the blanks that follow the third number, including any trailing
    // blanks; it may be empty.
    while (pos < zeile.size() && istLeerzeichen(zeile[pos]))
        ++pos;
    farbe.farbe = Anteile{anteile[0], anteile[1], anteile[2]};
    farbe.name = alsUtf8(zeile.substr(pos));
    return {};
}

Palettenlesung gplLesen(std::string_view bytes) {
    Palettenlesung lesung;
    const char* const p = bytes.data();
    const std::size_t n = bytes.size();
    std::size_t pos = 0;
    std::size_t nummer = 0;
    while (pos < n) {
        ++nummer;
        // Lines are split at LF and a CR before it is dropped, so CRLF files read the same as LF
        // files.
        const void* lf = std::memchr(p + pos, '\n', n - pos);
        const std::size_t ende = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - p) : n;
        std::string_view zeile(p + pos, ende - pos);
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.remove_suffix(1);
        pos = lf ? ende + 1 : n;

        // The first line must be exactly "GIMP Palette" and must end in a line break. A lowercase
        // header passes paletteLesen's check and is then rejected here.
        if (nummer == 1) {
            if (zeile != GimpKopf || !lf)
                return {{}, "Die Datei beginnt nicht mit der Zeile „GIMP Palette“."};
            continue;
        }
        // Comment, "Name:", "Columns:" and blank lines are skipped wherever they stand; the
        // prefixes are matched case-sensitively.
        if (zeile.starts_with('#') || zeile.starts_with("Name:") || zeile.starts_with("Columns:") ||
            zeile.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        Palettenfarbe farbe;
        // The first bad line ends the read, and colours already read are discarded.
        std::string fehler = gplFarbzeile(zeile, nummer, farbe);
        if (!fehler.empty())
            return {{}, std::move(fehler)};
        lesung.farben.push_back(std::move(farbe));
    }
    return lesung;
}

// --- reading Adobe swatch exchange files -------------------------------------------------------------------

std::uint16_t u16Bei(std::string_view b, std::size_t pos) {
    // No bounds check is made: the callers check that two bytes are there.
    return static_cast<std::uint16_t>((static_cast<unsigned char>(b[pos]) << 8) |
                                      static_cast<unsigned char>(b[pos + 1]));
}

std::uint32_t u32Bei(std::string_view b, std::size_t pos) {
    return (static_cast<std::uint32_t>(u16Bei(b, pos)) << 16) | u16Bei(b, pos + 2);
}

float floatBei(std::string_view b, std::size_t pos) {
    return std::bit_cast<float>(u32Bei(b, pos));
}

// `anzahl` big-endian UTF-16 code units from `pos` as UTF-8, up to the first NUL; an unpaired surrogate
// becomes U+FFFD.
std::string utf8AusUtf16(std::string_view b, std::size_t pos, std::size_t anzahl) {
    // The caller must have checked that 2 × anzahl bytes from pos are inside b.
    std::string text;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const char32_t e = u16Bei(b, pos + 2 * i);
        if (e == 0)
            break;
        // The next unit is looked at only within the count, so a high surrogate in the last unit
        // becomes U+FFFD.
        const char32_t folgende = i + 1 < anzahl ? u16Bei(b, pos + 2 * (i + 1)) : 0;
        if (e >= 0xD800 && e <= 0xDBFF && folgende >= 0xDC00 && folgende <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            utf8Anhaengen(text, 0x10000 + ((e - 0xD800) << 10) + (folgende - 0xDC00));
            ++i;
        } else if (e >= 0xD800 && e <= 0xDFFF) {
            utf8Anhaengen(text, Ersatzzeichen);
        } else {
            utf8Anhaengen(text, e);
        }
    }
    return text;
}

std::string modellText(std::string_view modell) {
    // Printable ASCII models are quoted; the bytes 00 01 02 03 are shown as "0x00010203".
    const bool druckbar =
        std::all_of(modell.begin(), modell.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
    if (druckbar)
        return "„" + std::string(modell) + "“";
    static constexpr char Ziffern[] = "0123456789ABCDEF";
    std::string hex = "0x";
    for (const char c : modell) {
        hex += Ziffern[static_cast<unsigned char>(c) >> 4];
        hex += Ziffern[static_cast<unsigned char>(c) & 15];
    }
    return hex;
}

std::string blockBei(std::size_t anfang) {
    return "Block bei Byte " + zahl(anfang);
}

// The colour block's content [anfang, ende), the block itself starting at `block`.
std::string aseFarbe(std::string_view b, std::size_t block, std::size_t anfang, std::size_t ende,
                     Palettenfarbe& farbe) {
    // Remaining space is compared as differences rather than sums, so pos never passes ende and no
    // value can wrap around.
    if (ende - anfang < 2)
        return "Der Name im " + blockBei(block) + " reicht über das Blockende hinaus.";
    const std::size_t einheiten = u16Bei(b, anfang);
    const std::size_t namensAnfang = anfang + 2;
    // The unit count includes the closing NUL, and reading stops at the first NUL anyway.
    if (2 * einheiten > ende - namensAnfang)
        return "Der Name im " + blockBei(block) + " reicht über das Blockende hinaus.";
    farbe.name = utf8AusUtf16(b, namensAnfang, einheiten);

    std::size_t pos = namensAnfang + 2 * einheiten;
    if (ende - pos < 4)
        return "Die Farbe im " + blockBei(block) + " reicht über das Blockende hinaus.";
    const std::string_view modell = b.substr(pos, 4);
    pos += 4;
    std::size_t werte = 0;
    // RGB and LAB take three floats, CMYK four and Gray one.
    if (modell == "RGB " || modell == "LAB ")
        werte = 3;
    else if (modell == "CMYK")
        werte = 4;
    else if (modell == "Gray")
        werte = 1;
    else
        return "Der " + blockBei(block) + " hat das unbekannte Farbmodell " + modellText(modell) + ".";
    // The room checked covers the floats and the 2-byte colour type that ends the block; the type
    // itself is not read.
    if (ende - pos < werte * 4 + 2)
        return "Die Farbe im " + blockBei(block) + " reicht über das Blockende hinaus.";
    double w[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < werte; ++i) {
        w[i] = floatBei(b, pos + 4 * i);
        // A NaN or infinite value rejects the whole file.
        if (!std::isfinite(w[i]))
            return "Der " + blockBei(block) + " enthält einen Farbwert, der keine endliche Zahl ist.";
    }
    if (modell == "RGB ") {
        farbe.farbe = anteileAus(SrgbAnteile{w[0], w[1], w[2]});
    } else if (modell == "Gray") {
        farbe.farbe = anteileAus(SrgbAnteile{w[0], w[0], w[0]});
    } else if (modell == "CMYK") {
        const auto c = [](double v) {
            return std::clamp(v, 0.0, 1.0);
        };
        // Each channel is clamped and then becomes (1 − channel) × (1 − K): C = 0, M = 0.5, Y = 1,
        // K = 0 gives 1, 0.5, 0.
        const double k = 1 - c(w[3]);
        farbe.farbe = anteileAus(SrgbAnteile{(1 - c(w[0])) * k, (1 - c(w[1])) * k, (1 - c(w[2])) * k});
    } else {
        // L is stored from 0 to 1 and scaled to 0 to 100; a and b are used as stored.
        farbe.farbe = anteileAus(srgbAus(Lab{w[0] * 100, w[1], w[2]})); // CIE Lab on D50
    }
    return {};
}

Palettenlesung aseLesen(std::string_view b) {
    // Twelve bytes are needed for the signature, both version numbers and the block count.
    if (b.size() < AseKopfLaenge)
        return {{}, "Die Datei endet schon im Dateikopf (12 Bytes) einer Adobe-Farbfelddatei."};
    const std::uint16_t hauptversion = u16Bei(b, 4);
    // Only major version 1 is accepted; the minor version appears only in the message.
    if (hauptversion != 1)
        return {{},
                "Die Adobe-Farbfelddatei hat die Version " + zahl(hauptversion) + "." + zahl(u16Bei(b, 6)) +
                    "; lesbar ist nur die Version 1."};
    const std::uint32_t bloecke = u32Bei(b, 8);
    // Every block takes at least its type and length: a count beyond that cannot be true, and is checked
    // before anything is reserved for it.
    const std::size_t platz = (b.size() - AseKopfLaenge) / AseBlockKopfLaenge;
    // A 30-byte file has room for (30 − 12) / 6 = 3 blocks, so a count of 4 is rejected.
    if (bloecke > platz)
        return {{},
                "Die Datei nennt " + zahl(bloecke) + (bloecke == 1 ? " Block" : " Blöcke") +
                    ", hat aber nur Platz für " + zahl(platz) + "."};

    Palettenlesung lesung;
    // The reserve is also bounded by how many of the smallest colour blocks could fit in the bytes
    // that remain.
    lesung.farben.reserve(std::min<std::size_t>(bloecke, (b.size() - AseKopfLaenge) / AseKleinsterFarbblock));
    std::size_t pos = AseKopfLaenge;
    for (std::uint32_t i = 0; i < bloecke; ++i) {
        const std::size_t block = pos;
        // pos never passes the size, so this difference cannot wrap.
        if (b.size() - pos < AseBlockKopfLaenge)
            return {{}, "Der " + blockBei(block) + " reicht über das Dateiende hinaus."};
        const std::uint16_t typ = u16Bei(b, pos);
        const std::uint32_t laenge = u32Bei(b, pos + 2);
        pos += AseBlockKopfLaenge;
        // The length is compared with the bytes that remain instead of being added to pos, so a
        // length near 2^32 cannot wrap the block end.
        if (laenge > b.size() - pos)
            return {{}, "Der " + blockBei(block) + " reicht über das Dateiende hinaus."};
        const std::size_t ende = pos + laenge;
        if (typ == AseFarbblock) {
            Palettenfarbe farbe;
            std::string fehler = aseFarbe(b, block, pos, ende, farbe);
            if (!fehler.empty())
                return {{}, std::move(fehler)};
            lesung.farben.push_back(std::move(farbe));
        }
        pos = ende; // groups and unknown blocks are skipped
    }
    // Bytes after the counted blocks make the whole read fail.
    if (pos != b.size()) {
        const std::size_t rest = b.size() - pos;
        return {{}, "Nach dem letzten Block stehen noch " + zahl(rest) + (rest == 1 ? " Byte." : " Bytes.")};
    }
    return lesung;
}

} // namespace

// Only the text from the last dot counts, compared without regard to case: "Farben.GPL" is gpl,
// "x.gpl.bak" gives nothing, and so does a name without a dot.
std::optional<Palettenformat> palettenformatAusEndung(std::string_view dateiname) {
    const std::size_t punkt = dateiname.rfind('.');
    if (punkt == std::string_view::npos)
        return std::nullopt;
    const std::string_view endung = dateiname.substr(punkt);
    const auto ist = [&](std::string_view e) {
        // The equal sizes turn the prefix test into an exact match.
        return endung.size() == e.size() && beginntMitOhneGross(endung, e);
    };
    if (ist(".gpl"))
        return Palettenformat::gpl;
    if (ist(".ase"))
        return Palettenformat::ase;
    if (ist(".css"))
        return Palettenformat::css;
    if (ist(".txt"))
        return Palettenformat::hexliste;
    return std::nullopt;
}

std::string paletteSchreiben(const std::vector<Palettenfarbe>& farben, Palettenformat format,
                             std::string_view palettenname) {
    switch (format) {
    case Palettenformat::gpl:
        return gplSchreiben(farben, palettenname);
    case Palettenformat::ase:
        return aseSchreiben(farben);
    case Palettenformat::css:
        return cssSchreiben(farben);
    case Palettenformat::hexliste:
        return hexlisteSchreiben(farben);
    }
    // Reached only for a value outside the four formats, and then no bytes are produced.
    return {};
}

Palettenlesung paletteLesen(std::string_view bytes) {
    // ASE is recognised by the exact "ASEF" bytes and GIMP by a case-insensitive "GIMP Palette"
    // prefix.
    if (bytes.starts_with(AseKennung))
        return aseLesen(bytes);
    if (beginntMitOhneGross(bytes, GimpKopf))
        return gplLesen(bytes);
    return {{}, "Die Datei ist weder eine GIMP-Palette (.gpl) noch eine Adobe-Farbfelddatei (.ase)."};
}

std::string merkzeileFuerImport(const Palettenfarbe& farbe) {
    // Clamped values are never negative, so the cast to an unsigned type keeps them. The colour
    // (300, 12, −4) named " Meer\tblau " gives "255,12,0,Meer blau".
    std::string zeile = zahl(static_cast<std::uint64_t>(begrenzt(farbe.farbe.rot))) + ',' +
                        zahl(static_cast<std::uint64_t>(begrenzt(farbe.farbe.gruen))) + ',' +
                        zahl(static_cast<std::uint64_t>(begrenzt(farbe.farbe.blau))) + ',';
    const std::string name = einzeilig(farbe.name);
    const std::string_view notiz = ohneRaender(name, " ");
    zeile += notiz.empty() ? std::string_view("RGB-Farbe") : notiz;
    return zeile;
}

std::string merkImportInhalt(std::string_view alt, std::string_view kopfBytes,
                             const std::vector<std::string>& zeilenUtf8) {
    std::string inhalt;
    // The reserve is counted from the UTF-8 lines plus the header and the CRLFs, so it is only an
    // estimate of the final size.
    std::size_t groesse = alt.size() + kopfBytes.size() + 4;
    for (const std::string& z : zeilenUtf8)
        groesse += z.size() + 2;
    inhalt.reserve(groesse);
    inhalt += alt;
    // An empty file first gets the header line. A file whose last byte is not LF gets a CRLF, so
    // "a" becomes "a\r\n" before the new lines. Existing bytes are never changed.
    if (alt.empty()) {
        inhalt += kopfBytes;
        inhalt += "\r\n";
    } else if (alt.back() != '\n') {
        inhalt += "\r\n";
    }
    for (const std::string& z : zeilenUtf8) {
        // Each line passes through merkzeileBytes and ends with CRLF.
        inhalt += merkzeileBytes(z);
        inhalt += "\r\n";
    }
    return inhalt;
}

std::string merkzeileNotiz(const Merkdatei& d, std::size_t i) {
    // An index past the end or a field without a colour gives an empty note.
    if (i >= d.felder.size() || !d.felder[i].hatFarbe)
        return {};
    const std::string text = merkzeileText(d, i);
    std::size_t pos = 0;
    // The note is what follows the third comma, trimmed of blanks and tabs. "10,20,30, Meer "
    // gives "Meer", "1,2,3,a,b" gives "a,b", and fewer than three commas give an empty note.
    for (int komma = 0; komma < 3; ++komma) {
        pos = text.find(',', pos);
        if (pos == std::string::npos)
            return {};
        ++pos;
    }
    return std::string(ohneRaender(std::string_view(text).substr(pos), " \t"));
}

} // namespace tintora
