/*
 * Tests the text-to-number and number-to-text helpers. `fuehrendeZahl` reads as much of a number
 * as the start of the text allows and gives 0 when there is none. `ganzerTextAlsZahl` accepts only
 * a text that is a number as a whole, and it also takes a comma as the decimal mark.
 * `rundeHalbGerade`, `alsInt32` and `alsInt16` round halves to even, and the integer casts check
 * the range after rounding. `dezimalText` and `zahlText` write numbers back as text.
 */
#include "colour/zahlen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tintora {
namespace {

struct TextUndZahl {
    std::string text;
    double erwartet;
};

// gtest calls this overload to print a parameter, so a failing case shows its input text in
// quotes.
void PrintTo(const TextUndZahl& f, std::ostream* os) {
    *os << '"' << f.text << '"';
}

class FuehrendeZahl : public ::testing::TestWithParam<TextUndZahl> {};

TEST_P(FuehrendeZahl, NimmtDieZahlAmAnfang) {
    EXPECT_DOUBLE_EQ(fuehrendeZahl(GetParam().text), GetParam().erwartet);
}

// The rows pin the accepted form. Leading blanks are skipped, then one optional sign, digits with
// an optional '.' fraction, and an exponent only if digits follow it. A second sign, as in "+-3",
// yields 0, and "1e-400" underflows to 0.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, FuehrendeZahl,
    ::testing::Values(TextUndZahl{"", 0}, TextUndZahl{"abc", 0}, TextUndZahl{"12abc", 12},
                      TextUndZahl{"  -3.5x", -3.5}, TextUndZahl{"\t 42", 42}, TextUndZahl{"1e3", 1000},
                      TextUndZahl{"1E+3", 1000}, TextUndZahl{"2.5e-1", 0.25},
                      // an exponent without digits is not taken
                      TextUndZahl{"1e", 1}, TextUndZahl{"1e+", 1}, TextUndZahl{"7ex", 7},
                      TextUndZahl{".5", 0.5}, TextUndZahl{"-.5", -0.5}, TextUndZahl{"5.", 5},
                      TextUndZahl{"+7", 7}, TextUndZahl{".", 0}, TextUndZahl{"-", 0}, TextUndZahl{"+-3", 0},
                      TextUndZahl{"007", 7},
                      // only the decimal point, not the comma
                      TextUndZahl{"1,5", 1}, TextUndZahl{"1.5.3", 1.5}, TextUndZahl{"16777215", 16777215},
                      TextUndZahl{"-2147483648", -2147483648.0}, TextUndZahl{"99999999999", 99999999999.0},
                      // leading blanks only; a blank inside ends the number
                      TextUndZahl{"1 2", 1}, TextUndZahl{"x12", 0}, TextUndZahl{"0.1", 0.1},
                      TextUndZahl{"1e-400", 0}));

