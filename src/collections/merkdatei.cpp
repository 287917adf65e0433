/*
 * Reads the memo-colour file as raw bytes, indexes its colour lines by byte offset without copying
 * them, and builds what appending and saving write, passing every untouched line through byte for
 * byte. `zeilenDurchgehen` is the one line splitter for both reading and saving. So the offsets
 * kept in `Merkfeld::anfang` meet the same `Zeile::anfang` again at save time, and
 * `merkSpeicherInhalt` finds the field lines that way. Text moves between UTF-8 and Windows-1252
 * through the strict decoder `naechstesZeichen` and the table for bytes 0x80 to 0x9F.
 */
#include "collections/merkdatei.h"

#include "colour/vorgaben.h"
#include "colour/zahlen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace tintora {

namespace {

constexpr std::string_view ZeilenEnde = "\r\n";
constexpr std::string_view AlterKopf = "Tintora ";
// Offsets are stored as uint32_t, so a line ending past this value cannot be recorded.
constexpr std::size_t HoechsterVersatz = std::numeric_limits<std::uint32_t>::max();

// The characters of the Windows-1252 bytes 0x80 to 0x9F; the five bytes without one keep their own number.
constexpr std::array<char32_t, 32> Sonderzeichen1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// One line of the file: where it starts and its text without the line end.
struct Zeile {
    std::size_t anfang = 0;
    std::string_view text;
};

// Calls `tun(zeile)` for every line of `bytes` in order, without copying.
template <typename Tun> void zeilenDurchgehen(std::string_view bytes, Tun&& tun) {
    const char* const p = bytes.data();
    const std::size_t n = bytes.size();
    std::size_t pos = 0;
    while (pos < n) {
        const void* lf = std::memchr(p + pos, '\n', n - pos);
        const std::size_t ende = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - p) : n;
        std::size_t textEnde = ende;
        // A CR is stripped only when an LF follows and the line is not empty, so "a\r" at the end
        // of the file keeps its CR, and an empty line never reads before its own start.
        if (lf && textEnde > pos && p[textEnde - 1] == '\r')
            --textEnde;
        // `tun` returns false to stop the walk; `merkdateiLesen` does so at the offset limit.
        if (!tun(Zeile{pos, std::string_view(p + pos, textEnde - pos)}))
            return;
        // After a final LF, pos equals n and the loop ends, so no empty piece follows it.
        pos = lf ? ende + 1 : n;
    }
}

// The first three fields of a line split at ","; `anzahl` counts them up to three.
struct ErsteFelder {
    std::array<std::string_view, 3> feld;
    int anzahl = 0;
};

ErsteFelder ersteFelder(std::string_view zeile) {
    ErsteFelder f;
    std::size_t pos = 0;
    while (f.anzahl < 3) {
        // When no comma is left, komma - pos wraps around and substr takes the rest of the line:
        // "10,20" gives fields "10" and "20" with anzahl 2; "1,2,3,4" stops after "3".
        const std::size_t komma = zeile.find(',', pos);
        f.feld[static_cast<std::size_t>(f.anzahl++)] = zeile.substr(pos, komma - pos);
        if (komma == std::string_view::npos)
            break;
        pos = komma + 1;
    }
    return f;
}

// A component as read: the leading number rounded half to even.
double gelesenerAnteil(std::string_view feld) {
    return rundeHalbGerade(fuehrendeZahl(feld));
}

std::uint32_t begrenzterAnteil(double gelesen) {
    // NaN is counted as 0, since clamp would keep it and the cast would be undefined. The value is
    // already whole, so the cast truncates nothing: 300 gives 255, -5 gives 0.
    if (std::isnan(gelesen))
        return 0;
    return static_cast<std::uint32_t>(std::clamp(gelesen, 0.0, 255.0));
}

// The next character of well-formed UTF-8 at `pos`, which moves past it; nullopt at a malformed sequence.
std::optional<char32_t> naechstesZeichen(std::string_view t, std::size_t& pos) {
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(t[i]);
    };
    // The caller must ensure pos < t.size(); this byte is read unchecked. On every failure pos
    // stays where it was.
    const unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int folge = 0;
    char32_t z = 0;
    char32_t kleinstes = 0;
    // 0xC0 and 0xC1 could only start overlong two-byte forms, and leads above 0xF4 would exceed
    // U+10FFFF, so they are refused at once.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        folge = 1;
        z = b0 & 0x1F;
        kleinstes = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        folge = 2;
        z = b0 & 0x0F;
        kleinstes = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        folge = 3;
        z = b0 & 0x07;
        kleinstes = 0x10000;
    } else {
        return std::nullopt;
    }
    // The lead byte needs `folge` bytes after it: a two-byte lead as the last byte leaves size -
    // pos = 1, which is not more than 1, so it fails.
    if (t.size() - pos <= static_cast<std::size_t>(folge))
        return std::nullopt;
    for (int k = 1; k <= folge; ++k) {
        const unsigned char b = byte(pos + static_cast<std::size_t>(k));
        if ((b & 0xC0) != 0x80)
            return std::nullopt;
        z = (z << 6) | (b & 0x3F);
    }
    // `kleinstes` rejects overlong forms: E0 80 80 decodes to 0, below 0x800. Surrogates cannot
    // appear in UTF-8.
    if (z < kleinstes || z > 0x10FFFF || (z >= 0xD800 && z <= 0xDFFF))
        return std::nullopt;
    pos += static_cast<std::size_t>(folge) + 1;
    return z;
}

