/*
 * Handles CSS numbers in two steps: cssZahlEnde finds where a number token ends by its grammar,
 * and cssZahlLesen converts such a token with std::from_chars. A leading '+' is stripped first.
 * Because an out-of-range result from from_chars does not say in which direction it overflowed,
 * zuGross decides from the digits and the exponent whether the value was too large or merely too
 * small, which counts as 0.
 */
#include "colour/css_zahl.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace tintora {

namespace {

bool ziffer(char c) {
    return c >= '0' && c <= '9';
}

// Whether a number that does not fit a double is too large (else it is too small, 0).
bool zuGross(std::string_view zahl) {
    if (!zahl.empty() && (zahl.front() == '+' || zahl.front() == '-'))
        zahl.remove_prefix(1);
    const std::size_t e = zahl.find_first_of("eE");
    const std::string_view mantisse = zahl.substr(0, e);
    long long hochzahl = 0;
    if (e != std::string_view::npos) {
        std::string_view h = zahl.substr(e + 1);
        const bool negativ = !h.empty() && h.front() == '-';
        if (!h.empty() && (h.front() == '+' || h.front() == '-'))
            h.remove_prefix(1);
        for (const char c : h)
            hochzahl = std::min(hochzahl * 10 + (c - '0'), 1'000'000'000'000LL);
        if (negativ)
            hochzahl = -hochzahl;
    }
    // The decimal magnitude of the mantissa: digits before the point without leading zeros, or minus the
    // zeros after it.
    const std::size_t punkt = std::min(mantisse.find('.'), mantisse.size());
    const std::size_t erste = mantisse.find_first_not_of("0.");
    long long groesse = 0;
    if (erste == std::string_view::npos)
        return false; // zero
    if (erste < punkt)
        groesse = static_cast<long long>(punkt - erste);
    else
        groesse = -static_cast<long long>(erste - punkt - 1);
    return groesse + hochzahl > 0;
}

} // namespace

// Scans sign, integer digits, an optional fraction and an exponent. A point counts only when a
// digit follows it, so "1." ends before the point while ".5" is read. "+" alone or "." alone
// yields i. "12.5e-3px" from 0 ends at 7.
std::size_t cssZahlEnde(std::string_view text, std::size_t i) {
    std::size_t j = i;
    if (j < text.size() && (text[j] == '+' || text[j] == '-'))
        ++j;
    const std::size_t ganzAnfang = j;
    while (j < text.size() && ziffer(text[j]))
        ++j;
    bool ziffern = j > ganzAnfang;
    if (j + 1 < text.size() && text[j] == '.' && ziffer(text[j + 1])) {
        j += 2;
        while (j < text.size() && ziffer(text[j]))
            ++j;
        ziffern = true;
    }
    if (!ziffern)
        return i;
    // An exponent is taken only when at least one digit follows "e" and its optional sign, so in
    // "3em" the number ends after "3".
    if (j < text.size() && (text[j] == 'e' || text[j] == 'E')) {
        std::size_t k = j + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-'))
            ++k;
        if (k < text.size() && ziffer(text[k])) {
            while (k < text.size() && ziffer(text[k]))
                ++k;
            j = k;
        }
    }
    return j;
}

// Expects the whole token from cssZahlEnde; anything left after the parse, or a non-finite value
// such as from_chars' "inf" or "nan", is Unlesbar.
CssZahlFehler cssZahlLesen(std::string_view zahl, double& wert) {
    const std::string_view ohnePlus = !zahl.empty() && zahl.front() == '+' ? zahl.substr(1) : zahl;
    wert = 0;
    const auto [zeiger, fehler] = std::from_chars(ohnePlus.data(), ohnePlus.data() + ohnePlus.size(), wert);
    if (fehler == std::errc::result_out_of_range) {
        wert = 0;
        // The original text with its sign goes to zuGross, so "-1e999" is also ZuGross; underflow
        // returns Keiner with wert 0.
        return zuGross(zahl) ? CssZahlFehler::ZuGross : CssZahlFehler::Keiner;
    }
    if (fehler != std::errc{} || zeiger != ohnePlus.data() + ohnePlus.size() || !std::isfinite(wert))
        return CssZahlFehler::Unlesbar;
    return CssZahlFehler::Keiner;
}

} // namespace tintora
