// A colour from outside read strictly, and the output formats.
#include "colour/farbe_lesen.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace tintora {
namespace {

// One input text and the colour that farbeStrengLesen must give for it. An empty optional means
// the text must be rejected.
struct LeseFall {
    std::string text;
    std::optional<Anteile> farbe;
};

// Failure messages show at most 60 characters plus "...", so the megabyte inputs in RiesigeTexte
// don't flood the log. PrintToString escapes NUL and non-ASCII bytes, so they stay visible.
std::string zeigen(const std::string& t) {
    return ::testing::PrintToString(t.size() > 60 ? t.substr(0, 60).append("...") : t);
}

// Runs each case through farbeStrengLesen. Presence is compared with ASSERT, which returns from
// pruefen, so the first presence mismatch ends that list before an empty optional is dereferenced.
// Components are then compared one by one, so a failure names the wrong channel.
void pruefen(const std::vector<LeseFall>& faelle) {
    for (const LeseFall& f : faelle) {
        const std::optional<Anteile> gelesen = farbeStrengLesen(f.text);
        ASSERT_EQ(gelesen.has_value(), f.farbe.has_value()) << zeigen(f.text);
        if (gelesen) {
            EXPECT_EQ(gelesen->rot, f.farbe->rot) << zeigen(f.text);
            EXPECT_EQ(gelesen->gruen, f.farbe->gruen) << zeigen(f.text);
            EXPECT_EQ(gelesen->blau, f.farbe->blau) << zeigen(f.text);
        }
    }
}

// Shorthand for an expected rejection in the tables below.
const std::optional<Anteile> Keine = std::nullopt;

// Joins pieces (appending sidesteps a false -Wrestrict of g++ 12 on "literal" + std::string).
std::string text(std::initializer_list<std::string_view> teile) {
    std::string t;
    // Pieces are appended in order, so text({"#", hex}) gives "#" followed by the hex code.
    for (const std::string_view teil : teile)
        t.append(teil);
    return t;
}

// After "#", three, four or six hexadecimal digits are read; anything else rejects. In the short
// forms each digit is doubled, and with four digits the fourth does not reach the colour. For
// example, #f80 gives f→ff=255, 8→88=136 and 0→00=0, and #000255 gives 0x00, 0x02 and 0x55=85.
// Signs, a 0x prefix, inner blanks and trailing text reject.
TEST(FarbeStrengLesen, HexMitRaute) {
    // All texts go through pruefen, so the whole table is one test and a presence mismatch stops
    // the remaining rows.
    pruefen({
        {"#FF8000", Anteile{255, 128, 0}},
        {"#ff8000", Anteile{255, 128, 0}},
        {"#fF80a0", Anteile{255, 128, 160}},
        {"#0A00FF", Anteile{10, 0, 255}},
        // Three digits: each one doubled.
        {"#abc", Anteile{170, 187, 204}},
        {"#ABC", Anteile{170, 187, 204}},
        {"#f80", Anteile{255, 136, 0}},
        {"#000", Anteile{0, 0, 0}},
        // Digits only after "#" are still hexadecimal.
        {"#000255", Anteile{0, 2, 85}},
        {" \t#FF8000\t ", Anteile{255, 128, 0}},
        {"#", Keine},
        {"#1", Keine},
        {"#12", Keine},
        {"#1234", Anteile{0x11, 0x22, 0x33}}, // CSS #rgba
        {"#12345", Keine},
        {"#1234567", Keine},
        {"#12345G", Keine},
        {"#12G", Keine},
        {"##123456", Keine},
        {"# 123456", Keine},
        {"#12 456", Keine},
        {"#FF8000 x", Keine},
        {"#+12345", Keine},
        {"#0x1234", Keine},
        // A "#" text never falls through to the other notations.
        {"#65280", Keine},
    });
}

// The function name ignores case, and blanks or tabs may stand around the numbers but not between
// the name and "(". Out-of-range values are clamped, even ones far beyond any integer type.
// Fractions are rounded (1.5 gives 2), exponents are allowed (1e2 gives 100), and a fourth value
// is dropped as opacity. Hex numbers, semicolons, missing or empty slots and text after ")"
// reject.
TEST(FarbeStrengLesen, RgbText) {
    pruefen({
        {"RGB(255, 128, 0)", Anteile{255, 128, 0}},
        {"rgb(1,2,3)", Anteile{1, 2, 3}},
        {"Rgb( 1 , 2 , 3 )", Anteile{1, 2, 3}},
        {"rGb(\t1,\t2,\t3\t)", Anteile{1, 2, 3}},
        {"RGB(0, 0, 0)", Anteile{0, 0, 0}},
        {"RGB(255,255,255)", Anteile{255, 255, 255}},
        {"RGB(007, 0, 00)", Anteile{7, 0, 0}},
        {"  RGB(1, 2, 3)  ", Anteile{1, 2, 3}},
        // What the program's notation does not read, CSS may: out of range is held to 0..255.
        {"RGB(256, 0, 0)", Anteile{255, 0, 0}},
        {"RGB(0, 0, 1000)", Anteile{0, 0, 255}},
        {"RGB(99999999999999999999999, 0, 0)", Anteile{255, 0, 0}},
        {"RGB(1,2)", Keine},
        {"RGB(1)", Keine},
        {"RGB()", Keine},
        {"RGB(1,2,3,4)", Anteile{1, 2, 3}}, // CSS: an opacity
        {"RGB(1,,3)", Keine},
        {"RGB(,1,2,3)", Keine},
        {"RGB(1,2,)", Keine},
        // CSS numbers.
        {"RGB(-1, 0, 0)", Anteile{0, 0, 0}},
        {"RGB(+1, 0, 0)", Anteile{1, 0, 0}},
        {"RGB(1.5, 0, 0)", Anteile{2, 0, 0}},
        {"RGB(1e2, 0, 0)", Anteile{100, 0, 0}},
        {"RGB(0x10, 0, 0)", Keine},
        {"RGB(1 2, 3, 4)", Keine},
        {"RGB(1; 2; 3)", Keine},
        {"RGB(1, 2, 3", Keine},
        {"RGB(1, 2, 3))", Keine},
        {"RGB(1, 2, 3)x", Keine},
        {"RGB (1, 2, 3)", Keine},
        {"RGB 1, 2, 3", Keine},
        {"RGBA(1, 2, 3)", Anteile{1, 2, 3}}, // CSS
        {"RG(1, 2, 3)", Keine},
        {"(1, 2, 3)", Keine},
        {"1, 2, 3", Keine},
    });
}

// Digits alone form red + 256·green + 65536·blue within 0..16777215. For example, 33023 = 255 +
// 256·128 gives (255,128,0), and 112233 = 0x01B669 gives red 0x69, green 0xB6 and blue 1. Unlike
// inside RGB(...), a sign, a decimal point, an exponent or a separator rejects, and anything above
// 16777215 is refused rather than clamped.
TEST(FarbeStrengLesen, Farbzahl) {
    pruefen({
        {"0", Anteile{0, 0, 0}},
        {"255", Anteile{255, 0, 0}},
        {"256", Anteile{0, 1, 0}},
        {"65280", Anteile{0, 255, 0}},
        {"16711680", Anteile{0, 0, 255}},
        {"33023", Anteile{255, 128, 0}},
        {"16777215", Anteile{255, 255, 255}},
        {"0000000255", Anteile{255, 0, 0}},
        // Digits only are the colour number, even five or six of them that would also be hexadecimal.
        {"12345", Anteile{0x39, 0x30, 0}},
        {"000255", Anteile{255, 0, 0}},
        {"112233", Anteile{0x69, 0xB6, 0x01}},
        {"16777216", Keine},
        {"4294967296", Keine},
        {"99999999999999999999999999999999", Keine},
        {"-1", Keine},
        {"+255", Keine},
        {"2.5", Keine},
        {"2,5", Keine},
        {"1e3", Keine},
        {"1 000", Keine},
        {"0x255", Keine},
    });
}

// Without "#", only exactly six hexadecimal digits that include a letter are read as RRGGBB, e.g.
// abcdef gives 0xab=171, 0xcd=205 and 0xef=239. Three- or eight-digit forms, which "#" accepts,
// are rejected here, as are 0x prefixes and inner blanks.
TEST(FarbeStrengLesen, HexOhneRaute) {
    pruefen({
        // Six hexadecimal digits with a letter among them: RRGGBB as the hexadecimal field shows it.
        {"00FF00", Anteile{0, 255, 0}},
        {"00FFAA", Anteile{0, 255, 170}},
        {"FF8000", Anteile{255, 128, 0}},
        {"ff8000", Anteile{255, 128, 0}},
        {"abcdef", Anteile{171, 205, 239}},
        {"0000aA", Anteile{0, 0, 170}},
        {"A00000", Anteile{160, 0, 0}},
        {"\tFF8000 ", Anteile{255, 128, 0}},
        {"FF800", Keine},
        {"FF80000", Keine},
        {"abc", Keine},
        {"FF800G", Keine},
        {"0xFF00", Keine},
        {"FF 8000", Keine},
        {"ffffff00", Keine},
    });
}

// A German colour word is no CSS name and is rejected, while the English "red" reads through the
// CSS names. Only ASCII digits and hex letters count, so full-width, Arabic-Indic and other
// non-ASCII bytes reject in every notation, as does a NUL anywhere in the text.
TEST(FarbeStrengLesen, AnderesIstUnlesbar) {
    pruefen({
        {"", Keine},
        {" ", Keine},
        {"\t \t", Keine},
        {"rot", Keine},
        {"red", Anteile{255, 0, 0}}, // a CSS name
        {"Farbe", Keine},
        // The program's notations trim only blanks and tabs; CSS also line breaks, but has no colour numbers.
        {"#FF8000\n", Anteile{255, 128, 0}},
        {"\r255", Keine},
        {"255\xc2\xa0", Keine}, // a no-break space
        // NUL bytes inside or at the end.
        {std::string("#FF8000\0", 8), Keine},
        {std::string("255\0", 4), Keine},
        {std::string("2\0"
                     "55",
                     4),
         Keine},
        {std::string("\0", 1), Keine},
        {std::string("RGB(1, 2, 3)\0", 13), Keine},
        {std::string("00FF0\0", 6), Keine},
        // Other scripts' digits and letters are not digits here.
        {"#\xef\xbc\xa6\xef\xbc\xa6"
         "8000",
         Keine},                             // full-width FF
        {"\xd9\xa2\xd9\xa5\xd9\xa5", Keine}, // Arabic-Indic 255
        {"RGB(1, 2, \xef\xbc\x93)", Keine},  // full-width 3
        {"\xc3\xa4", Keine},
        {"\xff\xfe", Keine},
        {"#\xff\xff\xff", Keine},
    });
}

// Megabyte inputs check that sheer length neither breaks number reading nor is rejected on its
// own. A megabyte of zeros, or zeros before 65280 or before an RGB component, still reads. A
// megabyte of nines inside RGB(...) is rejected, unlike the 23-digit value that RgbText clamps.
// Runs of "f" reject by their digit count, and a megabyte of blanks on each side of #abc is
// trimmed.
TEST(FarbeStrengLesen, RiesigeTexte) {
    const std::size_t MB = 1 << 20;
    pruefen({
        {std::string(MB, '9'), Keine},
        {std::string(MB, '1'), Keine},
        // Leading zeros, however many, change nothing.
        {std::string(MB, '0'), Anteile{0, 0, 0}},
        {text({std::string(MB, '0'), "65280"}), Anteile{0, 255, 0}},
        {text({"RGB(", std::string(MB, '0'), "1, 2, 3)"}), Anteile{1, 2, 3}},
        {text({"RGB(", std::string(MB, '9'), ", 2, 3)"}), Keine},
        {text({"#", std::string(MB, 'f')}), Keine},
        {std::string(MB, 'f'), Keine},
        {text({std::string(MB, ' '), "#abc", std::string(MB, '\t')}), Anteile{170, 187, 204}},
        {std::string(MB, ' '), Keine},
    });
}

// A text no notation reads: the reason.
TEST(FarbeLesen, Grund) {
    // farbeLesen either gives a colour with an empty fehler, or no colour with a German reason.
    // Digits alone only ever get the colour-number range reason. Every other unreadable text gets
    // the reason from the CSS reader, such as the digit count after "#" or an unknown name quoted
    // back.
    const struct {
        std::string text;
        std::string grund;
    } faelle[] = {
        {"", "Es wurde keine Farbe angegeben."},
        {" \t ", "Es wurde keine Farbe angegeben."},
        // Digits only are a colour number, never CSS.
        {"16777216", "Eine Farbzahl liegt zwischen 0 und 16777215."},
        {std::string(1000, '9'), "Eine Farbzahl liegt zwischen 0 und 16777215."},
        // Otherwise the CSS reader's reason.
        {"#12", "Nach „#“ stehen 3, 4, 6 oder 8 Hexadezimalziffern."},
        {"RGB(1, 2 3)", "Kommas und Leerzeichen dürfen in einer Farbe nicht gemischt werden."},
        {"rot", "Unbekannter Farbname „rot“."},
        {"calc(1)", "Die Funktion calc() wird nicht unterstützt."},
    };
    for (const auto& f : faelle) {
        const Farbleseergebnis r = farbeLesen(f.text);
        EXPECT_EQ(r.farbe, std::nullopt) << zeigen(f.text);
        EXPECT_EQ(r.fehler, f.grund) << zeigen(f.text);
    }
    // Each notation that farbeLesen accepts gives a colour and an empty reason. This includes an
    // oklch() text, which the strict tables above don't cover.
    for (const std::string lesbar :
         {"#FF8000", "RGB(1, 2, 3)", "65280", "00FF00", "oklch(0.628 0.2577 29.23)"}) {
        const Farbleseergebnis r = farbeLesen(lesbar);
        EXPECT_TRUE(r.farbe.has_value()) << lesbar;
        EXPECT_EQ(r.fehler, "") << lesbar;
    }
}

// formatLesen matches names exactly: upper case, surrounding blanks, a trailing NUL, a missing or
// different separator in css-rgb, and prefixes or extensions all give no format.
TEST(Format, NamenGenau) {
    EXPECT_EQ(formatLesen("hex"), Format::hex);
    EXPECT_EQ(formatLesen("dezimal"), Format::dezimal);
    EXPECT_EQ(formatLesen("rgb"), Format::rgb);
    EXPECT_EQ(formatLesen("css"), Format::css);
    EXPECT_EQ(formatLesen("css-rgb"), Format::cssRgb);
    EXPECT_EQ(formatLesen("hsl"), Format::hsl);
    EXPECT_EQ(formatLesen("hsv"), Format::hsv);
    EXPECT_EQ(formatLesen("lab"), Format::lab);
    EXPECT_EQ(formatLesen("lch"), Format::lch);
    EXPECT_EQ(formatLesen("oklab"), Format::oklab);
    EXPECT_EQ(formatLesen("oklch"), Format::oklch);
    EXPECT_EQ(formatLesen("name"), Format::name);
    for (const std::string& falsch : std::vector<std::string>{"",
                                                              "HEX",
                                                              "Hex",
                                                              "RGB",
                                                              "Dezimal",
                                                              " hex",
                                                              "hex ",
                                                              "hexx",
                                                              "he",
                                                              "dec",
                                                              "decimal",
                                                              "#",
                                                              std::string("hex\0", 4),
                                                              "r\xc3\xa4t",
                                                              "CSS",
                                                              "cssrgb",
                                                              "css_rgb",
                                                              "css-",
                                                              "OKLCH",
                                                              "oklch ",
                                                              "Name",
                                                              "namen"}) {
        EXPECT_EQ(formatLesen(falsch), std::nullopt) << ::testing::PrintToString(falsch);
    }
    // The list of the help names every format once, and each name reads back to its format.
    std::set<Format> gesehen;
    // formate() is the list that the help prints. Each entry must read back through formatLesen to
    // its own format, and insert() must report each format as new, so no format appears twice.
    for (const FormatName& f : formate()) {
        EXPECT_EQ(formatLesen(f.name), f.format) << f.name;
        EXPECT_TRUE(gesehen.insert(f.format).second) << f.name;
    }
    // Together with the uniqueness check, twelve entries mean each of the twelve names tested
    // above is listed.
    EXPECT_EQ(gesehen.size(), 12U);
    // The help lists them in this order.
    std::vector<std::string_view> namen;
    for (const FormatName& f : formate())
        namen.push_back(f.name);
    EXPECT_EQ(namen, (std::vector<std::string_view>{"hex", "dezimal", "rgb", "css", "css-rgb", "hsl", "hsv",
                                                    "lab", "lch", "oklab", "oklch", "name"}));
}

// hex writes six upper-case digits without "#". dezimal writes red + 256·green + 65536·blue, e.g.
// (10,0,255) gives 10 + 65536·255 = 16711690. rgb writes the program's upper-case form with ", "
// between values. For (256,-1,1000), each component is clamped first to (255,0,255), giving FF00FF
// and 255 + 65536·255 = 16711935.
TEST(Format, SchreibenWieDasProgramm) {
    const struct {
        Anteile farbe;
        const char* hex;
        const char* dezimal;
        const char* rgb;
    } faelle[] = {
        {{255, 128, 0}, "FF8000", "33023", "RGB(255, 128, 0)"},
        {{0, 0, 0}, "000000", "0", "RGB(0, 0, 0)"},
        {{10, 0, 255}, "0A00FF", "16711690", "RGB(10, 0, 255)"},
        {{255, 255, 255}, "FFFFFF", "16777215", "RGB(255, 255, 255)"},
        {{1, 2, 3}, "010203", "197121", "RGB(1, 2, 3)"},
        // Components outside 0..255 are held to it: always six hexadecimal digits.
        {{256, -1, 1000}, "FF00FF", "16711935", "RGB(255, 0, 255)"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(farbeSchreiben(f.farbe, Format::hex), f.hex);
        EXPECT_EQ(farbeSchreiben(f.farbe, Format::dezimal), f.dezimal);
        EXPECT_EQ(farbeSchreiben(f.farbe, Format::rgb), f.rgb);
    }
}

// The CSS outputs use lower-case hex and space-separated function values, and the expected texts
// fix their rounding. For #336699, max 0x99/255 = 0.6 and min 0x33/255 = 0.2, so lightness is
// (0.6+0.2)/2 = 40% and saturation is 0.4/(1-|2·0.4-1|) = 50%. name picks the nearest CSS name,
// and out-of-range components are clamped before any conversion.
TEST(Format, CssSchreibweisen) {
    const struct {
        Anteile farbe;
        Format format;
        const char* text;
    } faelle[] = {
        {{0x33, 0x66, 0x99}, Format::css, "#336699"},
        {{0x33, 0x66, 0x99}, Format::cssRgb, "rgb(51 102 153)"},
        {{0x33, 0x66, 0x99}, Format::hsl, "hsl(210 50% 40%)"},
        {{0x33, 0x66, 0x99}, Format::hsv, "hsv(210 66.67% 60%)"},
        {{0x33, 0x66, 0x99}, Format::oklch, "oklch(0.4993 0.0987 250.43)"},
        {{0x33, 0x66, 0x99}, Format::name, "steelblue"},
        {{255, 0, 0}, Format::lab, "lab(54.29 80.8 69.89)"},
        {{255, 0, 0}, Format::lch, "lch(54.29 106.84 40.86)"},
        {{255, 0, 0}, Format::oklab, "oklab(0.628 0.2249 0.1258)"},
        {{255, 0, 0}, Format::name, "red"},
        {{0x66, 0x33, 0x99}, Format::name, "rebeccapurple"},
        // Held to 0..255 first.
        {{256, -1, 1000}, Format::css, "#ff00ff"},
        {{256, -1, 1000}, Format::cssRgb, "rgb(255 0 255)"},
        {{256, -1, 1000}, Format::hsl, "hsl(300 100% 50%)"},
        {{256, -1, 1000}, Format::name, "fuchsia"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(farbeSchreiben(f.farbe, f.format), f.text) << f.text;
}

// What the program writes reads back as the same colour (the CSS notations except hsv, which CSS does not
// have, and the name, which is only the nearest), with one exception: a hexadecimal code without a letter is
// a colour number when read back, so it needs its "#".
TEST(Format, GeschriebenesLiestSichZurueck) {
    // Each channel alone at every level, plus a mixed ramp whose blue steps by 37 modulo 256,
    // gives 1024 colours. The sample holds codes both with and without hex letters.
    std::vector<Anteile> farben;
    for (int w = 0; w < 256; ++w) {
        farben.push_back({w, 0, 0});
        farben.push_back({0, w, 0});
        farben.push_back({0, 0, w});
        farben.push_back({w, 255 - w, (w * 37) % 256});
    }
    int ohneBuchstabe = 0;
    for (const Anteile& farbe : farben) {
        const std::string hex = farbeSchreiben(farbe, Format::hex);
        // The decimal and RGB outputs, and the hex code with "#" put in front, must read back to
        // exactly the colour that was written.
        EXPECT_EQ(farbeStrengLesen(farbeSchreiben(farbe, Format::dezimal)), farbe) << hex;
        EXPECT_EQ(farbeStrengLesen(farbeSchreiben(farbe, Format::rgb)), farbe) << hex;
        EXPECT_EQ(farbeStrengLesen(text({"#", hex})), farbe) << hex;
        // Each CSS notation written must read back to the same 0..255 triple. So the decimals
        // printed for lab, lch, oklab and oklch must be fine enough to survive the round trip for
        // every sample.
        for (const Format css : {Format::css, Format::cssRgb, Format::hsl, Format::lab, Format::lch,
                                 Format::oklab, Format::oklch})
            EXPECT_EQ(farbeStrengLesen(farbeSchreiben(farbe, css)), farbe) << farbeSchreiben(farbe, css);
        // A hex code with a letter reads back as RRGGBB. A code of digits only is read as a colour
        // number instead: e.g. 010203 for (1,2,3) becomes 10203 = 0x27DB, which gives red 0xDB,
        // green 0x27 and blue 0.
        if (hex.find_first_not_of("0123456789") != std::string::npos) {
            EXPECT_EQ(farbeStrengLesen(hex), farbe) << hex;
        } else {
            ++ohneBuchstabe;
            const long zahl = std::stol(hex);
            EXPECT_EQ(farbeStrengLesen(hex),
                      (Anteile{int(zahl & 255), int((zahl >> 8) & 255), int(zahl >> 16)}))
                << hex;
        }
    }
    // Makes sure the digits-only branch ran at least once, so its expectation was really checked.
    EXPECT_GT(ohneBuchstabe, 0) << "the sample holds codes without a letter";
}

} // namespace
} // namespace tintora
