/*
 * Turns text into doubles and doubles into text under the program's own number rules. Parsing
 * takes two steps: abtasten scans sign, digits, separator and exponent into a Zahlbild, a digit
 * string with a power of ten, and wertAus hands that to std::from_chars in one fixed form, so the
 * locale plays no part. fuehrendeZahl and ganzerTextAlsZahl differ only in trimming, in the
 * decimal comma and in whether trailing text is allowed. The integer conversions round half to
 * even before they check the range.
 */
#include "colour/zahlen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace tintora {

namespace {

// A double needs at most 767 significant decimal digits to be rounded correctly; digits beyond this bound
// only matter as "something non-zero follows", which one extra digit "1" keeps.
constexpr std::size_t MaxZiffern = 800;
// Exponents beyond this bound give infinity or zero anyway; the bound keeps the arithmetic from overflowing.
constexpr long long ExponentGrenze = 100000;

bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}
// Only blank and tab are skipped, so fuehrendeZahl gives 0 for "\n5".
bool istLeer(char c) {
    return c == ' ' || c == '\t';
}

// A scanned number: value = (negativ ? -1 : 1) * 0.ziffern * 10^exponent.
struct Zahlbild {
    bool negativ = false;
    std::string ziffern;
    long long exponent = 0;
    bool weitereZiffernNichtNull = false;
};

struct Abtastung {
    bool gefunden = false; // at least one mantissa digit
    std::size_t ende = 0;  // position after the last character taken
    Zahlbild bild;
};

// Zeros beyond the bound can be dropped because each integer digit still raises the exponent,
// which leaves the value unchanged.
void zifferAnhaengen(Zahlbild& bild, char c) {
    if (bild.ziffern.size() < MaxZiffern) {
        bild.ziffern.push_back(c);
    } else if (c != '0') {
        bild.weitereZiffernNichtNull = true;
    }
}

// Reads sign, digits, one decimal separator with digits and an exponent from `pos` on. The exponent is taken
// only when at least one digit follows "e"/"E" and its sign.
Abtastung abtasten(std::string_view t, std::size_t pos, bool kommaErlaubt) {
    Abtastung a;
    std::size_t i = pos;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        a.bild.negativ = t[i] == '-';
        ++i;
    }
    bool ziffernGesehen = false;
    // "123" gives ziffern "123" and exponent 3, read as 0.123e3. Leading zeros count as digits
    // seen but are not kept, so "007" gives "7" with exponent 1.
    for (; i < t.size() && istZiffer(t[i]); ++i) {
        ziffernGesehen = true;
        if (a.bild.ziffern.empty() && t[i] == '0') {
            continue; // leading zero
        }
        zifferAnhaengen(a.bild, t[i]);
        if (a.bild.exponent < std::numeric_limits<long long>::max() / 2) {
            ++a.bild.exponent;
        }
    }
    if (i < t.size() && (t[i] == '.' || (kommaErlaubt && t[i] == ','))) {
        ++i;
        // In the fraction, zeros before the first significant digit lower the exponent instead:
        // "0.05" gives "5" with exponent -1.
        for (; i < t.size() && istZiffer(t[i]); ++i) {
            ziffernGesehen = true;
            if (a.bild.ziffern.empty() && t[i] == '0') {
                if (a.bild.exponent > std::numeric_limits<long long>::min() / 2) {
                    --a.bild.exponent;
                }
                continue;
            }
            zifferAnhaengen(a.bild, t[i]);
        }
    }
    if (!ziffernGesehen) {
        return a;
    }
    a.gefunden = true;
    // This is set before the exponent is read, so in "12e" the "e" is not taken: fuehrendeZahl
    // gives 12 and ganzerTextAlsZahl gives nullopt.
    a.ende = i;

    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegativ = false;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) {
            expNegativ = t[j] == '-';
            ++j;
        }
        if (j < t.size() && istZiffer(t[j])) {
            long long e = 0;
            for (; j < t.size() && istZiffer(t[j]); ++j) {
                // Further digits are consumed but no longer added; the clamp below turns the
                // exponent of "1e999999" into 100000.
                if (e < ExponentGrenze) {
                    e = e * 10 + (t[j] - '0');
                }
            }
            e = std::min(e, ExponentGrenze);
            a.bild.exponent += expNegativ ? -e : e;
            a.ende = j;
        }
    }
    return a;
}

