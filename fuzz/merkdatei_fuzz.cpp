// Fuzz target for the memo-colour file (merkdatei.h) on any bytes, as a hand-edited or foreign file may hold.
//
// Rules checked: every field is a whole line of the bytes whose trimmed first field is a number, and every
// such line is a field; a colour's components lie in 0..255 and are the tooltip's numbers held to that range;
// the tooltips and the line texts are valid UTF-8, a line text is the line itself when that is UTF-8; a line
// the program writes (merkzeileBytes) reads back as its text; what remembering a colour appends leaves the
// fields before it alone; saving writes every kept line, byte for byte with CR LF, and saving the saved file
// again gives the same bytes.
#include "collections/merkdatei.h"
#include "colour/zahlen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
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

// A line of the bytes: its first byte and its text without the line end (LF, or CR LF).
struct Zeile {
    std::size_t anfang;
    std::string_view text;
};

std::vector<Zeile> zeilen(std::string_view bytes) {
    std::vector<Zeile> alle;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t lf = bytes.find('\n', pos);
        std::size_t ende = lf == std::string_view::npos ? bytes.size() : lf;
        const std::size_t weiter = lf == std::string_view::npos ? bytes.size() : lf + 1;
        if (lf != std::string_view::npos && ende > pos && bytes[ende - 1] == '\r')
            --ende;
        alle.push_back({pos, bytes.substr(pos, ende - pos)});
        pos = weiter;
    }
    return alle;
}

std::string_view zeileVon(const Merkdatei& d, const Merkfeld& f) {
    return std::string_view(d.bytes).substr(f.anfang, f.laenge);
}

// A number of the tooltip as zahlText writes it; "INF" and "-INF" stand for the infinite values.
double tooltipZahl(std::string_view text) {
    if (text == "INF")
        return INFINITY;
    if (text == "-INF")
        return -INFINITY;
    return fuehrendeZahl(text);
}

std::uint32_t begrenzt(double wert) {
    return static_cast<std::uint32_t>(std::clamp(wert, 0.0, 255.0));
}

// "RGB (" r ", " g ",  " b ")": the colour its numbers make, each held to 0..255.
std::uint32_t tooltipFarbe(std::string_view tooltip) {
    pruefen(tooltip.starts_with("RGB (") && tooltip.ends_with(")"));
    tooltip = tooltip.substr(5, tooltip.size() - 6);
    const std::size_t k1 = tooltip.find(", ");
    pruefen(k1 != std::string_view::npos);
    const std::size_t k2 = tooltip.find(",  ", k1 + 2);
    pruefen(k2 != std::string_view::npos);
    return begrenzt(tooltipZahl(tooltip.substr(0, k1))) +
           256 * begrenzt(tooltipZahl(tooltip.substr(k1 + 2, k2 - k1 - 2))) +
           65536 * begrenzt(tooltipZahl(tooltip.substr(k2 + 3)));
}

bool istFeldzeile(std::string_view text) {
    return !text.empty() && ganzerTextAlsZahl(text.substr(0, text.find(','))).has_value();
}

void felderPruefen(const Merkdatei& d) {
    const std::vector<Zeile> alle = zeilen(d.bytes);
    std::size_t naechstes = 0;
    for (const Zeile& z : alle) {
        if (!istFeldzeile(z.text))
            continue;
        pruefen(naechstes < d.felder.size());
        const Merkfeld& f = d.felder[naechstes];
        pruefen(f.anfang == z.anfang && f.laenge == z.text.size());
        pruefen(f.hatFarbe == (std::count(z.text.begin(), z.text.end(), ',') >= 2));
        const std::string tooltip = merkfeldTooltip(d, naechstes);
        pruefen(gueltigesUtf8(tooltip));
        if (f.hatFarbe) {
            pruefen(f.farbe <= 0xFFFFFFu && f.farbe == tooltipFarbe(tooltip));
        } else {
            pruefen(tooltip.empty());
        }
        const std::string text = merkzeileText(d, naechstes);
        pruefen(gueltigesUtf8(text));
        pruefen(gueltigesUtf8(z.text) ? text == z.text : text == windows1252AlsUtf8(z.text));
        ++naechstes;
    }
    pruefen(naechstes == d.felder.size());
    pruefen(merkfeldTooltip(d, d.felder.size()).empty() && merkzeileText(d, d.felder.size()).empty());
}