std::optional<char> windows1252Byte(char32_t z) {
    // Below 0x80 and from 0xA0 to 0xFF the code point is the byte itself. Any other character must
    // be found in the table, and its index gives the byte 0x80 + index.
    if (z < 0x80 || (z >= 0xA0 && z <= 0xFF))
        return static_cast<char>(z);
    const auto* treffer = std::find(Sonderzeichen1252.begin(), Sonderzeichen1252.end(), z);
    if (treffer == Sonderzeichen1252.end())
        return std::nullopt;
    return static_cast<char>(0x80 + (treffer - Sonderzeichen1252.begin()));
}

const Merkfeld* feldAn(const Merkdatei& d, std::size_t i) {
    // `i` counts from 0; an index past the end gives null rather than a field.
    return i < d.felder.size() ? &d.felder[i] : nullptr;
}

std::string_view zeileVon(const Merkdatei& d, const Merkfeld& f) {
    // The offsets are valid only while `d.bytes` is the buffer they were read from.
    return std::string_view(d.bytes).substr(f.anfang, f.laenge);
}

} // namespace

// The caller must pass a code point of at most U+10FFFF. For example U+00E4 becomes 0xC0 | 3 = C3
// and 0x80 | 0x24 = A4.
void utf8Anhaengen(std::string& ziel, char32_t z) {
    if (z < 0x80) {
        ziel.push_back(static_cast<char>(z));
    } else if (z < 0x800) {
        ziel.push_back(static_cast<char>(0xC0 | (z >> 6)));
        ziel.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    } else if (z < 0x10000) {
        ziel.push_back(static_cast<char>(0xE0 | (z >> 12)));
        ziel.push_back(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
        ziel.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    } else {
        ziel.push_back(static_cast<char>(0xF0 | (z >> 18)));
        ziel.push_back(static_cast<char>(0x80 | ((z >> 12) & 0x3F)));
        ziel.push_back(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
        ziel.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    }
}

Merkdatei merkdateiLesen(std::string bytes) {
    Merkdatei d;
    // The bytes are moved into `d` before the walk, so every offset refers to the kept copy.
    d.bytes = std::move(bytes);
    zeilenDurchgehen(d.bytes, [&d](const Zeile& z) {
        // Stopping here also drops every later line, since none can lie closer to the start.
        if (z.anfang + z.text.size() > HoechsterVersatz)
            return false; // the offsets reach no further
        if (z.text.empty())
            return true;
        const ErsteFelder f = ersteFelder(z.text);
        // The trimmed first field is wholly a number; no "," can be in it, so its value is also the leading
        // number of the field.
        const std::optional<double> erstes = ganzerTextAlsZahl(f.feld[0]);
        // The header and note lines end here: they stay in `bytes` but become no field.
        if (!erstes)
            return true;
        Merkfeld feld;
        // These casts fit because of the offset check above.
        feld.anfang = static_cast<std::uint32_t>(z.anfang);
        feld.laenge = static_cast<std::uint32_t>(z.text.size());
        // Exactly three fields are counted, however many the line has. A line "1,2" becomes a
        // field without colour.
        if (f.anzahl == 3) {
            feld.hatFarbe = true;
            // Example: "10,300,2.5,Notiz" gives 10 + 256*255 + 65536*2 (2.5 rounds to 2) = 196362.
            feld.farbe = begrenzterAnteil(rundeHalbGerade(*erstes)) +
                         256 * begrenzterAnteil(gelesenerAnteil(f.feld[1])) +
                         65536 * begrenzterAnteil(gelesenerAnteil(f.feld[2]));
        }
        d.felder.push_back(feld);
        return true;
    });
    return d;
}

std::string merkfeldTooltip(const Merkdatei& d, std::size_t i) {
    const Merkfeld* feld = feldAn(d, i);
    if (!feld || !feld->hatFarbe)
        return {};
    // The line is parsed again from the bytes because the tooltip shows the numbers before
    // limiting, for example 300 where the colour holds 255.
    const ErsteFelder f = ersteFelder(zeileVon(d, *feld));
    return rgbTooltipText(zahlText(gelesenerAnteil(f.feld[0])), zahlText(gelesenerAnteil(f.feld[1])),
                          zahlText(gelesenerAnteil(f.feld[2])));
}

std::string merkzeileText(const Merkdatei& d, std::size_t i) {
    const Merkfeld* feld = feldAn(d, i);
    if (!feld)
        return {};
    const std::string_view zeile = zeileVon(d, *feld);
    return gueltigesUtf8(zeile) ? std::string(zeile) : windows1252AlsUtf8(zeile);
}

std::string merkKopfzeile(int wochentag, int tag, int monat, int jahr, int stunde, int minute, int sekunde) {
    static constexpr std::array<std::string_view, 7> Wochentage = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    // The double modulo maps 7 and 0 to "So", 1 to "Mo", and even a negative value to a valid
    // index.
    const std::string_view wt = Wochentage[static_cast<std::size_t>((wochentag % 7 + 7) % 7)];
    std::string kopf = "Tintora ";
    kopf += wt;
    kopf += ' ' + mitNullen(tag, 2) + '.' + mitNullen(monat, 2) + '.' + mitNullen(jahr, 4);
    kopf += ' ' + mitNullen(stunde, 2) + ':' + mitNullen(minute, 2) + ':' + mitNullen(sekunde, 2);
    kopf +=
        "  Der Inhalt dieser Datei kann geändert werden. Form beachten: Drei Zahlen von 0 - 256 pro Zeile, "
        "getrennt durch ein Komma. Text = beliebige Notiz.";
    return kopf;
}

std::string merkzeileBytes(std::string_view utf8) {
    std::optional<std::string> ansi = utf8AlsWindows1252(utf8);
    // Windows-1252 bytes that happen to form other valid UTF-8 ("Ã¤" is the UTF-8 of "ä") would read back
    // as that other text; such a line stays UTF-8.
    if (ansi && (*ansi == utf8 || !gueltigesUtf8(*ansi)))
        return std::move(*ansi);
    // This UTF-8 line is valid, so `merkzeileText` passes it through unchanged.
    return std::string(utf8);
}

std::string merkAnhang(bool dateiFehlt, std::optional<char> letztesByte, std::string_view kopfBytes,
                       std::string_view zeileBytes) {
    std::string anhang;
    // The worst case: a header, the line and two line ends.
    anhang.reserve(kopfBytes.size() + zeileBytes.size() + 2 * ZeilenEnde.size());
    if (dateiFehlt) {
        anhang += kopfBytes;
        anhang += ZeilenEnde;
    } else if (letztesByte && *letztesByte != '\n') {
        anhang += ZeilenEnde;
    }
    anhang += zeileBytes;
    anhang += ZeilenEnde;
    return anhang;
}

std::string merkSpeicherInhalt(const Merkdatei& d, const std::vector<bool>& behalten,
                               std::string_view kopfBytes, const std::vector<std::string>& dazu) {
    std::string inhalt;
    inhalt.reserve(kopfBytes.size() + d.bytes.size() + d.bytes.size() / 8 + 4);
    inhalt += kopfBytes;
    inhalt += ZeilenEnde;
    // If the size is still `nachKopf` at the end, no line followed the header.
    const std::size_t nachKopf = inhalt.size();

    // Fields are in file order and each line start is unique, so one forward index keeps pace with
    // the lines. Lines that made no field (empty lines, notes) never match and are written as they
    // were.
    std::size_t naechstesFeld = 0;
    zeilenDurchgehen(d.bytes, [&](const Zeile& z) {
        bool schreiben = true;
        // Only the very first line is treated as the old header; a later line starting with
        // "Tintora " stays.
        if (z.anfang == 0 && z.text.starts_with(AlterKopf))
            schreiben = false;
        if (naechstesFeld < d.felder.size() && d.felder[naechstesFeld].anfang == z.anfang) {
            if (naechstesFeld < behalten.size() && !behalten[naechstesFeld])
                schreiben = false;
            ++naechstesFeld;
        }
        if (schreiben) {
            inhalt += z.text;
            inhalt += ZeilenEnde;
        }
        return true;
    });
    for (const std::string& zeile : dazu) {
        inhalt += zeile;
        inhalt += ZeilenEnde;
    }
    if (inhalt.size() == nachKopf)
        inhalt += ZeilenEnde;
    return inhalt;
}

bool gueltigesUtf8(std::string_view bytes) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // ASCII bytes are stepped over directly; only longer sequences go through the full
        // decoder.
        if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
            ++pos;
            continue;
        }
        if (!naechstesZeichen(bytes, pos))
            return false;
    }
    return true;
}

std::string windows1252AlsUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 2);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            text.push_back(c);
        else if (b < 0xA0)
            utf8Anhaengen(text, Sonderzeichen1252[b - 0x80]);
        else
            utf8Anhaengen(text, b);
    }
    return text;
}

std::optional<std::string> utf8AlsWindows1252(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        // The first malformed sequence or character with no byte refuses the whole text.
        const std::optional<char32_t> z = naechstesZeichen(utf8, pos);
        if (!z)
            return std::nullopt;
        const std::optional<char> b = windows1252Byte(*z);
        if (!b)
            return std::nullopt;
        bytes.push_back(*b);
    }
    return bytes;
}

} // namespace tintora
