#include "colour/farbwerte.h"

#include "colour/zahlen.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace tintora {

namespace {

// Length in bytes of the UTF-8 character that starts at `pos`. A stray or broken byte counts as one
// character.
std::size_t zeichenlaenge(std::string_view t, std::size_t pos) {
    const auto b = static_cast<unsigned char>(t[pos]);
    std::size_t soll = 1;
    if (b >= 0xC2 && b <= 0xDF) {
        soll = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        soll = 3;
    } else if (b >= 0xF0 && b <= 0xF4) {
        soll = 4;
    }
    std::size_t laenge = 1;
    while (laenge < soll && pos + laenge < t.size() &&
           (static_cast<unsigned char>(t[pos + laenge]) & 0xC0) == 0x80) {
        ++laenge;
    }
    return laenge;
}

// The first `anzahl` characters of a UTF-8 text, each as its bytes.
std::vector<std::string_view> ersteZeichen(std::string_view t, std::size_t anzahl) {
    std::vector<std::string_view> zeichen;
    std::size_t pos = 0;
    while (pos < t.size() && zeichen.size() < anzahl) {
        const std::size_t laenge = zeichenlaenge(t, pos);
        zeichen.push_back(t.substr(pos, laenge));
        pos += laenge;
    }
    return zeichen;
}

// The value of one character (UTF-8) as a hexadecimal digit, or -1.
int hexZiffer(std::string_view zeichen) {
    return zeichen.size() == 1 ? hexZiffernwert(zeichen[0]) : -1;
}

int anteilBegrenzt(int wert) {
    return std::clamp(wert, 0, 255);
}

} // namespace

int hexZiffernwert(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::uint8_t Farbanteil(Farbzahl zahl, std::int32_t maske) {
    const auto bits = static_cast<std::uint32_t>(aufgeloest(zahl));
    switch (maske) {
    case 255:
        return static_cast<std::uint8_t>(bits & 255u);
    case 65280:
        return static_cast<std::uint8_t>((bits / 256u) & 255u);
    case 16711680:
        return static_cast<std::uint8_t>((bits / 65536u) & 255u);
    default:
        return 0;
    }
}

Farbzahl farbzahlAus(int rot, int gruen, int blau) {
    return anteilBegrenzt(rot) + 256 * anteilBegrenzt(gruen) + 65536 * anteilBegrenzt(blau);
}

std::string hexAnteil(long long wert) {
    // A negative value is written as its 32-bit two's complement when it fits, as the platform writes it.
    unsigned long long bits = static_cast<unsigned long long>(wert);
    if (wert < 0 && wert >= std::numeric_limits<std::int32_t>::min()) {
        bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(wert));
    }
    static constexpr char Ziffern[] = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), Ziffern[bits % 16]);
        bits /= 16;
    } while (bits != 0);
    if (text.size() < 2) {
        text.insert(text.begin(), '0');
    }
    return text;
}

std::string hexAnteilAusFeld(std::string_view feldText) {
    const std::optional<double> zahl = ganzerTextAlsZahl(feldText);
    if (!zahl) {
        return "0";
    }
    // Only whole numbers of 32 bits have a hexadecimal form here; anything larger counts as no number.
    const std::optional<std::int32_t> ganz = alsInt32(*zahl);
    if (!ganz) {
        return "0";
    }
    return hexAnteil(*ganz);
}

std::string hexCode(int rot, int gruen, int blau) {
    return hexAnteil(rot) + hexAnteil(gruen) + hexAnteil(blau);
}

std::string rgbText(int rot, int gruen, int blau) {
    return "RGB(" + dezimalText(rot) + ", " + dezimalText(gruen) + ", " + dezimalText(blau) + ")";
}

Anteile hexEntschluesseln(std::string_view text) {
    const std::vector<std::string_view> zeichen = ersteZeichen(text, 6);
    std::array<int, 3> werte{255, 255, 255};
    for (std::size_t paar = 0; paar < 3; ++paar) {
        const std::size_t erstes = 2 * paar;
        if (erstes + 1 >= zeichen.size()) {
            break;
        }
        const int hoch = hexZiffer(zeichen[erstes]);
        const int tief = hexZiffer(zeichen[erstes + 1]);
        if (hoch >= 0 && tief >= 0) {
            werte[paar] = 16 * hoch + tief;
        }
    }
    return Anteile{werte[0], werte[1], werte[2]};
}

Farbzahl Hexadezimalzahl(std::string_view hexzahl) {
    if (!hexzahl.empty() && hexzahl.front() == '#') {
        hexzahl.remove_prefix(1);
    }
    // Upper case changes only ASCII letters; the hexadecimal reading below does not care about the case
    // of "a" to "f", so the pairs are read directly.
    const std::vector<std::string_view> zeichen = ersteZeichen(hexzahl, 6);
    std::array<int, 3> werte{0, 0, 0};
    for (std::size_t paar = 0; paar < 3; ++paar) {
        int wert = 0;
        for (std::size_t k = 2 * paar; k < 2 * paar + 2 && k < zeichen.size(); ++k) {
            const int ziffer = hexZiffer(zeichen[k]);
            if (ziffer < 0) {
                break;
            }
            wert = 16 * wert + ziffer;
        }
        werte[paar] = std::min(wert, 255);
    }
    return farbzahlAus(werte[0], werte[1], werte[2]);
}

int helligkeitsBezug(int rot, int gruen, int blau) {
    return std::min({rot, gruen, blau});
}

} // namespace tintora