double wertAus(const Zahlbild& bild) {
    std::string ziffern = bild.ziffern;
    if (bild.weitereZiffernNichtNull) {
        ziffern.push_back('1');
    }
    while (!ziffern.empty() && ziffern.back() == '0') {
        ziffern.pop_back();
    }
    if (ziffern.empty()) {
        return 0.0;
    }
    double betrag = 0.0;
    // Far outside the range of double the result is fixed without any conversion: "1e500" gives
    // infinity and "1e-500" gives 0.
    if (bild.exponent > 400) {
        betrag = std::numeric_limits<double>::infinity();
    } else if (bild.exponent < -400) {
        betrag = 0.0;
    } else {
        // "-3.5" becomes "0.35e1", and the sign is applied afterwards.
        std::string text = "0." + ziffern + "e" + std::to_string(bild.exponent);
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), betrag);
        (void)ptr;
        if (ec == std::errc::result_out_of_range) {
            betrag = bild.exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        } else if (ec != std::errc{}) {
            betrag = 0.0;
        }
    }
    // A zero magnitude returns plain 0.0, so "-0" never gives negative zero.
    if (betrag == 0.0) {
        return 0.0;
    }
    return bild.negativ ? -betrag : betrag;
}

// Rounding comes before the range check. For int16, 32767.4 gives 32767, but 32767.5 rounds to the
// even 32768 and gives nullopt.
template <typename T> std::optional<T> alsGanzzahl(double wert) {
    if (!std::isfinite(wert)) {
        return std::nullopt;
    }
    const double r = rundeHalbGerade(wert);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max())) {
        return std::nullopt;
    }
    return static_cast<T>(r);
}

} // namespace

double fuehrendeZahl(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && istLeer(text[i])) {
        ++i;
    }
    const Abtastung a = abtasten(text, i, false);
    return a.gefunden ? wertAus(a.bild) : 0.0;
}

std::optional<double> ganzerTextAlsZahl(std::string_view text) {
    std::size_t anfang = 0;
    std::size_t ende = text.size();
    while (anfang < ende && istLeer(text[anfang])) {
        ++anfang;
    }
    while (ende > anfang && istLeer(text[ende - 1])) {
        --ende;
    }
    const std::string_view kern = text.substr(anfang, ende - anfang);
    const Abtastung a = abtasten(kern, 0, true);
    if (!a.gefunden || a.ende != kern.size()) {
        return std::nullopt;
    }
    return wertAus(a.bild);
}

// Rounding is built on floor, so negative values round the same way: -2.5 has floor -3 and rest
// 0.5, and because -3 is odd the result is -2.
double rundeHalbGerade(double wert) {
    if (!std::isfinite(wert)) {
        return wert;
    }
    const double unten = std::floor(wert);
    const double rest = wert - unten;
    double ergebnis = unten;
    if (rest > 0.5) {
        ergebnis = unten + 1.0;
    } else if (rest == 0.5) {
        ergebnis = std::fmod(unten, 2.0) == 0.0 ? unten : unten + 1.0;
    }
    return ergebnis == 0.0 ? 0.0 : ergebnis; // no negative zero
}

std::optional<std::int32_t> alsInt32(double wert) {
    return alsGanzzahl<std::int32_t>(wert);
}

std::optional<std::int16_t> alsInt16(double wert) {
    return alsGanzzahl<std::int16_t>(wert);
}

std::string dezimalText(long long wert) {
    char puffer[24];
    auto [ende, ec] = std::to_chars(puffer, puffer + sizeof puffer, wert);
    (void)ec; // 24 characters hold every long long
    return std::string(puffer, ende);
}

// The text is only padded, never cut: 7 with 2 places gives "07", 1234 stays "1234" and -7 stays
// "-7".
std::string mitNullen(long long wert, std::size_t stellen) {
    std::string text = dezimalText(wert);
    if (wert >= 0 && text.size() < stellen)
        text.insert(0, stellen - text.size(), '0');
    return text;
}

// Whole values below 1e15 in magnitude take the exact integer path. All others get 15 significant
// digits with the exponent mark upper-cased, so 1e30 gives "1E+30".
std::string zahlText(double wert) {
    if (std::isnan(wert))
        return "NaN";
    if (std::isinf(wert))
        return wert < 0 ? "-INF" : "INF";
    constexpr double GanzGrenze = 1e15;
    if (wert == std::floor(wert) && std::fabs(wert) < GanzGrenze)
        return dezimalText(static_cast<long long>(wert));
    char puffer[32];
    constexpr int Stellen = 15;
    auto [ende, ec] =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::general, Stellen);
    (void)ec; // 32 characters hold 15 digits, sign, point and exponent
    std::string text(puffer, ende);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

} // namespace tintora
