// Palette files: the four writers, reading .gpl and .ase, and importing a palette into the memo file.
#include "collections/palettendatei.h"
#include "colour/farbmodelle.h"

#include "support/sichtbar.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace tintora {
namespace {

using namespace std::string_literals;

using test::sichtbar;

// Bytes from a text of hexadecimal pairs; blanks and line breaks between pairs are ignored.
std::string hexBytes(std::string_view hex) {
    // Collects the hex digits of the text in pairs; hoch holds the first digit of a pair, and -1
    // means no digit is pending. Every character for which hexZiffernwert is negative is skipped,
    // not only blanks, and a lone digit at the end is dropped. For example, "4 1" gives the single
    // byte 4 * 16 + 1 = 65.
    std::string bytes;
    int hoch = -1;
    for (const char c : hex) {
        const int w = hexZiffernwert(c);
        if (w < 0)
            continue;
        if (hoch < 0) {
            hoch = w;
        } else {
            bytes.push_back(static_cast<char>(hoch * 16 + w));
            hoch = -1;
        }
    }
    return bytes;
}

// --- building .ase bytes for the reader's tests, independent of the writer --------------------------------

std::string u16(std::uint16_t w) {
    // Big-endian: the high byte comes first, so 0x1234 gives the bytes 0x12 then 0x34.
    return {static_cast<char>(w >> 8), static_cast<char>(w & 0xFF)};
}
std::string u32(std::uint32_t w) {
    // Also big-endian: the upper 16 bits are written before the lower 16 bits.
    return u16(static_cast<std::uint16_t>(w >> 16)) + u16(static_cast<std::uint16_t>(w & 0xFFFF));
}
std::string f32(float f) {
    // Writes the float's bit pattern unchanged through u32, so NaN and infinity can also be built
    // from raw bits (see nanBlock).
    return u32(std::bit_cast<std::uint32_t>(f));
}
std::string aseKopf(std::uint32_t bloecke) {
    // Always 12 bytes: the tag, the major version 1, the minor version 0 and the block count. The
    // reader's messages count byte offsets from the start of this header.
    return "ASEF" + u16(1) + u16(0) + u32(bloecke);
}
std::string block(std::uint16_t typ, const std::string& inhalt) {
    // The length counts only the content and not the 6 bytes of type and length. A 24-byte content
    // therefore makes a 30-byte block.
    return u16(typ) + u32(static_cast<std::uint32_t>(inhalt.size())) + inhalt;
}
// A name field: the length in units (NUL included), the units, the closing NUL.
std::string aseName(const std::vector<std::uint16_t>& einheiten) {
    // The length counts UTF-16 units, not bytes. Three units give the value 4 here and take 2 + 3
    // * 2 + 2 = 10 bytes.
    std::string bytes = u16(static_cast<std::uint16_t>(einheiten.size() + 1));
    for (const std::uint16_t e : einheiten)
        bytes += u16(e);
    return bytes + u16(0);
}
std::string farbblock(const std::vector<std::uint16_t>& name, const std::string& modell,
                      const std::vector<float>& werte) {
    // Contents in order: the name, the 4-byte model tag, one float per value, and then colour type
    // 2.
    std::string inhalt = aseName(name) + modell;
    for (const float w : werte)
        inhalt += f32(w);
    return block(0x0001, inhalt + u16(2));
}
std::string rgbBlock(float r, float g, float b) {
    // Every block from here is 30 bytes long: name 6 + model 4 + floats 12 + type 2 = 24 bytes of
    // content, plus 6. The expected offsets 42 and 72 and the "30 Bytes" below rely on this.
    return farbblock({'X'}, "RGB ", {r, g, b});
}

// --- endings -----------------------------------------------------------------------------------------------

TEST(PalettenformatAusEndung, VierEndungenInJederSchreibweise) {
    // An empty optional means the name has no palette extension that is recognised.
    struct Fall {
        std::string name;
        std::optional<Palettenformat> format;
    };
    // The expectations show the following rules. Only the part after the last dot counts, and case
    // is ignored. A dot in a directory name ("/a.b/") does not confuse the lookup. ".gpl" alone
    // counts as an extension, but "gpl" without a dot does not.
    const std::vector<Fall> faelle = {
        {"farben.gpl", Palettenformat::gpl},
        {"/a.b/FARBEN.GPL", Palettenformat::gpl},
        {"x.Ase", Palettenformat::ase},
        {"stil.css", Palettenformat::css},
        {"liste.TxT", Palettenformat::hexliste},
        {".gpl", Palettenformat::gpl},
        {"gpl", std::nullopt},
        {"farben.gpl.bak", std::nullopt},
        {"farben.gp", std::nullopt},
        {"farben.gpll", std::nullopt},
        {"farben.", std::nullopt},
        {"", std::nullopt},
    };
    // The file name is streamed into the failure message, so a failing case can be identified.
    for (const Fall& f : faelle)
        EXPECT_EQ(palettenformatAusEndung(f.name), f.format) << f.name;
}

// --- writing -----------------------------------------------------------------------------------------------

TEST(PaletteSchreiben, GplGenauWieGimpSieSchreibt) {
    // The cases cover three points. Tab, CR LF and U+2028 inside a name each become blanks, and CR
    // LF becomes two of them. An empty name is written as "Unbenannt". A single Windows-1252 byte
    // comes out as UTF-8.
    const std::vector<Palettenfarbe> farben = {
        {{255, 0, 0}, "Rot"},
        {{0, 128, 7}, "Gr\xC3\xBCn\tmit\r\nUmbruch\xE2\x80\xA8und Tab"},
        {{5, 99, 100}, ""},
        {{300, -4, 255},
         "au\xDF"
         "en"}, // components beyond 0..255 are limited; Windows-1252 "außen"
    };
    // The palette's own name is cleaned like the colour names (its newline becomes a blank). Each
    // component is right-aligned in three columns, and a tab comes before the name.
    EXPECT_EQ(paletteSchreiben(farben, Palettenformat::gpl, "Meine\nFarben"),
              "GIMP Palette\n"
              "Name: Meine Farben\n"
              "Columns: 0\n"
              "#\n"
              "255   0   0\tRot\n"
              "  0 128   7\tGrün mit  Umbruch und Tab\n"
              "  5  99 100\tUnbenannt\n"
              "255   0 255\taußen\n");
    // An empty palette still gets all four header lines.
    EXPECT_EQ(paletteSchreiben({}, Palettenformat::gpl, "Leer"), "GIMP Palette\nName: Leer\nColumns: 0\n#\n");
}

// Layout: "ASEF", version 1.0, block count; per block type 0x0001, length, name length in UTF-16 units with
// the NUL, UTF-16BE name and NUL, "RGB ", three big-endian float32, colour type 2.
TEST(PaletteSchreiben, AseGenauNachDemAufbau) {
    // Written out by hand so that the writer is checked against the layout itself and not against
    // its own output. The palette name passed to the writer does not appear anywhere in these
    // bytes.
    const std::string erwartet = hexBytes("41534546 0001 0000 00000002"
                                          // "Rot": 4 units, 2 + 8 + 4 + 12 + 2 = 28 bytes
                                          "0001 0000001C 0004 0052 006F 0074 0000 52474220"
                                          "3F800000 3E4CCCCD 00000000 0002"
                                          // "€😀": U+20AC, the pair D83D DE00, NUL
                                          "0001 0000001C 0004 20AC D83D DE00 0000 52474220"
                                          "00000000 3ECCCCCD 3F4CCCCD 0002");
    // 12 header bytes + 2 blocks of 34 bytes = 80. A digit lost while typing the hex text would
    // change this size before the comparison runs.
    ASSERT_EQ(erwartet.size(), 80u);
    // "€😀" is 3 UTF-16 units (the emoji takes a surrogate pair), the same as "Rot". So both blocks
    // are 28 bytes long.
    const std::vector<Palettenfarbe> farben = {{{255, 51, 0}, "Rot"}, {{0, 102, 204}, "€😀"}};
    EXPECT_EQ(sichtbar(paletteSchreiben(farben, Palettenformat::ase, "egal")), sichtbar(erwartet));

    // An empty name is the NUL alone; Windows-1252 bytes are read as such ("\xE4" is "ä", U+00E4).
    EXPECT_EQ(sichtbar(paletteSchreiben({{{0, 0, 0}, ""}, {{0, 0, 0}, "\xE4"}}, Palettenformat::ase, "")),
              sichtbar(hexBytes("41534546 0001 0000 00000002"
                                "0001 00000016 0001 0000 52474220 00000000 00000000 00000000 0002"
                                "0001 00000018 0002 00E4 0000 52474220 00000000 00000000 00000000 0002")));
}

// The expected lines show these rules. Names are lowercased. A run of characters other than a-z,
// 0-9 and "-" becomes one hyphen, while hyphens stay. Hyphens at either end are dropped. An empty
// result becomes "farbe-" plus the 1-based position. A name that is already taken gets "-2", "-3"
// and so on, using the first suffix that is still free.
TEST(PaletteSchreiben, CssEigenschaftenMitEindeutigenNamen) {
    const std::vector<Palettenfarbe> farben = {
        {{255, 128, 0}, "Hell Blau"},
        {{1, 2, 3}, "Hell Blau"},
        {{4, 5, 6}, ""},
        {{7, 8, 9}, "  Äpfel & Birnen! "},
        {{10, 11, 12}, "--Rot--"},
        {{13, 14, 15}, "hell-blau-2"}, // taken by the second colour above
        {{16, 17, 18}, "漢字"},        // nothing of a-z, 0-9: as an empty name
        {{19, 20, 21}, "a - b"},
        {{22, 23, 24}, "HELL blau"},
        {{25, 26, 27}, "farbe-3"},
    };
    // A worked example for the ninth colour: "HELL blau" becomes "hell-blau", which is taken, and
    // "-2" is taken as well, so it gets "-3". The tenth colour's "farbe-3" was already generated
    // for the empty third name, so it gets "-2".
    EXPECT_EQ(paletteSchreiben(farben, Palettenformat::css, ""), ":root {\n"
                                                                 "  --hell-blau: #ff8000;\n"
                                                                 "  --hell-blau-2: #010203;\n"
                                                                 "  --farbe-3: #040506;\n"
                                                                 "  --pfel-birnen: #070809;\n"
                                                                 "  --rot: #0a0b0c;\n"
                                                                 "  --hell-blau-2-2: #0d0e0f;\n"
                                                                 "  --farbe-7: #101112;\n"
                                                                 "  --a---b: #131415;\n"
                                                                 "  --hell-blau-3: #161718;\n"
                                                                 "  --farbe-3-2: #191a1b;\n"
                                                                 "}\n");
    // Without colours only the braces remain.
    EXPECT_EQ(paletteSchreiben({}, Palettenformat::css, ""), ":root {\n}\n");
}

// Names and the palette name are ignored, and the digits are lowercase. Out-of-range components
// are clamped: -1 gives 00 and 256 gives ff.
TEST(PaletteSchreiben, HexlisteKleingeschrieben) {
    EXPECT_EQ(paletteSchreiben(
                  {{{255, 128, 0}, "a"}, {{0, 0, 0}, ""}, {{171, 205, 239}, "x\ny"}, {{-1, 256, 9}, ""}},
                  Palettenformat::hexliste, "egal"),
              "#ff8000\n#000000\n#abcdef\n#00ff09\n");
    // An empty list gives no bytes at all, not even a line end.
    EXPECT_EQ(paletteSchreiben({}, Palettenformat::hexliste, ""), "");
}

// --- round trips -------------------------------------------------------------------------------------------

TEST(PaletteHinUndZurueck, GplUndAseGebenFarbenUndNamenZurueck) {
    // The names test multi-byte UTF-8, a Windows-1252 byte, an inner double blank and CJK
    // characters. In the loop below, the blue channel (i * 7) % 256 also hits each value 0..255
    // exactly once, because 7 is odd and so has no factor in common with 256.
    std::vector<Palettenfarbe> farben = {
        {{255, 255, 255}, "Weiß"},  {{0, 0, 0}, "Schwarz"}, {{12, 34, 56}, "Grün € „Ÿ“"},
        {{1, 2, 3}, "😀 Lachen 𝄞"},  {{200, 100, 50}, ""},   {{9, 8, 7}, "Gr\xFCn"},
        {{4, 5, 6}, "mit  Blanks"}, {{7, 7, 7}, "漢字"},
    };
    // Every component value once in each channel: the float32 round trip must land on the same number.
    for (int i = 0; i < 256; ++i)
        farben.push_back({{i, 255 - i, (i * 7) % 256}, "Nr. " + std::to_string(i)});

    for (const Palettenformat format : {Palettenformat::gpl, Palettenformat::ase}) {
        // Labels each failure with the format being checked, since both formats share the same
        // assertions.
        SCOPED_TRACE(format == Palettenformat::gpl ? "gpl" : "ase");
        // paletteLesen gets only the bytes, so the format must be recognised from the content. The
        // name of the palette is not checked.
        const Palettenlesung lesung = paletteLesen(paletteSchreiben(farben, format, "Test"));
        EXPECT_EQ(lesung.fehler, "");
        // ASSERT rather than EXPECT, so the loop below never indexes past the end of the shorter
        // list.
        ASSERT_EQ(lesung.farben.size(), farben.size());
        for (std::size_t i = 0; i < farben.size(); ++i) {
            EXPECT_EQ(lesung.farben[i].farbe, farben[i].farbe) << i;
            std::string name = farben[i].name;
            if (name == "Gr\xFCn")
                name = "Grün"; // Windows-1252 bytes are read as such
            // ase keeps an empty name empty; only the gpl writer puts "Unbenannt" in its place.
            if (name.empty() && format == Palettenformat::gpl)
                name = "Unbenannt"; // a gpl line always names its colour
            EXPECT_EQ(lesung.farben[i].name, name) << i;
        }
    }
}

// Both the gpl header with no colour lines and an ase file that names 0 blocks must read back
// without an error.
TEST(PaletteHinUndZurueck, LeerePaletteIstKeinFehler) {
    for (const Palettenformat format : {Palettenformat::gpl, Palettenformat::ase}) {
        const Palettenlesung lesung = paletteLesen(paletteSchreiben({}, format, "Leer"));
        EXPECT_EQ(lesung.fehler, "");
        EXPECT_TRUE(lesung.farben.empty());
    }
}

// The colours are r = i % 256, g = i / 256 % 256 and b = i / 65536. For the last index, 999999, b
// is 15, which is still in range. Every third colour is left unnamed.
TEST(PaletteHinUndZurueck, EineMillionFarbenGanzGelesen) {
    std::vector<Palettenfarbe> farben(1000000);
    for (std::size_t i = 0; i < farben.size(); ++i)
        farben[i] = {
            {static_cast<int>(i % 256), static_cast<int>(i / 256 % 256), static_cast<int>(i / 65536)},
            i % 3 == 0 ? "" : "Farbe " + std::to_string(i)};
    for (const Palettenformat format : {Palettenformat::gpl, Palettenformat::ase}) {
        const Palettenlesung lesung = paletteLesen(paletteSchreiben(farben, format, "Viele"));
        EXPECT_EQ(lesung.fehler, "");
        ASSERT_EQ(lesung.farben.size(), farben.size());
        EXPECT_EQ(lesung.farben.back().farbe, farben.back().farbe);
        // 999998 is not a multiple of 3 (its digit sum is 53), so this colour has a name. 654321
        // is a multiple of 3 (digit sum 21) and is unnamed, so for it only the colour is compared.
        EXPECT_EQ(lesung.farben[999998].name, "Farbe 999998");
        EXPECT_EQ(lesung.farben[654321].farbe, farben[654321].farbe);
    }
}

// --- reading .gpl ------------------------------------------------------------------------------------------

TEST(GplLesen, WieGimpSieSchreibtMitKommentarenUndSpalten) {
    // The file covers these cases. The Name, Columns and "#" lines are skipped. Blank lines and
    // blank-only lines are skipped. Tabs and blanks both separate the numbers. Leading zeros are
    // allowed. A "Name:" or "#" that comes after the three numbers is part of the colour's name.
    const std::string datei = "GIMP Palette\n"
                              "Name: Tango Icons\n"
                              "Columns: 3\n"
                              "#\n"
                              "# Butter, dann Grautöne\n"
                              "252 233  79\tButter 1\n"
                              "\n"
                              "  0   0   0\tSchwarz und Weiß\n"
                              "   \t \n"
                              " 46\t52\t54 \t Aluminium 6  dunkel\n"
                              "255 255 255\n"
                              "1 2 3 Name: kein Kopf\n"
                              "4 5 6\t#keinKommentar\n"
                              "007 08 9\tR\xF6tlich\n"; // Windows-1252 "Rötlich"
    // The reader trims the name only at its ends ("Aluminium 6  dunkel" keeps its double blank). A
    // line without a name reads as "", not as "Unbenannt".
    const std::vector<Palettenfarbe> erwartet = {
        {{252, 233, 79}, "Butter 1"}, {{0, 0, 0}, "Schwarz und Weiß"}, {{46, 52, 54}, "Aluminium 6  dunkel"},
        {{255, 255, 255}, ""},        {{1, 2, 3}, "Name: kein Kopf"},  {{4, 5, 6}, "#keinKommentar"},
        {{7, 8, 9}, "Rötlich"},
    };
    const Palettenlesung lf = paletteLesen(datei);
    EXPECT_EQ(lf.fehler, "");
    EXPECT_EQ(lf.farben, erwartet);

    // The same file as an editor on another system saves it.
    std::string crlf;
    // Every LF becomes CR LF, and the result must parse to exactly the same colours.
    for (const char c : datei)
        crlf += c == '\n' ? "\r\n"s : std::string(1, c);
    const Palettenlesung mitCr = paletteLesen(crlf);
    EXPECT_EQ(mitCr.fehler, "");
    EXPECT_EQ(mitCr.farben, erwartet);

    // The last line needs no line end.
    const Palettenlesung ohneEnde = paletteLesen("GIMP Palette\n1 2 3 a b");
    EXPECT_EQ(ohneEnde.farben, (std::vector<Palettenfarbe>{{{1, 2, 3}, "a b"}}));
}

// One error case: a label for the failure output, the input bytes, and the exact message that is
// expected.
struct Fehlerfall {
    std::string name;
    std::string bytes;
    std::string fehler;
};

// googletest calls PrintTo to show a parameter. Only the first 200 bytes are printed, so large
// inputs stay readable.
void PrintTo(const Fehlerfall& f, std::ostream* os) {
    *os << f.name << ": \"" << sichtbar(f.bytes.substr(0, 200)) << '"';
}

class PaletteLesenFehler : public ::testing::TestWithParam<Fehlerfall> {};

// The message must match exactly, and no colour may be returned even when good lines came before
// the faulty one.
TEST_P(PaletteLesenFehler, KeineFarbeUndEinSatzWasWoFalschIst) {
    const Palettenlesung lesung = paletteLesen(GetParam().bytes);
    EXPECT_EQ(lesung.fehler, GetParam().fehler);
    EXPECT_TRUE(lesung.farben.empty());
}

// Used when the start of the file matches neither format, including an empty file.
const std::string Weder =
    "Die Datei ist weder eine GIMP-Palette (.gpl) noch eine Adobe-Farbfelddatei (.ase).";
// Used when the file starts like a gpl file but its first line is not exactly the header. The
// cases show that the start is recognised without regard to case, while a leading blank means the
// file is not recognised at all.
const std::string OhneKopf = "Die Datei beginnt nicht mit der Zeile „GIMP Palette“.";
// Line numbers start at 1 with the header line, and blank lines are counted too.
std::string keineFarbzeile(int zeile) {
    return "Zeile " + std::to_string(zeile) + " ist keine Farbzeile (drei Zahlen 0 bis 255, dann ein Name).";
}

// The long number case shows that the message keeps only the first 20 digits and adds "…". A
// negative number, a "+" sign, a decimal point or a name glued to the third number is not a colour
// line. A leading "#" counts as a comment only in the first column.
INSTANTIATE_TEST_SUITE_P(
    Gpl, PaletteLesenFehler,
    ::testing::Values(Fehlerfall{"leer", "", Weder}, Fehlerfall{"Text", "Hallo\n1 2 3 a\n", Weder},
                      Fehlerfall{"ohne Kopfzeile", "Name: x\n#\n1 2 3 a\n", Weder},
                      Fehlerfall{"Kopf mit Zusatz", "GIMP Palette v2\n1 2 3 a\n", OhneKopf},
                      Fehlerfall{"Kopf klein geschrieben", "gimp palette\n1 2 3 a\n", OhneKopf},
                      Fehlerfall{"Kopf mit Blank davor", " GIMP Palette\n", Weder},
                      Fehlerfall{"Kopf ohne Zeilenende", "GIMP Palette", OhneKopf},
                      Fehlerfall{"Kopf mit zwei CR", "GIMP Palette\r\r\n", OhneKopf},
                      Fehlerfall{"Zahl ueber 255", "GIMP Palette\n300 0 0 x\n",
                                 "In Zeile 2 liegt die Zahl 300 nicht zwischen 0 und 255."},
                      Fehlerfall{"riesige Zahl", "GIMP Palette\n\n0 0 123456789012345678901234567890\n",
                                 "In Zeile 3 liegt die Zahl 12345678901234567890… nicht zwischen 0 und 255."},
                      Fehlerfall{"nur zwei Zahlen", "GIMP Palette\n1 2\n", keineFarbzeile(2)},
                      Fehlerfall{"nur zwei Zahlen und Tab", "GIMP Palette\r\n1 2\t\r\n", keineFarbzeile(2)},
                      Fehlerfall{"negative Zahl", "GIMP Palette\n-1 2 3 a\n", keineFarbzeile(2)},
                      Fehlerfall{"Plus", "GIMP Palette\n1 +2 3 a\n", keineFarbzeile(2)},
                      Fehlerfall{"Dezimalzahl", "GIMP Palette\n1 2.5 3 a\n", keineFarbzeile(2)},
                      Fehlerfall{"Kommas", "GIMP Palette\n1,2,3 a\n", keineFarbzeile(2)},
                      Fehlerfall{"Name klebt an der Zahl", "GIMP Palette\n1 2 3a\n", keineFarbzeile(2)},
                      Fehlerfall{"Woerter", "GIMP Palette\nName: a\nColumns: 2\n#\n\n1 2 3 a\nRot 1 2 3\n",
                                 keineFarbzeile(7)},
                      Fehlerfall{"Kommentar nicht am Zeilenanfang", "GIMP Palette\n # Notiz\n",
                                 keineFarbzeile(2)},
                      Fehlerfall{"Fehler hinter vielen guten Zeilen",
                                 "GIMP Palette\n1 2 3\n4 5 6\n7 8\n9 9 9\n", keineFarbzeile(4)}));

// --- reading .ase ------------------------------------------------------------------------------------------

TEST(AseLesen, GruppenUndUnbekannteBloeckeUebersprungenAlleModelle) {
    // The 8 blocks are: group start, "Rot", group end, an unknown type, an unnamed RGB colour,
    // Gray, CMYK, and a CMYK colour with colour type 0 and 4 extra bytes. All except the group
    // blocks and the unknown type yield a colour, and the extra bytes at the end of a block are
    // accepted.
    const std::string datei =
        aseKopf(8) + block(0xC001, aseName({'G', 'r'})) +
        farbblock({'R', 'o', 't'}, "RGB ", {1.0f, 0.0f, 0.0f}) + block(0xC002, "") +
        block(0x1234, "irgendwas") + farbblock({}, "RGB ", {1.5f, -0.25f, 0.5f}) + // clipped; 127.5 rounds up
        farbblock({'g'}, "Gray", {0.2f}) + farbblock({'c'}, "CMYK", {0.5f, 0.0f, 1.0f, 0.5f}) +
        block(0x0001, aseName({'x'}) + "CMYK" + f32(0) + f32(0) + f32(0) + f32(0) + u16(0) + "mehr");
    const Palettenlesung lesung = paletteLesen(datei);
    EXPECT_EQ(lesung.fehler, "");
    // The worked values are these. Gray 0.2 gives 0.2 * 255 = 51. CMYK (0.5, 0, 1, 0.5) gives r =
    // 255 * 0.5 * 0.5 = 63.75, so 64; g = 255 * 1 * 0.5 = 127.5, so 128; and b = 255 * 0 = 0. CMYK
    // all 0 gives white.
    EXPECT_EQ(lesung.farben, (std::vector<Palettenfarbe>{{{255, 0, 0}, "Rot"},
                                                         {{255, 0, 128}, ""},
                                                         {{51, 51, 51}, "g"},
                                                         {{64, 128, 0}, "c"},
                                                         {{255, 255, 255}, "x"}}));
}

// "LAB ": L as 0..1 for 0..100 %, a and b as they stand, on D50 white.
TEST(AseLesen, LabAufD50) {
    struct Fall {
        std::vector<float> lab;
        Anteile farbe;
    };
    // The L value is stored as a fraction of 100, so 0.5429 stands for L = 54.29.
    const std::vector<Fall> faelle = {
        {{1.0f, 0, 0}, {255, 255, 255}},           {{0, 0, 0}, {0, 0, 0}},
        {{0.5429f, 80.8f, 69.89f}, {255, 0, 0}},   // sRGB red
        {{0.2957f, 68.3f, -112.03f}, {0, 0, 255}}, // sRGB blue
        {{0.5f, 200.0f, 0}, {255, 0, 133}},        // beyond sRGB: clipped per channel
    };
    for (const Fall& f : faelle) {
        const Palettenlesung lesung = paletteLesen(aseKopf(1) + farbblock({'L'}, "LAB ", f.lab));
        EXPECT_EQ(lesung.fehler, "");
        ASSERT_EQ(lesung.farben.size(), 1u);
        EXPECT_EQ(lesung.farben[0].farbe, f.farbe) << f.lab[0] << ' ' << f.lab[1] << ' ' << f.lab[2];
    }

    // Colours across the cube, written as another program would (Lab from the colour, in float32), read back.
    std::string bloecke;
    std::vector<Palettenfarbe> erwartet;
    // Each step divides 255 (15 * 17, 17 * 15 and 51 * 5), so each channel reaches 255 exactly.
    // That gives 18 * 16 * 6 = 1728 colours.
    for (int r = 0; r < 256; r += 15) {
        for (int g = 0; g < 256; g += 17) {
            for (int b = 0; b < 256; b += 51) {
                // L is divided by 100 to match the 0..1 range the reader expects. Each value is
                // also narrowed to float32, and the colour must still come back exactly.
                const Lab lab = labAus({r, g, b});
                bloecke += farbblock(
                    {}, "LAB ",
                    {static_cast<float>(lab.l / 100), static_cast<float>(lab.a), static_cast<float>(lab.b)});
                erwartet.push_back({{r, g, b}, ""});
            }
        }
    }
    // The block count in the header is taken from the number of blocks built above.
    const Palettenlesung lesung =
        paletteLesen(aseKopf(static_cast<std::uint32_t>(erwartet.size())) + bloecke);
    EXPECT_EQ(lesung.fehler, "");
    EXPECT_EQ(lesung.farben, erwartet);
}

TEST(AseLesen, NamenAusUtf16) {
    struct Fall {
        std::vector<std::uint16_t> einheiten;
        std::string name;
    };
    // The cases show that every unpaired or misordered surrogate becomes one U+FFFD and does not
    // stop the name. The name ends at its first NUL unit, even though the length field says 4.
    const std::vector<Fall> faelle = {
        {{0x0047, 0x0072, 0x00FC, 0x006E}, "Grün"},
        {{0x20AC, 0xD83D, 0xDE00}, "€😀"},
        {{0xD834, 0xDD1E, 0x0021}, "𝄞!"},
        {{0xD83D, 0x0041}, "\uFFFDA"},      // high surrogate without its pair
        {{0x0041, 0xDE00}, "A\uFFFD"},      // low surrogate alone
        {{0xDE00, 0xD83D}, "\uFFFD\uFFFD"}, // the wrong order
        {{0x0041, 0xD83D}, "A\uFFFD"},      // high surrogate right before the NUL
        {{0x0041, 0x0000, 0x0042}, "A"},    // the name ends at its NUL
        {{0x4E2D, 0x6587}, "中文"},
    };
    for (const Fall& f : faelle) {
        const Palettenlesung lesung = paletteLesen(aseKopf(1) + farbblock(f.einheiten, "RGB ", {0, 0, 0}));
        EXPECT_EQ(lesung.fehler, "");
        ASSERT_EQ(lesung.farben.size(), 1u);
        EXPECT_EQ(lesung.farben[0].name, f.name);
    }
    // A name length of 0 (no NUL at all) is an empty name.
    const Palettenlesung ohneNul = paletteLesen(aseKopf(1) + block(1, u16(0) + "Gray" + f32(1) + u16(2)));
    EXPECT_EQ(ohneNul.fehler, "");
    EXPECT_EQ(ohneNul.farben, (std::vector<Palettenfarbe>{{{255, 255, 255}, ""}}));
}

// A small file whose every prefix is broken: never a crash, always an error and no colour.
TEST(AseLesen, JedeAbgeschnitteneDateiIstEinFehler) {
    // Four blocks, of which two are colours (the group blocks do not count). The ASSERT proves
    // that the whole file is valid, so that every failure below comes from cutting the file short.
    const std::string datei = aseKopf(4) + block(0xC001, aseName({'G'})) + rgbBlock(0.5f, 0.25f, 1.0f) +
                              farbblock({0xD83D, 0xDE00}, "CMYK", {0, 0, 0, 0}) + block(0xC002, "");
    ASSERT_EQ(paletteLesen(datei).farben.size(), 2u);
    // Every length from 0 up to one byte short of the whole is tried: inside the header, inside a
    // length field, inside the name, and inside a float.
    for (std::size_t laenge = 0; laenge < datei.size(); ++laenge) {
        const Palettenlesung lesung = paletteLesen(datei.substr(0, laenge));
        EXPECT_NE(lesung.fehler, "") << laenge;
        EXPECT_TRUE(lesung.farben.empty()) << laenge;
    }
}

// The green value is given as raw bits, so NaN and the infinities can be placed in a block that is
// otherwise valid. The block is 30 bytes long, the same as rgbBlock.
std::string nanBlock(std::uint32_t bits) {
    return block(1, aseName({'n'}) + "RGB " + f32(0.5f) + u32(bits) + f32(0.5f) + u16(2));
}

// The worked offsets are these. "Platz für 3" comes from the 18 bytes left after the header
// divided by the 6 bytes of a bare block. "ein Block ohne Platz" has 5 bytes, which is under 6,
// and gets the singular wording. Block offsets are 12 plus 30 per rgbBlock before the block. In
// "zweiter Block", the end block at 28 is complete with length 0, and the single byte left over
// starts a third block at 12 + 16 + 6 = 34. A length of 0xFFFFFFFF is still reported as running
// past the end. A name whose byte count would reach into the next block is an error in its own
// block. Model bytes that cannot be printed are shown in hex instead of quotes. A colour type
// missing after complete values is an error, and leftover bytes are counted with "Byte" for 1 and
// "Bytes" otherwise.
INSTANTIATE_TEST_SUITE_P(
    Ase, PaletteLesenFehler,
    ::testing::Values(
        Fehlerfall{"nur die Kennung", "ASEF",
                   "Die Datei endet schon im Dateikopf (12 Bytes) einer Adobe-Farbfelddatei."},
        Fehlerfall{"Version 2", "ASEF" + u16(2) + u16(1) + u32(0),
                   "Die Adobe-Farbfelddatei hat die Version 2.1; lesbar ist nur die Version 1."},
        Fehlerfall{"vier Milliarden Bloecke", aseKopf(4294967295u) + std::string(18, '\0'),
                   "Die Datei nennt 4294967295 Blöcke, hat aber nur Platz für 3."},
        Fehlerfall{"ein Block ohne Platz", aseKopf(1) + "12345",
                   "Die Datei nennt 1 Block, hat aber nur Platz für 0."},
        Fehlerfall{"Laenge hinter dem Ende", aseKopf(1) + u16(1) + u32(100) + std::string(20, 'x'),
                   "Der Block bei Byte 12 reicht über das Dateiende hinaus."},
        Fehlerfall{"Laenge 4 Milliarden",
                   aseKopf(2) + rgbBlock(0, 0, 0) + u16(0xC001) + u32(0xFFFFFFFFu) + "ab",
                   "Der Block bei Byte 42 reicht über das Dateiende hinaus."},
        Fehlerfall{"zweiter Block hinter dem Ende",
                   aseKopf(3) + block(0x1234, std::string(10, 'x')) + u16(0xC002) + u32(0) +
                       std::string(1, 'y'),
                   "Der Block bei Byte 34 reicht über das Dateiende hinaus."},
        Fehlerfall{"Name laeuft ueber den Block",
                   aseKopf(1) + block(1, u16(20) + "RGB " + std::string(14, '\0')),
                   "Der Name im Block bei Byte 12 reicht über das Blockende hinaus."},
        Fehlerfall{"Name mit ungerader Bytelaenge", aseKopf(1) + block(1, u16(1) + "A"),
                   "Der Name im Block bei Byte 12 reicht über das Blockende hinaus."},
        Fehlerfall{"Name ungerade, Datei geht weiter",
                   aseKopf(2) + block(1, u16(2) + "ABC") + rgbBlock(0, 0, 0),
                   "Der Name im Block bei Byte 12 reicht über das Blockende hinaus."},
        Fehlerfall{"Farbblock ohne Namenslaenge", aseKopf(1) + block(1, "A"),
                   "Der Name im Block bei Byte 12 reicht über das Blockende hinaus."},
        Fehlerfall{"Modell fehlt", aseKopf(1) + block(1, aseName({'A'}) + "RG"),
                   "Die Farbe im Block bei Byte 12 reicht über das Blockende hinaus."},
        Fehlerfall{"Werte fehlen", aseKopf(1) + block(1, aseName({'A'}) + "RGB " + f32(0) + f32(0) + u16(2)),
                   "Die Farbe im Block bei Byte 12 reicht über das Blockende hinaus."},
        Fehlerfall{"Farbtyp fehlt", aseKopf(1) + block(1, aseName({'A'}) + "Gray" + f32(0)),
                   "Die Farbe im Block bei Byte 12 reicht über das Blockende hinaus."},
        Fehlerfall{"unbekanntes Modell", aseKopf(2) + rgbBlock(0, 0, 0) + farbblock({'A'}, "XYZ ", {0, 0, 0}),
                   "Der Block bei Byte 42 hat das unbekannte Farbmodell „XYZ “."},
        Fehlerfall{"Modell klein geschrieben", aseKopf(1) + farbblock({'A'}, "rgb ", {0, 0, 0}),
                   "Der Block bei Byte 12 hat das unbekannte Farbmodell „rgb “."},
        Fehlerfall{"Modell aus Steuerzeichen", aseKopf(1) + farbblock({'A'}, "\x01\xFF\0 "s, {0, 0, 0}),
                   "Der Block bei Byte 12 hat das unbekannte Farbmodell 0x01FF0020."},
        Fehlerfall{"NaN", aseKopf(1) + nanBlock(0x7FC00000u),
                   "Der Block bei Byte 12 enthält einen Farbwert, der keine endliche Zahl ist."},
        Fehlerfall{"unendlich", aseKopf(1) + nanBlock(0x7F800000u),
                   "Der Block bei Byte 12 enthält einen Farbwert, der keine endliche Zahl ist."},
        Fehlerfall{"minus unendlich", aseKopf(1) + nanBlock(0xFF800000u),
                   "Der Block bei Byte 12 enthält einen Farbwert, der keine endliche Zahl ist."},
        Fehlerfall{"NaN im Schwarzanteil",
                   aseKopf(1) + farbblock({}, "CMYK", {0, 0, 0, std::numeric_limits<float>::quiet_NaN()}),
                   "Der Block bei Byte 12 enthält einen Farbwert, der keine endliche Zahl ist."},
        Fehlerfall{"Bytes hinter dem letzten Block", aseKopf(1) + rgbBlock(0, 0, 0) + "x",
                   "Nach dem letzten Block stehen noch 1 Byte."},
        Fehlerfall{"weniger Bloecke genannt als da sind", aseKopf(1) + rgbBlock(0, 0, 0) + rgbBlock(1, 1, 1),
                   "Nach dem letzten Block stehen noch 30 Bytes."},
        Fehlerfall{"Fehler im letzten von vielen Bloecken",
                   aseKopf(3) + rgbBlock(0, 0, 0) + rgbBlock(1, 1, 1) + nanBlock(0x7FC00001u),
                   "Der Block bei Byte 72 enthält einen Farbwert, der keine endliche Zahl ist."}));

// --- the memo file -----------------------------------------------------------------------------------------

TEST(MerkzeileFuerImport, ZahlenUndNameAufEinerZeile) {
    struct Fall {
        Anteile farbe;
        std::string name;
        std::string zeile;
    };
    // The expected lines show these rules. Components are clamped. A name that is empty or only
    // blanks becomes "RGB-Farbe". CR LF becomes two blanks, and every other line break, tab,
    // vertical tab, form feed, U+0085, U+2028 or U+2029 becomes one blank, after which the name is
    // trimmed. Windows-1252 bytes come out as UTF-8. Commas inside the name stay as they are.
    const std::vector<Fall> faelle = {
        {{255, 128, 0}, "Orange", "255,128,0,Orange"},
        {{0, 0, 0}, "", "0,0,0,RGB-Farbe"},
        {{1, 2, 3}, " \t\r\n ", "1,2,3,RGB-Farbe"},
        {{300, -4, 7}, "x", "255,0,7,x"},
        {{1, 2, 3}, "a\r\nb\rc\nd\ve\ff\tg", "1,2,3,a  b c d e f g"},
        {{1, 2, 3}, "\u2028Zeile\u0085eins\u2029 ", "1,2,3,Zeile eins"},
        {{1, 2, 3}, "Gr\xFCn \x80", "1,2,3,Grün €"}, // Windows-1252 bytes
        {{1, 2, 3}, "漢字, mit Komma", "1,2,3,漢字, mit Komma"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(merkzeileFuerImport({f.farbe, f.name}), f.zeile) << sichtbar(f.name);
}

TEST(MerkImportInhalt, AlteBytesBleibenUndDieNeuenZeilenFolgen) {
    struct Fall {
        std::string name;
        std::string alt;
        std::string neu;
    };
    const std::vector<std::string> zeilen = {"1,2,3,Grün", "4,5,6,漢字"};
    const std::string neueBytes = "1,2,3,Gr\xFCn\r\n4,5,6,漢字\r\n"; // Windows-1252 where it fits
    // The expected bytes show the following. The old bytes are kept unchanged, and the header is
    // written only when the old content is empty. CR LF goes after old content that does not end
    // in LF, including content that ends in a lone CR. The new lines are written with CR LF each.
    const std::vector<Fall> faelle = {
        {"neue Datei", "", "KOPF\r\n" + neueBytes},
        {"mit CR LF am Ende", "Kopf\r\n7,8,9,a\r\n", "Kopf\r\n7,8,9,a\r\n" + neueBytes},
        {"mit LF am Ende", "7,8,9,a\n", "7,8,9,a\n" + neueBytes},
        {"letzte Zeile ohne Zeilenende", "Kopf\r\n7,8,9,a", "Kopf\r\n7,8,9,a\r\n" + neueBytes},
        {"endet mit CR", "7,8,9,a\r", "7,8,9,a\r\r\n" + neueBytes},
        {"fremde Bytes", "\xE4\0\r\n\n \t\xFF\xFE"s, "\xE4\0\r\n\n \t\xFF\xFE\r\n"s + neueBytes},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(sichtbar(merkImportInhalt(f.alt, "KOPF", zeilen)), sichtbar(f.neu)) << f.name;
    // When there are no new lines, the old content is returned as it is.
    EXPECT_EQ(merkImportInhalt("1,1,1\r\n", "KOPF", {}), "1,1,1\r\n");
}

TEST(MerkImportInhalt, ZurueckGelesenFarbenUndNamenWieImportiert) {
    // The last old line has no line end. The importer adds one, so the "alt" line stays separate
    // from the first imported line.
    const std::string alt = "Tintora Mo 01.01.2024 00:00:00  Kopf\r\n9,9,9,alt \xE4";
    const std::vector<Palettenfarbe> palette = {
        {{255, 0, 0}, "Rot"},  {{1, 2, 3}, "漢字"},
        {{4, 5, 6}, "Grün €"}, {{7, 8, 9}, "zwei\u2028Zeilen\r\nhier"},
        {{10, 11, 12}, ""},    {{13, 14, 15}, "😀"},
    };
    std::vector<std::string> zeilen;
    for (const Palettenfarbe& f : palette)
        zeilen.push_back(merkzeileFuerImport(f));
    const std::string inhalt = merkImportInhalt(alt, "KOPF", zeilen);
    // The old bytes must come back unchanged at the start, before anything is parsed.
    ASSERT_EQ(inhalt.substr(0, alt.size()), alt);

    const Merkdatei d = merkdateiLesen(inhalt);
    // The first line is not one of the fields: one old line plus six imported lines makes 7.
    ASSERT_EQ(d.felder.size(), palette.size() + 1);
    EXPECT_EQ(merkzeileText(d, 0), "9,9,9,alt ä");
    const std::vector<std::string> notizen = {"Rot", "漢字", "Grün €", "zwei Zeilen  hier", "RGB-Farbe", "😀"};
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const Farbzahl farbe = farbzahlAus(palette[i].farbe);
        // The stored colour is farbzahlAus of the components, cast to 32 bits.
        EXPECT_EQ(d.felder[i + 1].farbe, static_cast<std::uint32_t>(farbe)) << i;
        // Reading the line back turns the Windows-1252 bytes written for "Grün €" into the same
        // UTF-8 text that merkzeileFuerImport produced.
        EXPECT_EQ(merkzeileText(d, i + 1), zeilen[i]) << i;
        EXPECT_EQ(merkzeileNotiz(d, i + 1), notizen[i]) << i;
    }
}

TEST(MerkzeileNotiz, TextNachDemDrittenKomma) {
    // Every line is a field, including those with fewer than three commas. The note is whatever
    // follows the third comma, with blanks and tabs trimmed at both ends. Blanks around the
    // numbers are allowed.
    const Merkdatei d = merkdateiLesen("1,2,3, \tRot, hell \t\r\n"
                                       "1,2,3\r\n"
                                       "1,2,3,\r\n"
                                       "1,2\r\n"
                                       "1,2,3,Gr\xFCn\r\n"
                                       "1,2,3,,,\r\n"
                                       "1 , 2 , 3 ,x\r\n");
    // Lines without a third comma give "". Any later commas belong to the note (",,").
    const std::vector<std::string> notizen = {"Rot, hell", "", "", "", "Grün", ",,", "x"};
    ASSERT_EQ(d.felder.size(), notizen.size());
    for (std::size_t i = 0; i < notizen.size(); ++i)
        EXPECT_EQ(merkzeileNotiz(d, i), notizen[i]) << i;
    // An index one past the last field gives an empty note.
    EXPECT_EQ(merkzeileNotiz(d, notizen.size()), "");
}

} // namespace
} // namespace tintora