// Overflow gives signed infinity rather than failing, even for an exponent far too large for any
// integer type.
TEST(FuehrendeZahlGross, RiesigeZahlGibtUnendlich) {
    const std::string ziffern(400, '9');
    EXPECT_EQ(fuehrendeZahl(ziffern), std::numeric_limits<double>::infinity());
    EXPECT_EQ(fuehrendeZahl("-" + ziffern), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(fuehrendeZahl("1e99999999999999999999"), std::numeric_limits<double>::infinity());
}

TEST(FuehrendeZahlGross, LangeTexteWerdenGelesen) {
    // 10,000 characters: a long run of leading zeros, a long fraction and a long tail of junk.
    EXPECT_DOUBLE_EQ(fuehrendeZahl(std::string(9998, '0') + "42"), 42.0);
    // The fraction is 10^-9998 and the exponent 10^9999, so the result is 10. The reader must
    // combine the two without the small part underflowing on its own first.
    EXPECT_DOUBLE_EQ(fuehrendeZahl(std::string("0.") + std::string(9997, '0') + "1e9999"), 10.0);
    EXPECT_DOUBLE_EQ(fuehrendeZahl(std::string("3") + std::string(9999, 'x')), 3.0);
    EXPECT_DOUBLE_EQ(fuehrendeZahl(std::string(9999, ' ') + "8"), 8.0);
    EXPECT_DOUBLE_EQ(fuehrendeZahl(std::string(10000, ' ')), 0.0);
}

TEST(FuehrendeZahlGross, VieleZiffernWerdenRichtigGerundet) {
    // 1 followed by many digits: more digits than a double needs, the value must still be exact to the last
    // bit.
    const std::string zahl = std::string("1.") + std::string(2000, '0') + "1";
    // 1 + 10^-2001 lies far below half a step above 1, so it must read as exactly 1.0.
    EXPECT_EQ(fuehrendeZahl(zahl), 1.0);
    // Exactly halfway between 1 and the next double, plus a tiny non-zero tail far beyond the 800th digit:
    // must round up, not to even.
    const std::string halb = "1.00000000000000011102230246251565404236316680908203125";
    // This text is 1 + 2^-53, exactly midway between 1.0 and the next double. Alone it rounds to
    // even (1.0), and any non-zero digit after it tips it up to the next double.
    EXPECT_EQ(fuehrendeZahl(halb), 1.0); // the tie itself goes to even
    EXPECT_EQ(fuehrendeZahl(halb + std::string(1000, '0') + "1"), std::nextafter(1.0, 2.0));
}

class GanzerText : public ::testing::TestWithParam<TextUndZahl> {};

TEST_P(GanzerText, IstEineZahl) {
    const std::optional<double> zahl = ganzerTextAlsZahl(GetParam().text);
    ASSERT_TRUE(zahl.has_value());
    EXPECT_DOUBLE_EQ(*zahl, GetParam().erwartet);
}

// Blanks and tabs may surround the number, and either '.' or ',' may serve as the decimal mark. A
// trailing separator, as in "2,", is accepted.
INSTANTIATE_TEST_SUITE_P(Tabelle, GanzerText,
                         ::testing::Values(TextUndZahl{"007", 7}, TextUndZahl{"  12  ", 12},
                                           TextUndZahl{"\t-5\t", -5}, TextUndZahl{"1.5", 1.5},
                                           TextUndZahl{"1,5", 1.5}, TextUndZahl{"+3", 3},
                                           TextUndZahl{".5", 0.5}, TextUndZahl{"2,", 2},
                                           TextUndZahl{"1e3", 1000}, TextUndZahl{"-1,25E-2", -0.0125},
                                           TextUndZahl{"0", 0}, TextUndZahl{"256", 256}));

class KeineZahl : public ::testing::TestWithParam<std::string> {};

TEST_P(KeineZahl, IstKeineZahl) {
    EXPECT_FALSE(ganzerTextAlsZahl(GetParam()).has_value());
}

// Rejected inputs include trailing junk, an inner blank, an exponent without digits, more than one
// separator of either kind, a mix of both, and the words inf and nan. A "0x" prefix, a doubled
// sign and a trailing sign are rejected too.
INSTANTIATE_TEST_SUITE_P(Tabelle, KeineZahl,
                         ::testing::Values("", "   ", "abc", "12abc", "1 2", "1e", "1e+", "-", ".", ",",
                                           "1.2.3", "1,2,3", "1.2,3", "inf", "nan", "0x10", "--1", "#12",
                                           "1-"));

// Overflow still counts as a number (infinity). A long digit run with one bad final character is
// rejected, and long blank padding on both sides is trimmed.
TEST(GanzerTextGross, LangeTexteOhneAbsturz) {
    EXPECT_EQ(ganzerTextAlsZahl(std::string(400, '9')), std::numeric_limits<double>::infinity());
    EXPECT_FALSE(ganzerTextAlsZahl(std::string(9999, '1') + "x").has_value());
    const std::optional<double> lang =
        ganzerTextAlsZahl(std::string(5000, ' ') + "12" + std::string(5000, ' '));
    ASSERT_TRUE(lang.has_value());
    EXPECT_EQ(*lang, 12.0);
}

TEST(RundeHalbGerade, HalbeWerteGehenZurGeradenZahl) {
    const struct {
        double wert, erwartet;
    } faelle[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},   {-0.5, 0}, {-1.5, -2},
                  {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7, 7},    {1e300, 1e300}};
    for (const auto& f : faelle) {
        EXPECT_EQ(rundeHalbGerade(f.wert), f.erwartet) << f.wert;
    }
    // A negative half that rounds to zero must give +0, not -0, and NaN passes through unchanged.
    EXPECT_FALSE(std::signbit(rundeHalbGerade(-0.5))) << "no negative zero";
    EXPECT_TRUE(std::isnan(rundeHalbGerade(std::nan(""))));
}