// The lines of the fields, in order.
std::vector<std::string_view> feldzeilen(const Merkdatei& d) {
    std::vector<std::string_view> texte;
    for (const Merkfeld& f : d.felder)
        texte.push_back(zeileVon(d, f));
    return texte;
}

// What remembering a colour appends: the old fields stay as they were, and the new line is the last field
// and reads back as the text it was made from.
void anhangPruefen(const Merkdatei& d, std::string_view kopf) {
    const std::string zeile =
        "1,2,3 " + (d.felder.empty() ? std::string("Notiz") : merkzeileText(d, d.felder.size() - 1));
    const std::string bytes = merkzeileBytes(zeile);
    const std::optional<char> letztes = d.bytes.empty() ? std::nullopt : std::optional<char>(d.bytes.back());
    for (const bool dateiFehlt : {false, true}) {
        if (dateiFehlt && !d.bytes.empty())
            continue;
        const Merkdatei neu = merkdateiLesen(d.bytes + merkAnhang(dateiFehlt, letztes, kopf, bytes));
        pruefen(neu.felder.size() == d.felder.size() + 1);
        std::vector<std::string_view> alt = feldzeilen(d), jetzt = feldzeilen(neu);
        jetzt.pop_back();
        pruefen(alt == jetzt);
        pruefen(merkzeileText(neu, d.felder.size()) == zeile);
        pruefen(neu.felder.back().hatFarbe && neu.felder.back().farbe == 1 + 256 * 2 + 65536 * 3);
    }
}

// Saving: the header, then every line but the old header and the fields left out, each with CR LF; one empty
// line when none follows the header.
void speichernPruefen(const Merkdatei& d, const std::vector<bool>& behalten, std::string_view kopf,
                      const std::vector<std::string>& dazu) {
    const std::string inhalt = merkSpeicherInhalt(d, behalten, kopf, dazu);
    std::string erwartet = std::string(kopf) + "\r\n";
    std::size_t feld = 0;
    std::vector<std::string_view> behalteneFelder;
    for (const Zeile& z : zeilen(d.bytes)) {
        bool schreiben = !(z.anfang == 0 && z.text.starts_with("Tintora "));
        if (feld < d.felder.size() && d.felder[feld].anfang == z.anfang) {
            if (feld < behalten.size() && !behalten[feld])
                schreiben = false;
            else
                behalteneFelder.push_back(z.text);
            ++feld;
        }
        if (schreiben) {
            erwartet += z.text;
            erwartet += "\r\n";
        }
    }
    for (const std::string& zeile : dazu) {
        erwartet += zeile;
        erwartet += "\r\n";
        if (istFeldzeile(zeile))
            behalteneFelder.push_back(zeile);
    }
    if (erwartet.size() == kopf.size() + 2)
        erwartet += "\r\n";
    pruefen(inhalt == erwartet);

    // The saved file has the kept fields and the new ones, and saving it again changes nothing.
    const Merkdatei gespeichert = merkdateiLesen(inhalt);
    pruefen(feldzeilen(gespeichert) == behalteneFelder);
    pruefen(merkSpeicherInhalt(gespeichert, {}, kopf, {}) == inhalt);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const Merkdatei d = merkdateiLesen(bytes);
    pruefen(d.bytes == bytes);
    felderPruefen(d);

    // Windows-1252 loses nothing: its UTF-8 goes back to the same bytes.
    pruefen(utf8AlsWindows1252(windows1252AlsUtf8(bytes)) == bytes);

    const std::string kopf = merkzeileBytes(merkKopfzeile(size % 8, 13, 12, 2026, 16, 5, 9));
    anhangPruefen(d, kopf);

    // Everything kept, nothing added; then every other field left out and two lines added.
    speichernPruefen(d, {}, kopf, {});
    std::vector<bool> behalten;
    for (std::size_t i = 0; i < d.felder.size(); ++i)
        behalten.push_back((data[d.felder[i].anfang] & 1) == 0);
    speichernPruefen(d, behalten, kopf, {"255,128,0 Neu", merkzeileBytes("Notiz äöü €")});
    return 0;
}
