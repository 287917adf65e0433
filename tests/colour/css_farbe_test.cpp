// Colours in CSS Color 4 notation, read strictly, and why a text is none.
#include "colour/css_farbe.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace tintora {
namespace {

// Prints the text the way gtest quotes strings, cut to its first 60 bytes plus "..." so that a
// failing 1 MB case does not flood the output; a 100-byte text shows as 60 bytes followed by
// "...".
std::string zeigen(const std::string& t) {
    return ::testing::PrintToString(t.size() > 60 ? t.substr(0, 60).append("...") : t);
}

// Joins the parts in order. A std::string part keeps NUL bytes that a plain string literal would
// end at, so {"#ff", std::string(1, '\0'), "000"} gives seven bytes with the NUL in the middle.
std::string text(std::initializer_list<std::string_view> teile) {
    std::string t;
    for (const std::string_view teil : teile)
        t.append(teil);
    return t;
}

// Repeats the piece the given number of times; mal("1 ", 3) gives "1 1 1 ". Reserving first means
// one allocation even for the half-million repetitions below.
std::string mal(std::string_view stueck, std::size_t anzahl) {
    std::string t;
    t.reserve(stueck.size() * anzahl);
    for (std::size_t i = 0; i < anzahl; ++i)
        t.append(stueck);
    return t;
}

// 1 << 20 = 1048576 bytes, the length of each huge run of characters in RiesigeTexte.
constexpr std::size_t MB = 1 << 20;

// A text that must be read, and the colour it must give. The alpha cases ("#f00c", "#FF000080")
// expect only the three channels, so the alpha value is not part of the result.
struct Lesbar {
    std::string text;
    Anteile farbe;
};

// Each case must give exactly the listed channels and an empty reason. Percentages are taken of
// 255 and rounded: 10%, 20% and 30% give 25.5, 51 and 76.5, which become 26, 51 and 77. In the hwb
// case the grey is 50 / 110 of 255, about 115.9, which becomes 116.
TEST(CssFarbeLesen, Lesbar) {
    const std::vector<Lesbar> faelle = {
        // Hexadecimal, with and without alpha.
        {"#336699", {0x33, 0x66, 0x99}},
        {"#ABC", {0xaa, 0xbb, 0xcc}},
        {"#f00c", {255, 0, 0}},
        {"#FF000080", {255, 0, 0}},
        {"#1234", {0x11, 0x22, 0x33}},
        // Names in any case.
        {"red", {255, 0, 0}},
        {"ReBeCcApUrPlE", {0x66, 0x33, 0x99}},
        {"  \n\tLime\r\n", {0, 255, 0}},
        // rgb(), both syntaxes.
        {"rgb(1 2 3)", {1, 2, 3}},
        {"RGB(1 2 3)", {1, 2, 3}},
        {"rgb(1,2,3)", {1, 2, 3}},
        {"rgb( 1 , 2 , 3 )", {1, 2, 3}},
        {"\n\t rgb(\n1\t2\r\n3 ) \f", {1, 2, 3}},
        {"rgba(1, 2, 3, 0.5)", {1, 2, 3}},
        {"rgba(1, 2, 3, 50%)", {1, 2, 3}},
        {"rgba(1, 2, 3)", {1, 2, 3}},
        {"rgb(1, 2, 3, 4)", {1, 2, 3}},
        {"rgba(1 2 3 / 50%)", {1, 2, 3}},
        {"rgb(1 2 3 / none)", {1, 2, 3}},
        {"rgb(1 2 3/.5)", {1, 2, 3}},
        {"rgb(1 2 3 / -5)", {1, 2, 3}},
        {"rgb(10%, 20%, 30%)", {26, 51, 77}},
        {"rgb(100% 0 50%)", {255, 0, 128}}, // mixed in the space syntax; 127.5 rounds up
        {"rgb(none 255 none)", {0, 255, 0}},
        // Numbers as CSS writes them; out of range is clamped.
        {"rgb(+1 .5 1e2)", {1, 1, 100}},
        {"rgb(5E-1 0.00001e5 1.49)", {1, 1, 1}},
        {"rgb(127.5 0.49 -0)", {128, 0, 0}},
        {"rgb(300 -5 1000%)", {255, 0, 255}},
        {"rgb(1e-999 0 0)", {0, 0, 0}},
        // hsl() and hwb(); hue units.
        {"hsl(210 50% 40%)", {0x33, 0x66, 0x99}},
        {"hsl(210, 50%, 40%)", {0x33, 0x66, 0x99}},
        {"hsla(120, 100%, 25%, .5)", {0, 128, 0}},
        {"hsl(120deg, 50%, 50%)", {64, 191, 64}},
        {"HSL(120DEG 50% 50%)", {64, 191, 64}},
        {"hsl(0.25turn 100% 50%)", {128, 255, 0}},
        {"hsl(100grad 100% 50%)", {128, 255, 0}},
        {"hsl(3.14159265rad 100% 50%)", {0, 255, 255}},
        {"hsl(-120 100% 50%)", {0, 0, 255}},
        {"hsl(480 100% 50%)", {0, 255, 0}},
        {"hsl(none 0% 50%)", {128, 128, 128}},
        {"hwb(120 0% 0%)", {0, 255, 0}},
        {"hwb(0 50% 60%)", {116, 116, 116}}, // 50 / (50 + 60) grey
        {"hwb(none 100% 0% / 0.3)", {255, 255, 255}},
        // Lab, LCh, OKLab, OKLCH.
        {"lab(54.29 80.8 69.89)", {255, 0, 0}},
        {"lab(100 0 0)", {255, 255, 255}},
        {"oklch(0.628 0.2577 29.23)", {255, 0, 0}},
        {"OkLcH(0.628 0.2577 29.23)", {255, 0, 0}},
        {"oklch(0.4993 0.0987 250.43)", {0x33, 0x66, 0x99}},
        {"oklch(51.975% 44.215% 142.495)", {0, 128, 0}},
        {"oklch(1 0 none)", {255, 255, 255}},
        {"oklab(0 0 0)", {0, 0, 0}},
        {"oklab(0.628 0.2249 0.1258)", {255, 0, 0}},
        // Far outside the sRGB gamut: clipped per channel.
        {"oklch(0.9 0.4 145)", {0, 255, 0}},
        {"lab(50 -1e300 0)", {0, 255, 0}},
    };
    for (const Lesbar& f : faelle) {
        const Farbleseergebnis r = cssFarbeLesen(f.text);
        // The reason is printed next to the text, so a refused case says why it was refused.
        EXPECT_EQ(r.farbe, f.farbe) << zeigen(f.text) << ": " << r.fehler;
        EXPECT_TRUE(r.fehler.empty()) << zeigen(f.text);
    }
}

// Notations that must mean the same colour: the percentage references, the clamping and the units.
TEST(CssFarbeLesen, Gleichwertig) {
    // Each pair must give the same colour. The right-hand side shows the value that 100% stands
    // for in each space: 125 for a and b in lab(), 150 for chroma in lch(), 0.4 for a, b and
    // chroma in oklab() and oklch(). For example, 50% chroma in oklch() is 0.2.
    const std::pair<const char*, const char*> paare[] = {
        {"lab(50% 100% -100%)", "lab(50 125 -125)"},
        {"lch(50% 100% 30)", "lch(50 150 30)"},
        {"oklab(50% 100% -50%)", "oklab(0.5 0.4 -0.2)"},
        {"oklch(60% 50% 200)", "oklch(0.6 0.2 200)"},
        {"hsl(120 50 50)", "hsl(120 50% 50%)"},
        {"hwb(200 20 30)", "hwb(200 20% 30%)"},
        {"hsl(0 150% 50%)", "hsl(0 100% 50%)"},
        {"hsl(0 100% 150%)", "white"},
        {"hwb(10 -20% 120%)", "black"},
        {"lab(-10 20 30)", "lab(0 20 30)"},
        {"lab(150 0 0)", "white"},
        {"oklab(1.5 0.1 0)", "oklab(1 0.1 0)"},
        {"oklch(0.5 -0.1 30)", "oklch(0.5 0 none)"},
        {"lch(50 -10 30)", "lch(50 0 30)"},
        {"lch(50 40 none)", "lch(50 40 0)"},
        {"oklch(0.7 0.1 none)", "oklch(0.7 0.1 0)"},
        {"hsl(90deg 100% 50%)", "hsl(100grad 100% 50%)"},
        {"hsl(1.5707963267948966rad 40% 50%)", "hsl(0.25turn 40% 50%)"},
        {"lch(60 50 -90)", "lch(60 50 270deg)"},
        {"rgb(10%, 20%, 30%)", "rgb(10% 20% 30%)"},
        {"rgb(1 2 3 / 0.5)", "rgb(1 2 3)"},
        {"hsl(none 50% 50%)", "hsl(0 50% 50%)"},
    };
    for (const auto& [a, b] : paare) {
        const Farbleseergebnis ra = cssFarbeLesen(a);
        const Farbleseergebnis rb = cssFarbeLesen(b);
        // Both results are asserted present first, so the dereference on the comparison line never
        // touches an empty optional.
        ASSERT_TRUE(ra.farbe.has_value()) << a << ": " << ra.fehler;
        ASSERT_TRUE(rb.farbe.has_value()) << b << ": " << rb.fehler;
        EXPECT_EQ(*ra.farbe, *rb.farbe) << a << " / " << b;
    }
}

// A text that must be refused, and the exact reason it must be refused with.
struct Unlesbar {
    std::string text;
    std::string grund;
};

// Each reason: a German sentence ending with ".", no control characters, valid UTF-8, at most 40
// characters of the text quoted.
void grundPruefen(const std::string& text, const std::string& grund) {
    // Every reason must pass this check, including the reasons built from 1 MB inputs.
    ASSERT_FALSE(grund.empty()) << zeigen(text);
    EXPECT_EQ(grund.back(), '.') << grund;
    for (std::size_t i = 0; i < grund.size(); ++i) {
        const auto c = static_cast<unsigned char>(grund[i]);
        ASSERT_FALSE(c < 0x20 || c == 0x7f) << "control character in " << ::testing::PrintToString(grund);
        if (c >= 0x80) {
            // Number of continuation bytes the lead byte announces. A byte from 0x80 to 0xc1 gets
            // 0, which is refused: it is either a stray continuation byte or an overlong lead. For
            // "ü" (0xc3 0xbc) this is 1, and 0xbc & 0xc0 is 0x80, so the check passes.
            const std::size_t folge = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc2 ? 1 : 0;
            ASSERT_GT(folge, 0U) << "not UTF-8: " << ::testing::PrintToString(grund);
            for (std::size_t k = 1; k <= folge; ++k)
                ASSERT_TRUE(i + k < grund.size() && (static_cast<unsigned char>(grund[i + k]) & 0xc0) == 0x80)
                    << "not UTF-8: " << ::testing::PrintToString(grund);
            // Steps over the continuation bytes, so that they are not checked again as lead bytes.
            i += folge;
        }
    }
    // The limit is counted in bytes, so a multi-byte quote mark counts more than once.
    EXPECT_LT(grund.size(), 200U) << grund;
    // Slides a 41-byte window over the text. If any window appears in the reason, more than 40
    // bytes were quoted in one piece. Only the first 300 start positions are tried, which keeps
    // the 1 MB texts cheap to check.
    for (std::size_t i = 0; i + 41 <= text.size() && i < 300; ++i)
        ASSERT_EQ(grund.find(text.substr(i, 41)), std::string::npos)
            << "quotes more than 40 characters: " << grund;
}

// Each text must give no colour and exactly the listed reason, and that reason must pass
// grundPruefen.
void unlesbarPruefen(const std::vector<Unlesbar>& faelle) {
    for (const Unlesbar& f : faelle) {
        const Farbleseergebnis r = cssFarbeLesen(f.text);
        EXPECT_EQ(r.farbe, std::nullopt) << zeigen(f.text);
        EXPECT_EQ(r.fehler, f.grund) << zeigen(f.text);
        grundPruefen(f.text, r.fehler);
    }
}

// Reasons shared by many cases. They are compared byte for byte, so changing a message in the
// reader means changing it here as well.
const std::string Keine = "Es wurde keine Farbe angegeben.";
const std::string Gemischt = "Kommas und Leerzeichen dürfen in einer Farbe nicht gemischt werden.";
const std::string Fehlt = "Es fehlt ein Wert.";
const std::string ZuViele = "Zu viele Werte.";
const std::string Klammer = "Die schließende Klammer „)“ fehlt.";
const std::string Danach = "Nach der Farbe folgt noch weiterer Text.";
const std::string Calc = "Die Funktion calc() wird nicht unterstützt.";
const std::string NanUnendlich = "NaN und Unendlich sind keine Farbwerte.";
const std::string HexAnzahl = "Nach „#“ stehen 3, 4, 6 oder 8 Hexadezimalziffern.";
const std::string HexZiffer = "Nach „#“ dürfen nur Hexadezimalziffern (0–9, A–F) stehen.";
const std::string Anfang = "Eine Farbe beginnt mit „#“, einem Farbnamen oder einer Farbfunktion wie rgb().";
const std::string Luecke = "Zwischen zwei Werten fehlt ein Leerzeichen.";

TEST(CssFarbeLesen, Unlesbar) {
    // Positions in the reasons count bytes from 1. In "rgb(1;2;3)" the ';' is byte 6, and in
    // "rgb(1 2\0 3)" the NUL is byte 8. A NUL or non-ASCII byte is reported by position only, not
    // quoted; "r\xc3\xb6t" fails at byte 2, the lead byte of ö.
    unlesbarPruefen({
        {"", Keine},
        {" \t\r\n\f ", Keine},
        // Functions that are no colour or not supported.
        {"calc(1)", Calc},
        {"rgb(calc(1) 2 3)", Calc},
        {"rgb(calc(infinity) 0 0)", Calc},
        {"color(srgb 1 0 0)", "color() wird nicht unterstützt."},
        {"COLOR(display-p3 1 0 0)", "color() wird nicht unterstützt."},
        {"color-mix(in srgb, red, blue)", "Die Funktion „color-mix()“ wird nicht unterstützt."},
        {"hsv(210 50% 40%)", "Die Funktion „hsv()“ wird nicht unterstützt."},
        {"rgb(var(--rot) 2 3)", "Die Funktion „var()“ wird nicht unterstützt."},
        {"rgb(rgb(1 2 3) 2 3)", "Eine Farbfunktion kann nicht in einer anderen stehen."},
        {"rgb (1 2 3)", "Zwischen „rgb“ und „(“ darf kein Leerzeichen stehen."},
        // Names.
        {"rot", "Unbekannter Farbname „rot“."},
        {"rebeccapurpur", "Unbekannter Farbname „rebeccapurpur“."},
        {"transparent", "„transparent“ ist durchsichtig und hat keine Farbe."},
        {"currentColor", "„currentcolor“ hängt vom Umfeld ab und ist hier keine Farbe."},
        {"red blue", Danach},
        {"red;", Danach},
        {"r\xc3\xb6t", "Unerwartetes Zeichen an Stelle 2."},
        {"12345", Anfang},
        {".5", Anfang},
        {"(1 2 3)", Anfang},
        {"\xef\xbc\xb2GB(1 2 3)", Anfang}, // full-width R
        // Syntax: mixed separators, missing or extra values, brackets, trailing text.
        {"rgb(1, 2 3)", Gemischt},
        {"rgb(1 2, 3)", Gemischt},
        {"rgb(1, 2, 3 / 0.5)", Gemischt},
        {"rgb(1 2 3, 0.5)", Gemischt},
        {"rgb()", Fehlt},
        {"rgb(1 2)", Fehlt},
        {"rgb(1,2)", Fehlt},
        {"rgb(1,,3)", Fehlt},
        {"rgb(,1,2,3)", Fehlt},
        {"rgb(1,2,3,)", Fehlt},
        {"rgb(1 2 / 3)", Fehlt},
        {"rgb(1 2 3 4)", ZuViele},
        {"rgb(1,2,3,4,5)", ZuViele},
        {"rgb(1 2 3 / 4 5)", ZuViele},
        {"rgb(1 2 3 /)", "Nach „/“ fehlt die Deckkraft."},
        {"rgb(1 2 3", Klammer},
        {"rgb(", Klammer},
        {"rgb(1 2 3))", Danach},
        {"rgb(1 2 3) x", Danach},
        {"rgb(1 2 3);", Danach},
        {"#ff0000 x", Danach},
        {"rgb(1.2.3 4 5)", Luecke},
        {"rgb(1+2 3 4)", Luecke},
        {"rgb(50%x 2 3)", Luecke},
        {"rgb(1;2;3)", "Unerwartetes Zeichen „;“ an Stelle 6."},
        {"rgb(1 2 \xef\xbc\x93)", "Unerwartetes Zeichen an Stelle 9."}, // full-width 3
        // Values: NaN, infinity, too large, unknown words.
        {"rgb(nan 0 0)", NanUnendlich},
        {"rgb(NaN 0 0)", NanUnendlich},
        {"rgb(infinity 0 0)", NanUnendlich},
        {"rgb(-infinity 0 0)", NanUnendlich},
        {"rgb(1 2 3 / nan)", NanUnendlich},
        {"rgb(1e999 0 0)", "Die Zahl „1e999“ ist zu groß."},
        {"hsl(1e308turn 50% 50%)", "Die Zahl „1e308“ ist zu groß."},
        {"rgb(1 2 3 foo)", "Unbekannter Wert „foo“."},
        {"rgb(e 2 3)", "Unbekannter Wert „e“."},
        // Units and percentages in the wrong place.
        {"rgb(1deg 2 3)", "Die Einheit „deg“ gehört nur zum Farbton."},
        {"rgb(1 2 3 / 1turn)", "Die Einheit „turn“ gehört nur zum Farbton."},
        {"lab(50 10rad 0)", "Die Einheit „rad“ gehört nur zum Farbton."},
        {"rgb(1px 2 3)", "Die Einheit „px“ gibt es in einer Farbe nicht."},
        {"hsl(120 50% 50em)", "Die Einheit „em“ gibt es in einer Farbe nicht."},
        {"hsl(10% 50% 50%)",
         "Der Farbton ist eine Zahl oder ein Winkel (deg, grad, rad, turn), kein Prozentwert."},
        {"oklch(0.5 0.1 50%)",
         "Der Farbton ist eine Zahl oder ein Winkel (deg, grad, rad, turn), kein Prozentwert."},
        // The comma syntax: only rgb and hsl, no none, numbers and percentages as the legacy form has them.
        {"rgb(10%, 20, 30)",
         "In rgb() mit Kommas sind entweder alle drei Werte Zahlen oder alle drei Prozentwerte."},
        {"rgba(1, 2%, 3, 0.5)",
         "In rgb() mit Kommas sind entweder alle drei Werte Zahlen oder alle drei Prozentwerte."},
        {"hsl(120, 50, 50)", "In hsl() mit Kommas sind Sättigung und Helligkeit Prozentwerte."},
        {"hsla(120, 50%, 50, 1)", "In hsl() mit Kommas sind Sättigung und Helligkeit Prozentwerte."},
        {"rgb(none, 2, 3)", "„none“ ist nur in der Schreibweise ohne Kommas erlaubt."},
        {"hwb(120, 10%, 10%)", "In hwb() werden die Werte durch Leerzeichen getrennt, nicht durch Kommas."},
        {"lab(50, 10, 10)", "In lab() werden die Werte durch Leerzeichen getrennt, nicht durch Kommas."},
        {"oklch(0.5, 0.1, 10)",
         "In oklch() werden die Werte durch Leerzeichen getrennt, nicht durch Kommas."},
        // Hexadecimal.
        {"#", HexAnzahl},
        {"#12", HexAnzahl},
        {"#12345", HexAnzahl},
        {"#1234567", HexAnzahl},
        {"#123456789", HexAnzahl},
        {"# 123456", HexAnzahl},
        {"#gggggg", HexZiffer},
        {"#12345G", HexZiffer},
        {"#-12345", HexZiffer},
        {"##123456", "Unerwartetes Zeichen „#“ an Stelle 2."},
        // NUL bytes are characters like any other, not the end of the text.
        {std::string("red\0", 4), Danach},
        {std::string("\0red", 4), Anfang},
        {std::string("rgb(1 2\0 3)", 11), "Unerwartetes Zeichen an Stelle 8."},
        {text({"#ff", std::string(1, '\0'), "000"}), HexAnzahl},
        {std::string(3, '\0'), Anfang},
    });
}

// Inputs of 1 MB and more. They check that a reason quotes at most 40 characters of the text and
// ends the cut with "…", and that long runs of zeros, digits or white space are still read.
TEST(CssFarbeLesen, RiesigeTexte) {
    const std::string a(MB, 'a');
    // The quote mark, the first 40 bytes of the text, then the ellipsis. A reason that quoted the
    // whole megabyte would not contain this.
    const std::string zitat40 = "„" + std::string(40, 'a') + "…";
    const std::vector<std::string> mitZitat = {
        a,
        text({"rgb(", a, ")"}),
        text({a, "(1 2 3)"}),
        text({"rgb(1", a, " 2 3)"}),
    };
    // Whatever the reason is, for each of these texts it must contain the shortened quote.
    for (const std::string& t : mitZitat) {
        const Farbleseergebnis r = cssFarbeLesen(t);
        EXPECT_EQ(r.farbe, std::nullopt) << zeigen(t);
        EXPECT_NE(r.fehler.find(zitat40), std::string::npos) << r.fehler;
        grundPruefen(t, r.fehler);
    }
    // MB / 2 repetitions of "1 " or "1," give 524288 values, which is reported as too many values.
    // In the NUL case, "rgb(1 2 " is eight bytes long, so the first NUL is byte 9. With MB / 4
    // nested "rgb(" the reason is the same as for a single nested function.
    unlesbarPruefen({
        {std::string(MB, ' '), Keine},
        {std::string(MB, '\0'), Anfang},
        {text({"rgb(", std::string(MB, '9'), " 0 0)"}),
         "Die Zahl „" + std::string(40, '9') + "…“ ist zu groß."},
        {text({"rgb(", mal("1 ", MB / 2), ")"}), ZuViele},
        {text({"rgb(", mal("1,", MB / 2), ")"}), ZuViele},
        {text({"rgb(1 2 3)", std::string(MB, 'x')}), Danach},
        {text({"#", std::string(MB, 'f')}), HexAnzahl},
        {text({"rgb(1 2 ", std::string(MB, '\0'), "3)"}), "Unerwartetes Zeichen an Stelle 9."},
        {text({"rgb(", mal("rgb(", MB / 4)}), "Eine Farbfunktion kann nicht in einer anderen stehen."},
        {text({"rgb(1 2 3", std::string(MB, ' ')}), Klammer},
    });
    // Length alone does not refuse a valid colour. A million zeros after "0." still give a tiny
    // number that rounds to 0, and a million leading zeros before 255 still give 255. An exponent
    // of minus a million nines gives 0. About 4 MB of white space around rgb(1 2 3) is skipped.
    const std::vector<Lesbar> lesbar = {
        {text({"rgb(0.", std::string(MB, '0'), "1 0 0)"}), {0, 0, 0}},
        {text({"rgb(", std::string(MB, '0'), "255 0 0)"}), {255, 0, 0}},
        {text({"rgb(1e-", std::string(MB, '9'), " 0 0)"}), {0, 0, 0}},
        {text({std::string(MB, '\n'), "rgb(", std::string(MB, ' '), "1 2 3", std::string(MB, '\t'), ")",
               std::string(MB, ' ')}),
         {1, 2, 3}},
    };
    // Only the colour is checked here, not the reason.
    for (const Lesbar& f : lesbar) {
        const Farbleseergebnis r = cssFarbeLesen(f.text);
        EXPECT_EQ(r.farbe, f.farbe) << zeigen(f.text) << ": " << r.fehler;
    }
}

} // namespace
} // namespace tintora