// Rounding comes before the range check. 2147483647.5 rounds to the even 2147483648, which is out
// of range. -2147483648.5 rounds to the even -2147483648, which is in range. Infinities and NaN
// give no value.
TEST(AlsInt32, GrenzenDesBereichs) {
    EXPECT_EQ(alsInt32(2147483647.0), 2147483647);
    EXPECT_EQ(alsInt32(2147483647.4), 2147483647);
    EXPECT_EQ(alsInt32(2147483647.5), std::nullopt); // rounds to 2147483648
    EXPECT_EQ(alsInt32(2147483648.0), std::nullopt);
    EXPECT_EQ(alsInt32(-2147483648.0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(alsInt32(-2147483648.5), std::numeric_limits<std::int32_t>::min()); // half to even
    EXPECT_EQ(alsInt32(-2147483649.0), std::nullopt);
    EXPECT_EQ(alsInt32(99999999999.0), std::nullopt);
    EXPECT_EQ(alsInt32(2.5), 2);
    EXPECT_EQ(alsInt32(-3.5), -4);
    EXPECT_EQ(alsInt32(std::numeric_limits<double>::infinity()), std::nullopt);
    EXPECT_EQ(alsInt32(-std::numeric_limits<double>::infinity()), std::nullopt);
    EXPECT_EQ(alsInt32(std::nan("")), std::nullopt);
}

TEST(AlsInt16, GrenzenDesBereichs) {
    EXPECT_EQ(alsInt16(32767.0), 32767);
    EXPECT_EQ(alsInt16(32767.5), std::nullopt);
    EXPECT_EQ(alsInt16(-32768.0), -32768);
    EXPECT_EQ(alsInt16(-32769.0), std::nullopt);
    // 256.5 lies midway between 256 and 257, so it goes to the even 256.
    EXPECT_EQ(alsInt16(256.5), 256);
    EXPECT_EQ(alsInt16(std::nan("")), std::nullopt);
}

TEST(DezimalText, OhneFuehrendeNullenUndGruppierung) {
    EXPECT_EQ(dezimalText(0), "0");
    EXPECT_EQ(dezimalText(16777215), "16777215");
    EXPECT_EQ(dezimalText(-2147483643), "-2147483643");
    // The most negative long long has no positive counterpart, so it must still print without
    // overflow.
    EXPECT_EQ(dezimalText(std::numeric_limits<long long>::min()), "-9223372036854775808");
}

// Whole values print without a point, and -0 prints as "0". 0.1 prints as "0.1", not its full
// binary expansion. Large and tiny values use "E", a sign and at least two exponent digits.
// Infinities and NaN print as words.
TEST(ZahlText, GanzeZahlenOhneKommaAndereMitPunkt) {
    struct Fall {
        double wert;
        const char* text;
    };
    const double unendlich = std::numeric_limits<double>::infinity();
    for (const Fall& f :
         {Fall{0, "0"}, Fall{-0.0, "0"}, Fall{10, "10"}, Fall{-2147483643.0, "-2147483643"}, Fall{7.5, "7.5"},
          Fall{-0.25, "-0.25"}, Fall{0.1, "0.1"}, Fall{1e30, "1E+30"}, Fall{1e-7, "1E-07"},
          Fall{unendlich, "INF"}, Fall{-unendlich, "-INF"}, Fall{std::nan(""), "NaN"}}) {
        EXPECT_EQ(zahlText(f.wert), f.text) << f.wert;
    }
}

} // namespace
} // namespace tintora
