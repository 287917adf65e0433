#pragma once
// Number rules of the program's texts: the leading-number parse used for every field and setting,
// the whole-text number conversion, and rounding half to even.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tintora {

// The number at the start of the text; 0 when there is none. Blanks and tabs before the number are skipped,
// a sign, digits, a decimal point with digits and an exponent are taken; the rest is ignored.
// "12abc" gives 12, "  -3.5x" gives -3.5, "" and "abc" give 0. Huge texts give an infinite value.
double fuehrendeZahl(std::string_view text);

// The whole text as a number: blanks around it are allowed, a decimal point or a decimal comma is accepted,
// anything else makes it no number (nullopt). "007" gives 7, "12abc" and "" give nullopt.
std::optional<double> ganzerTextAlsZahl(std::string_view text);

// Rounds to the nearest whole number; a value exactly between two goes to the even one (2.5 -> 2, 3.5 -> 4).
double rundeHalbGerade(double wert);

// The nearest whole number (half to even) when it fits into the range, else nullopt.
std::optional<std::int32_t> alsInt32(double wert);
std::optional<std::int16_t> alsInt16(double wert);

// Decimal text of a whole number, as the program writes it: no leading zeros, no grouping.
std::string dezimalText(long long wert);
// A whole number with leading zeros up to `stellen` digits, as dates are written ("07", "0999"); a negative
// number as dezimalText.
std::string mitNullen(long long wert, std::size_t stellen);
// Text of any number, as the program writes it: a whole number as dezimalText, others with up to 15
// significant digits and a decimal point ("7.5", "1E+30"); not a number gives "NaN", infinity "INF".
std::string zahlText(double wert);

} // namespace tintora
