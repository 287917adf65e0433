// Rules of the colour pots on plain values.
#include "collections/farbtopf_regeln.h"
#include "colour/farbwerte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace tintora {
namespace {

// The count read for the colour pots is rounded half to even, so 7.5 gives 8 and 6.5 gives 6. It
// is then clamped to 0..20, so 21 and 1e12 give 20. Any non-finite value, including positive
// infinity, gives 0 rather than 20.
TEST(GeladeneTopfzahl, RundetUndBleibtImBereichDesMenues) {
    struct Fall {
        double gelesen;
        int erwartet;
    };
    const double unendlich = std::numeric_limits<double>::infinity();
    for (const Fall& f : {Fall{10, 10}, Fall{1, 1}, Fall{20, 20}, Fall{0, 0}, Fall{-3, 0}, Fall{7.5, 8},
                          Fall{6.5, 6}, Fall{0.4, 0}, Fall{21, 20}, Fall{1e12, 20}, Fall{unendlich, 0},
                          Fall{-unendlich, 0}, Fall{std::nan(""), 0}}) {
        EXPECT_EQ(geladeneTopfzahl(f.gelesen), f.erwartet) << f.gelesen;
    }
}

// A count is valid in 1..20 even with a fraction such as 7.5. Values just outside the range (0.99,
// 20.5) and NaN are rejected. The prompt separates its two lines with CR LF.
TEST(AnzahlFarbtoepfe, FragtNachEinerZahlVonEinsBisZwanzig) {
    EXPECT_EQ(anzahlFarbtoepfeAufforderung(), "Arbeitsplatzfarben\r\nEine Zahl von 1 bis 20 eingeben:");
    for (double gut : {1.0, 5.0, 7.5, 20.0})
        EXPECT_TRUE(anzahlGueltig(gut)) << gut;
    for (double schlecht : {0.0, 0.99, 20.5, 21.0, -1.0, std::nan("")})
        EXPECT_FALSE(anzahlGueltig(schlecht)) << schlecht;
}

// The number comes first, printed as read (-2.5 keeps its fraction, 1e30 shows as 1E+30), followed
// by CR LF and a space before the message.
TEST(AnzahlFarbtoepfe, FehlertextNenntDieGeleseneZahl) {
    EXPECT_EQ(eingabeFehlerText(0), "0\r\n Eingabe-Fehler.");
    EXPECT_EQ(eingabeFehlerText(21), "21\r\n Eingabe-Fehler.");
    EXPECT_EQ(eingabeFehlerText(-2.5), "-2.5\r\n Eingabe-Fehler.");
    EXPECT_EQ(eingabeFehlerText(1e30), "1E+30\r\n Eingabe-Fehler.");
}

// The value is rounded half to even (255.4 to 255, 2.5 to 2) and accepted only within
// INT32_MIN..INT32_MAX. A value just one past either end, or a non-finite one, gives nullopt.
TEST(GespeicherteTopffarbe, NurWasEineZweiunddreissigBitFarbzahlFasst) {
    struct Fall {
        double gelesen;
        std::optional<Farbzahl> erwartet;
    };
    const double unendlich = std::numeric_limits<double>::infinity();
    for (const Fall& f :
         {Fall{16777215, 16777215}, Fall{0, 0}, Fall{255.4, 255}, Fall{2.5, 2},
          // negative numbers are system colour references or plain negative numbers
          Fall{-2147483643, -2147483643}, Fall{-1, -1}, Fall{-2147483648.0, INT32_MIN},
          Fall{2147483647, INT32_MAX},
          // outside the range: the pot keeps its colour
          Fall{2147483648.0, std::nullopt}, Fall{-2147483649.0, std::nullopt}, Fall{1e300, std::nullopt},
          Fall{unendlich, std::nullopt}, Fall{-unendlich, std::nullopt}, Fall{std::nan(""), std::nullopt}}) {
        EXPECT_EQ(gespeicherteTopffarbe(f.gelesen), f.erwartet) << f.gelesen;
    }
}

// One table row: the red, green and blue parts before snapping and the parts expected after it.
struct Websicher {
    Anteile vorher;
    Anteile nachher;
};

class SichereInternetfarbe : public ::testing::TestWithParam<Websicher> {};

// Each part goes to the nearest multiple of 51, and since 51 is odd there is never a tie. For
// example, 128 is 25 from 153 but 26 from 102, so it becomes 153, while 25 becomes 0 and 26
// becomes 51.
TEST_P(SichereInternetfarbe, JederAnteilWirdZumNaechstenVielfachenVon51) {
    const auto& [vorher, nachher] = GetParam();
    EXPECT_EQ(sichereInternetfarbe(farbzahlAus(vorher)), farbzahlAus(nachher));
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, SichereInternetfarbe,
    ::testing::Values(Websicher{{255, 255, 255}, {255, 255, 255}}, Websicher{{0, 0, 0}, {0, 0, 0}},
                      // pink stays pink; joining unpadded hex digits would have made it orange
                      Websicher{{255, 0, 128}, {255, 0, 153}}, Websicher{{25, 26, 76}, {0, 51, 51}},
                      Websicher{{77, 127, 128}, {102, 102, 153}}, Websicher{{10, 200, 230}, {0, 204, 255}},
                      Websicher{{51, 102, 204}, {51, 102, 204}}, Websicher{{1, 15, 16}, {0, 0, 0}}));

// A system colour reference is not snapped as a number. Its resolved colour is split with the
// masks for the low, middle and high byte, and each part is snapped on its own.
TEST(SichereInternetfarbeSystemfarbe, WirdErstAufgeloest) {
    const Farbzahl referenz = systemfarbReferenz(Schaltflaeche);
    const Farbzahl farbe = aufgeloest(referenz);
    // Integer division gives the nearest multiple of 51; for example, 77 gives (77 + 25) / 51 = 2,
    // which is 102.
    const auto nah = [](int a) {
        return (a + 25) / 51 * 51;
    };
    EXPECT_EQ(sichereInternetfarbe(referenz),
              farbzahlAus(nah(Farbanteil(farbe, 255)), nah(Farbanteil(farbe, 65280)),
                          nah(Farbanteil(farbe, 16711680))));
}

} // namespace
} // namespace tintora
