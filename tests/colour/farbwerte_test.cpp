/*
 * Tests the helpers that turn a colour number into components and text and back. A colour number
 * keeps red in bits 0–7, green in 8–15 and blue in 16–23. Numbers carrying the 0x80000000 or
 * 0x01000000 bit plus an index are system colour references, which Farbanteil and aufgeloest
 * resolve through the light scheme's table. farbzahlAus clamps components to 0..255, while the hex
 * and RGB formatters write them as given. The two hex readers differ on a bad pair:
 * hexEntschluesseln gives 255 for it, Hexadezimalzahl gives 0.
 */
#include "colour/farbwerte.h"

#include <gtest/gtest.h>

#include <string>

namespace tintora {
namespace {

// Masks for red, green and blue are 0xFF, 0xFF00 and 0xFF0000. For example, 1164519 is 17·65536 +
// 196·256 + 231, so red is 231, green 196 and blue 17.
constexpr std::int32_t Rot = 255;
constexpr std::int32_t Gruen = 65280;
constexpr std::int32_t Blau = 16711680;

// Farbanteil recognises only these three masks exactly. A mask that covers more bits, fewer bits
// or none gives 0 instead of a masked value.
TEST(Farbanteil, MaskenWaehlenDenAnteil) {
    const struct {
        Farbzahl zahl;
        std::int32_t maske;
        int erwartet;
    } faelle[] = {
        {16777215, Gruen, 255},
        {1164519, Rot, 231},
        {1164519, Gruen, 196},
        {1164519, Blau, 17},
        {0, Rot, 0},
        {255, Gruen, 0},
        {65536, Blau, 1},
        {65535, Blau, 0},
        // any other mask gives 0, even on white
        {16777215, 256, 0},
        {16777215, 0, 0},
        {16777215, -1, 0},
        {16777215, 16777215, 0},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Farbanteil(f.zahl, f.maske), f.erwartet) << f.zahl << " mask " << f.maske;
    }
}

TEST(Farbanteil, SystemfarbenWerdenAufgeloest) {
    const Farbzahl hintergrund = systemfarbe(FensterHintergrund);
    // These are three spellings of system colour 5, the window background: the helper's form, the
    // high-bit form 0x80000005, and 0x01000005 (16777216 + 5). All three must resolve alike.
    const Farbzahl referenzen[] = {systemfarbReferenz(5), static_cast<Farbzahl>(0x80000005u), 16777221};
    for (Farbzahl ref : referenzen) {
        EXPECT_EQ(Farbanteil(ref, Rot), hintergrund & 255) << ref;
        EXPECT_EQ(Farbanteil(ref, Gruen), (hintergrund >> 8) & 255) << ref;
        EXPECT_EQ(Farbanteil(ref, Blau), (hintergrund >> 16) & 255) << ref;
    }
    // The tooltip background is not white, so the reference really picks its own index.
    const Farbzahl tooltip = systemfarbe(TooltipHintergrund);
    EXPECT_EQ(Farbanteil(systemfarbReferenz(24), Blau), (tooltip >> 16) & 255);
    EXPECT_NE(Farbanteil(systemfarbReferenz(24), Blau), Farbanteil(systemfarbReferenz(5), Blau));
    // An unknown index stands for black.
    EXPECT_EQ(Farbanteil(systemfarbReferenz(0xFFFFFF), Rot), 0);
    EXPECT_EQ(Farbanteil(-1, Rot), 0);
}

TEST(Systemfarben, HellesSchema) {
    EXPECT_EQ(systemfarbe(FensterHintergrund), 16777215);
    EXPECT_EQ(systemfarbe(Fenstertext), 0);
    const Farbzahl knopf = systemfarbe(Schaltflaeche);
    EXPECT_GT(knopf & 255, 200) << "button face is light grey";
    EXPECT_EQ(knopf & 255, (knopf >> 8) & 255);
    EXPECT_LT(systemfarbe(SchaltflaechenSchatten) & 255, knopf & 255) << "shadow is darker than the face";
    const Farbzahl tooltip = systemfarbe(TooltipHintergrund);
    EXPECT_EQ(tooltip & 255, 255);
    EXPECT_EQ((tooltip >> 8) & 255, 255);
    EXPECT_LT((tooltip >> 16) & 255, 255) << "light yellow";
    // Indices 0 to 30 lie in the table and give colours within 0..16777215, while 31 and -1 fall
    // outside and give 0.
    for (std::int32_t i = 0; i <= 30; ++i) {
        EXPECT_GE(systemfarbe(i), 0) << i;
        EXPECT_LE(systemfarbe(i), 16777215) << i;
    }
    EXPECT_EQ(systemfarbe(31), 0);
    EXPECT_EQ(systemfarbe(-1), 0);
}

TEST(Systemfarben, AufgeloestLaesstGewoehnlicheFarbenStehen) {
    EXPECT_EQ(aufgeloest(0), 0);
    EXPECT_EQ(aufgeloest(16777215), 16777215);
    EXPECT_EQ(aufgeloest(1164519), 1164519);
    EXPECT_EQ(aufgeloest(systemfarbReferenz(Markierung)), systemfarbe(Markierung));
    EXPECT_EQ(aufgeloest(0x01000000 | Fensterrahmen), systemfarbe(Fensterrahmen));
}

// Each component is held to 0..255 before packing: red 256 gives 255, green 300 gives 65280, and
// red -5 gives 0. Anteile{255, 128, 0} packs as 255 + 128·256 = 33023.
TEST(FarbzahlAus, AnteileUeber255ZaehlenAls255) {
    EXPECT_EQ(farbzahlAus(0, 0, 0), 0);
    EXPECT_EQ(farbzahlAus(255, 255, 255), 16777215);
    EXPECT_EQ(farbzahlAus(231, 196, 17), 1164519);
    EXPECT_EQ(farbzahlAus(256, 0, 0), 255);
    EXPECT_EQ(farbzahlAus(0, 300, 0), 65280);
    EXPECT_EQ(farbzahlAus(-5, 0, 1), 65536);
    EXPECT_EQ(farbzahlAus(Anteile{255, 128, 0}), 33023);
}

TEST(HexCode, ZweiZeichenJeAnteil) {
    EXPECT_EQ(hexCode(10, 0, 255), "0A00FF");
    // Each component is padded to two digits but never cut, so 256 gives "100" and the whole code
    // grows to seven characters.
    EXPECT_EQ(hexCode(256, 0, 0), "1000000");
    EXPECT_EQ(hexCode(255, 128, 0), "FF8000");
    EXPECT_EQ(hexCode(0, 0, 0), "000000");
    EXPECT_EQ(hexAnteil(15), "0F");
    EXPECT_EQ(hexAnteil(171), "AB");
    EXPECT_EQ(hexAnteil(4096), "1000");
    EXPECT_EQ(hexAnteil(-1), "FFFFFFFF"); // cannot come from a field, but must give a text
}

// The field text is trimmed, read as a decimal number with point or comma, rounded half to even,
// then written in hex: 15.6 rounds to 16, shown as "10". Text that does not read whole as a number
// gives a single "0", not "00".
TEST(HexAnteilAusFeld, FeldtextWirdGelesenUndGerundet) {
    const struct {
        const char* text;
        const char* erwartet;
    } faelle[] = {
        {"255", "FF"},
        {"007", "07"},
        {" 10 ", "0A"},
        {"256", "100"},
        {"0", "00"},
        // rounded half to even
        {"2.5", "02"},
        {"3,5", "04"},
        {"15.6", "10"},
        // empty or not a number gives one "0"
        {"", "0"},
        {"abc", "0"},
        {"12abc", "0"},
        {"1 2", "0"},
        // out of the 32-bit range: no hexadecimal form
        {"99999999999", "0"},
        {"-1", "FFFFFFFF"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(hexAnteilAusFeld(f.text), f.erwartet) << '"' << f.text << '"';
    }
    // Four hundred nines fall under the same rule as any other number too large to convert.
    EXPECT_EQ(hexAnteilAusFeld(std::string(400, '9')), "0");
}

TEST(RgbText, KommaUndEinLeerzeichen) {
    EXPECT_EQ(rgbText(255, 128, 0), "RGB(255, 128, 0)");
    EXPECT_EQ(rgbText(256, 7, 0), "RGB(256, 7, 0)");
}

// Holds one table row: the hex text and the components it must give.
struct HexFall {
    std::string text;
    Anteile erwartet;
};

// Lets gtest name a failing row by its quoted text.
void PrintTo(const HexFall& f, std::ostream* os) {
    *os << '"' << f.text << '"';
}

class HexEntschluesseln : public ::testing::TestWithParam<HexFall> {};

TEST_P(HexEntschluesseln, PaareOder255) {
    const Anteile a = hexEntschluesseln(GetParam().text);
    EXPECT_EQ(a.rot, GetParam().erwartet.rot);
    EXPECT_EQ(a.gruen, GetParam().erwartet.gruen);
    EXPECT_EQ(a.blau, GetParam().erwartet.blau);
}

// hexEntschluesseln reads the first six characters as three pairs, and a pair that is short or not
// two hex digits gives 255 for its component. For example, "12345" gives 0x12 = 18, 0x34 = 52 and
// 255 for the lone "5". "#FF800" splits as "#F", "F8", "00", giving 255, 248, 0.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, HexEntschluesseln,
    ::testing::Values(HexFall{"00000", {0, 0, 255}}, HexFall{"FFFFFF", {255, 255, 255}},
                      HexFall{"ffffff", {255, 255, 255}}, HexFall{"GG0000", {255, 0, 0}},
                      HexFall{"12345", {18, 52, 255}}, HexFall{"", {255, 255, 255}},
                      HexFall{"F", {255, 255, 255}}, HexFall{"ff8000", {255, 128, 0}},
                      HexFall{"Ab0c9D", {171, 12, 157}}, HexFall{"0A00FF", {10, 0, 255}},
                      // seven or more characters: the first six count
                      HexFall{"1000000", {16, 0, 0}}, HexFall{"123456789ABC", {18, 52, 86}},
                      // one bad character spoils only its own pair
                      HexFall{"0G8000", {255, 128, 0}}, HexFall{"FF 000", {255, 255, 0}},
                      HexFall{"-1FFFF", {255, 255, 255}}, HexFall{"#FF800", {255, 248, 0}},
                      // a letter outside ASCII is one character, so the pairs after it stay in place
                      HexFall{"\xC3\xA4"
                              "F8000",
                              {255, 128, 0}},
                      HexFall{"80\xC3\xA4"
                              "000",
                              {128, 255, 0}},
                      HexFall{"\xE2\x82\xAC"
                              "1"
                              "20"
                              "30",
                              {255, 32, 48}},
                      // a broken UTF-8 byte is one character too
                      HexFall{"\xC3"
                              "1"
                              "20"
                              "30",
                              {255, 32, 48}},
                      HexFall{"\x80"
                              "1"
                              "20"
                              "30",
                              {255, 32, 48}}));

// Hexadezimalzahl drops one leading '#' and reads the next three two-character parts, each by its
// leading hex digits, then packs them red first. For example, "FF080" splits into FF, 08 and 0,
// giving 255, 8, 0. Missing parts and text past six characters count for nothing.
TEST(Hexadezimalzahl, PaareAlsHexadezimalzahlen) {
    const struct {
        const char* text;
        Farbzahl erwartet;
    } faelle[] = {
        {"#FF8000", farbzahlAus(255, 128, 0)},
        {"FF8000", farbzahlAus(255, 128, 0)},
        {"cc3366", farbzahlAus(204, 51, 102)},
        {"#", 0},
        {"", 0},
        {"##FF0000", farbzahlAus(0, 240, 0)}, // only one "#" is dropped: "#F" gives 0, "F0" 240, "00" 0
        {"FFFFFF", 16777215},
        {"000000", 0},
        // the pairs as the web-colour action joins them: components without leading zeros
        {"FF080", farbzahlAus(255, 8, 0)},
        {"C86432", farbzahlAus(200, 100, 50)},
        {"000", 0},
        // a part is read by its leading hexadecimal digits, 0 when there is none
        {"1G2H3I", farbzahlAus(1, 2, 3)},
        {"G1H2I3", 0},
        {"FF", 255},
        {"FF8000AA", farbzahlAus(255, 128, 0)},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Hexadezimalzahl(f.text), f.erwartet) << '"' << f.text << '"';
    }
}

// helligkeitsBezug returns the smallest component wherever it stands. Components are taken as
// given, so 256, 0, 0 gives 0.
TEST(HelligkeitsBezug, KleinsterAnteilInJederReihenfolge) {
    const int werte[] = {10, 20, 30};
    // all six orders of three different components, plus ties
    const int reihenfolgen[][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const auto& r : reihenfolgen) {
        EXPECT_EQ(helligkeitsBezug(werte[r[0]], werte[r[1]], werte[r[2]]), 10)
            << werte[r[0]] << "," << werte[r[1]] << "," << werte[r[2]];
    }
    EXPECT_EQ(helligkeitsBezug(255, 255, 255), 255);
    EXPECT_EQ(helligkeitsBezug(256, 0, 0), 0);
    EXPECT_EQ(helligkeitsBezug(7, 7, 9), 7);
}

} // namespace
} // namespace tintora
