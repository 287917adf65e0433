// The memo-colour file on plain values: reading, the fields' texts, the header and what is written.
#include "collections/merkdatei.h"

#include "support/sichtbar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tintora {
namespace {

using namespace std::string_literals;

// Red goes into the low byte, green into the next and blue into the third; for example,
// farbzahl(255, 128, 0) = 255 + 32768 = 33023.
constexpr std::uint32_t farbzahl(std::uint32_t rot, std::uint32_t gruen, std::uint32_t blau) {
    return rot + 256 * gruen + 65536 * blau;
}

// Cuts field i's line out of the stored bytes by its offset and length; i must be below
// felder.size().
std::string zeileVon(const Merkdatei& d, std::size_t i) {
    return d.bytes.substr(d.felder[i].anfang, d.felder[i].laenge);
}

// The lines of all fields in file order, so that two files can be compared by their colour lines
// alone.
std::vector<std::string> feldzeilen(const Merkdatei& d) {
    std::vector<std::string> zeilen;
    for (std::size_t i = 0; i < d.felder.size(); ++i)
        zeilen.push_back(zeileVon(d, i));
    return zeilen;
}

using test::sichtbar;

// --- reading
// -------------------------------------------------------------------------------------------------

struct ErwartetesFeld {
    // The raw line bytes without the line end.
    std::string zeile;
    // Whether the line gave a colour; only then are farbe and the tooltip compared.
    bool hatFarbe;
    // Expected packed colour after each part is clamped into 0..255.
    std::uint32_t farbe;
    // Expected tooltip; empty for a field without colour.
    std::string tooltip;
};

// One reading case: its name, the file bytes and the fields they must give, in order.
struct Lesefall {
    std::string name;
    std::string bytes;
    std::vector<ErwartetesFeld> felder;
};

// Lets gtest print a failing case as its name and the bytes made visible, not as raw bytes.
void PrintTo(const Lesefall& f, std::ostream* os) {
    *os << f.name << ": \"" << sichtbar(f.bytes) << '"';
}

class MerkdateiLesen : public ::testing::TestWithParam<Lesefall> {};

// The reader keeps the file bytes unchanged, so the fields can point into them by offset.
TEST_P(MerkdateiLesen, MachtFelderAusDenFarbzeilen) {
    const Lesefall& fall = GetParam();
    const Merkdatei d = merkdateiLesen(fall.bytes);
    EXPECT_EQ(d.bytes, fall.bytes);
    ASSERT_EQ(d.felder.size(), fall.felder.size());
    for (std::size_t i = 0; i < d.felder.size(); ++i) {
        SCOPED_TRACE("Feld " + std::to_string(i));
        const ErwartetesFeld& e = fall.felder[i];
        EXPECT_EQ(sichtbar(zeileVon(d, i)), sichtbar(e.zeile));
        EXPECT_EQ(d.felder[i].hatFarbe, e.hatFarbe);
        if (e.hatFarbe) {
            EXPECT_EQ(d.felder[i].farbe, e.farbe);
        }
        EXPECT_EQ(merkfeldTooltip(d, i), e.tooltip);
    }
}

// The header as stored, in Windows-1252 (\xE4 for the umlaut); the test at the end of the
// Windows-1252 section checks that it equals merkzeileBytes of merkKopfzeile(7, 13, 12, 2026, 7,
// 5, 9).
const std::string Kopf =
    "Tintora So 13.12.2026 07:05:09  Der Inhalt dieser Datei kann ge\xE4ndert werden. Form "
    "beachten: Drei Zahlen von 0 - 256 pro Zeile, getrennt durch ein Komma. Text = "
    "beliebige Notiz.";

// The rules these rows show: LF ends a line, and one CR before it belongs to the line end. Empty
// lines and the header give no field. The first part must be a number with only blanks around it,
// while later parts may trail text such as 200x. A missing third part counts as 0. The colour
// clamps each rounded part to 0..255, but the tooltip shows the part as read.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, MerkdateiLesen,
    ::testing::Values(
        Lesefall{"wie geschrieben",
                 Kopf + "\r\n255,128,0,RGB-Farbe\r\n12,200,7,RGB-Farbe\r\n",
                 {{"255,128,0,RGB-Farbe", true, farbzahl(255, 128, 0), "RGB (255, 128,  0)"},
                  {"12,200,7,RGB-Farbe", true, farbzahl(12, 200, 7), "RGB (12, 200,  7)"}}},
        Lesefall{"nur LF und letzte Zeile ohne Zeilenende",
                 "1,2,3\n4,5,6",
                 {{"1,2,3", true, farbzahl(1, 2, 3), "RGB (1, 2,  3)"},
                  {"4,5,6", true, farbzahl(4, 5, 6), "RGB (4, 5,  6)"}}},
        Lesefall{"leere Zeilen",
                 "\n\r\n\n1,2,3\r\n\r\n\n",
                 {{"1,2,3", true, farbzahl(1, 2, 3), "RGB (1, 2,  3)"}}},
        Lesefall{"ueber 255 und negativ zeigt der Tooltip wie gelesen",
                 "300,0,0,RGB-Farbe\r\n-5,256,-0.4\r\n",
                 {{"300,0,0,RGB-Farbe", true, farbzahl(255, 0, 0), "RGB (300, 0,  0)"},
                  {"-5,256,-0.4", true, farbzahl(0, 255, 0), "RGB (-5, 256,  0)"}}},
        Lesefall{"riesige Zahlen",
                 "1e30,0,1e400\r\n-1e400,99999999999,2\r\n",
                 {{"1e30,0,1e400", true, farbzahl(255, 0, 255), "RGB (1E+30, 0,  INF)"},
                  {"-1e400,99999999999,2", true, farbzahl(0, 255, 2), "RGB (-INF, 99999999999,  2)"}}},
        Lesefall{"halb zur geraden Zahl",
                 "2.5,3.5,0.5\r\n1.5,254.5,255.5\r\n",
                 {{"2.5,3.5,0.5", true, farbzahl(2, 4, 0), "RGB (2, 4,  0)"},
                  {"1.5,254.5,255.5", true, farbzahl(2, 254, 255), "RGB (2, 254,  256)"}}},
        Lesefall{"ein oder zwei Felder geben ein Feld ohne Farbe",
                 "12\r\n12,200\r\n12,200,\r\n",
                 {{"12", false, 0, ""},
                  {"12,200", false, 0, ""},
                  {"12,200,", true, farbzahl(12, 200, 0), "RGB (12, 200,  0)"}}},
        Lesefall{"Notiz mit weiteren Kommas bleibt ganz",
                 "12,200,7,Flur, links, \xFC"
                 "ber der T\xFCr\r\n",
                 {{"12,200,7,Flur, links, \xFC"
                   "ber der T\xFCr",
                   true, farbzahl(12, 200, 7), "RGB (12, 200,  7)"}}},
        Lesefall{"Leerzeichen und Tabs um die Zahlen",
                 " 12 ,\t200x, 7 \r\n\t8\t,9,10\r\n",
                 {{" 12 ,\t200x, 7 ", true, farbzahl(12, 200, 7), "RGB (12, 200,  7)"},
                  {"\t8\t,9,10", true, farbzahl(8, 9, 10), "RGB (8, 9,  10)"}}},
        Lesefall{
            "erstes Feld keine ganze Zahl: Zeile uebersprungen",
            "12abc,1,2\r\n,1,2,3\r\n   ,1,2\r\nabc\r\n3 Farben f\xFCr den Flur\r\n12 3,4,5\r\nNaN,1,2\r\n"
            "- 5,1,2\r\n7,8,9x\r\n",
            {{"7,8,9x", true, farbzahl(7, 8, 9), "RGB (7, 8,  9)"}}},
        Lesefall{"der Kopf ist keine Farbzeile, auch nicht weiter unten",
                 "1,1,1\r\n" + Kopf + "\r\n2,2,2\r\n",
                 {{"1,1,1", true, farbzahl(1, 1, 1), "RGB (1, 1,  1)"},
                  {"2,2,2", true, farbzahl(2, 2, 2), "RGB (2, 2,  2)"}}},
        Lesefall{"NUL und einzelnes CR bleiben in der Zeile",
                 "0,0\0,5\r\n1,2,3\r4,5,6\n12\0,1,2\n"s,
                 {{"0,0\0,5"s, true, farbzahl(0, 0, 5), "RGB (0, 0,  5)"},
                  {"1,2,3\r4,5,6", true, farbzahl(1, 2, 3), "RGB (1, 2,  3)"}}},
        Lesefall{"nur ein CR vor dem LF gehoert zum Zeilenende",
                 "1,2,3\r\r\n4,5,6\r",
                 {{"1,2,3\r", true, farbzahl(1, 2, 3), "RGB (1, 2,  3)"},
                  {"4,5,6\r", true, farbzahl(4, 5, 6), "RGB (4, 5,  6)"}}},
        Lesefall{"leere Datei", "", {}}, Lesefall{"nur Zeilenenden", "\r\n\n\r\n", {}}));

// Offsets count raw bytes: "Notiz" plus CR LF and an empty CR LF line make 9, the first field ends
// at 19 and its CR LF brings the next start to 21, and a single LF after the second field gives
// 32.
TEST(MerkdateiLesenAllgemein, VersatzUndLaengeZeigenAufDieZeile) {
    const Merkdatei d = merkdateiLesen("Notiz\r\n\r\n10,20,30,a\r\n40,50,60,b\n70,80,90");
    ASSERT_EQ(d.felder.size(), 3u);
    EXPECT_EQ(d.felder[0].anfang, 9u);
    EXPECT_EQ(d.felder[0].laenge, 10u);
    EXPECT_EQ(d.felder[1].anfang, 21u);
    EXPECT_EQ(d.felder[1].laenge, 10u);
    EXPECT_EQ(d.felder[2].anfang, 32u);
    EXPECT_EQ(d.felder[2].laenge, 8u);
}

// An index past the fields gives empty texts instead of failing, even for a file with no fields.
TEST(MerkdateiLesenAllgemein, OhneFeldNummerGibtLeereTexte) {
    const Merkdatei d = merkdateiLesen("1,2,3\r\n");
    EXPECT_EQ(merkfeldTooltip(d, 1), "");
    EXPECT_EQ(merkzeileText(d, 1), "");
    EXPECT_EQ(merkzeileText(merkdateiLesen(""), 0), "");
}

// Each line is decoded on its own. It is kept as UTF-8 when it is valid UTF-8; otherwise the whole
// line is read as Windows-1252, so the valid pair C3 BC in the broken line also turns into two
// characters. The five bytes with no Windows-1252 character map to the control code points of the
// same number.
TEST(MerkzeileText, JedeZeileFuerSichAlsUtf8OderWindows1252) {
    const Merkdatei d = merkdateiLesen("1,2,3,Gr\xC3\xBCn \xE2\x82\xAC\r\n" // UTF-8 "Grün €"
                                       "4,5,6,Gr\xFCn \x80\x84\x9F\r\n"     // Windows-1252 "Grün €„Ÿ"
                                       "7,8,9,\x81\x8D\x8F\x90\x9D\r\n"     // bytes without a character
                                       "1,1,1,\xC3\xBC\xFC\r\n"             // broken UTF-8: all Windows-1252
                                       "2,2,2,ASCII\0x\r\n"s);
    ASSERT_EQ(d.felder.size(), 5u);
    EXPECT_EQ(merkzeileText(d, 0), "1,2,3,Grün €");
    EXPECT_EQ(merkzeileText(d, 1), "4,5,6,Grün €„Ÿ");
    EXPECT_EQ(merkzeileText(d, 2), "7,8,9,\u0081\u008D\u008F\u0090\u009D");
    EXPECT_EQ(merkzeileText(d, 3), "1,1,1,Ã¼ü");
    EXPECT_EQ(merkzeileText(d, 4), "2,2,2,ASCII\0x"s);
}

// Bytes made mostly of the characters that matter to the reader, with any other byte now and then.
std::string zufallsbytes(std::size_t anzahl, std::uint32_t saat) {
    std::mt19937 zufall(saat);
    const std::string haeufig = "0123456789,,,\n\n\r -.eE\t";
    // Only the last 4 of the 26 outcomes (22 listed characters plus 4) pick an arbitrary byte.
    // Commas and LF appear more than once so that lines with three parts come often.
    std::uniform_int_distribution<int> wahl(0, static_cast<int>(haeufig.size()) + 3);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(anzahl, '\0');
    for (char& c : bytes) {
        const int w = wahl(zufall);
        c = w < static_cast<int>(haeufig.size()) ? haeufig[static_cast<std::size_t>(w)]
                                                 : static_cast<char>(byte(zufall));
    }
    return bytes;
}

// Every field is a whole line in range, and saving keeps every field's line in order. `mindestens`: fields
// the bytes must give at least, so that the checks have something to check.
void pruefeBeliebigeBytes(const std::string& bytes, std::size_t mindestens) {
    // At least `mindestens` fields must come out, so the checks below run on real data.
    const Merkdatei d = merkdateiLesen(bytes);
    ASSERT_GE(d.felder.size(), mindestens);
    std::size_t vorigesEnde = 0;
    for (std::size_t i = 0; i < d.felder.size(); ++i) {
        const Merkfeld& f = d.felder[i];
        // Fields are in file order and do not overlap.
        ASSERT_GE(f.anfang, vorigesEnde);
        ASSERT_LE(std::size_t{f.anfang} + f.laenge, bytes.size());
        // Every field starts at the file start or just after an LF, so it is a whole line.
        ASSERT_TRUE(f.anfang == 0 || bytes[f.anfang - 1] == '\n');
        const std::string zeile = zeileVon(d, i);
        // No field contains an LF; a lone CR may stay inside.
        ASSERT_EQ(zeile.find('\n'), std::string::npos);
        // Empty lines never become fields.
        ASSERT_FALSE(zeile.empty());
        // A colour field always has an RGB tooltip, and a field without colour has an empty one.
        if (f.hatFarbe)
            ASSERT_EQ(merkfeldTooltip(d, i).rfind("RGB (", 0), 0u);
        else
            ASSERT_EQ(merkfeldTooltip(d, i), "");
        // Decoding never yields invalid UTF-8, whatever the bytes.
        ASSERT_TRUE(gueltigesUtf8(merkzeileText(d, i)));
        vorigesEnde = std::size_t{f.anfang} + f.laenge;
    }
    // Saves with every field kept and a plain header, then reads the result back.
    const std::string gespeichert =
        merkSpeicherInhalt(d, std::vector<bool>(d.felder.size(), true), "Kopf", {});
    const Merkdatei wieder = merkdateiLesen(gespeichert);
    // The round trip keeps every field's line in the same order, so saving must neither merge nor
    // split lines.
    ASSERT_EQ(feldzeilen(wieder), feldzeilen(d));
    for (std::size_t i = 0; i < d.felder.size(); ++i)
        ASSERT_EQ(wieder.felder[i].farbe, d.felder[i].farbe);
}

// A megabyte of weighted bytes must give at least 1000 fields. Fully random bytes need not give
// any but must keep every rule.
TEST(MerkdateiLesenAllgemein, BeliebigeBytesOhneAbsturz) {
    pruefeBeliebigeBytes(zufallsbytes(1 << 20, 7), 1000);
    std::mt19937 zufall(11);
    std::string ganzZufaellig(1 << 20, '\0');
    for (char& c : ganzZufaellig)
        c = static_cast<char>(zufall());
    pruefeBeliebigeBytes(ganzZufaellig, 0);
}

// A megabyte of nines overflows to infinity, so red clamps to 255 and the tooltip shows INF. The
// megabyte of commas after the three parts is only note text.
TEST(MerkdateiLesenAllgemein, ZeileVonEinemMegabyte) {
    const std::string ziffern(1 << 20, '9');
    const Merkdatei d = merkdateiLesen(ziffern + ",0,0," + std::string(1 << 20, ',') + "\r\n1,2,3");
    ASSERT_EQ(d.felder.size(), 2u);
    EXPECT_EQ(d.felder[0].farbe, farbzahl(255, 0, 0));
    EXPECT_EQ(merkfeldTooltip(d, 0), "RGB (INF, 0,  0)");
    EXPECT_EQ(d.felder[1].farbe, farbzahl(1, 2, 3));
    // A megabyte-long line with no number gives no field.
    EXPECT_TRUE(merkdateiLesen(std::string(1 << 20, 'x')).felder.empty());
    // Trailing NUL bytes only extend the last line and must not disturb the fields before them.
    pruefeBeliebigeBytes(zufallsbytes(1 << 20, 3) + std::string(1 << 20, '\0'), 1000);
}

// --- the header
// ----------------------------------------------------------------------------------------------

TEST(MerkKopfzeile, DeutscherWochentagUndFesteForm) {
    // Weekday 7 and 0 both give So, and 1 gives Mo. Day, month and time are two digits and the
    // year four, so 999 prints as 0999. Two spaces come before the fixed text.
    EXPECT_EQ(merkKopfzeile(7, 13, 12, 2026, 7, 5, 9),
              "Tintora So 13.12.2026 07:05:09  Der Inhalt dieser Datei kann geändert werden. Form beachten: "
              "Drei Zahlen von 0 - 256 pro Zeile, getrennt durch ein Komma. Text = beliebige Notiz.");
    struct Fall {
        int wochentag, tag, monat, jahr, stunde, minute, sekunde;
        std::string anfang;
    };
    for (const Fall& f : {Fall{1, 1, 1, 2024, 0, 0, 0, "Tintora Mo 01.01.2024 00:00:00  Der"},
                          Fall{2, 31, 10, 999, 23, 59, 59, "Tintora Di 31.10.0999 23:59:59  Der"},
                          Fall{3, 9, 9, 2030, 12, 30, 1, "Tintora Mi 09.09.2030 12:30:01  Der"},
                          Fall{4, 2, 3, 2000, 4, 5, 6, "Tintora Do 02.03.2000 04:05:06  Der"},
                          Fall{5, 29, 2, 2028, 10, 0, 0, "Tintora Fr 29.02.2028 10:00:00  Der"},
                          Fall{6, 28, 2, 2027, 9, 8, 7, "Tintora Sa 28.02.2027 09:08:07  Der"},
                          Fall{0, 14, 12, 2026, 1, 2, 3, "Tintora So 14.12.2026 01:02:03  Der"}}) {
        EXPECT_EQ(merkKopfzeile(f.wochentag, f.tag, f.monat, f.jahr, f.stunde, f.minute, f.sekunde)
                      .substr(0, f.anfang.size()),
                  f.anfang);
    }
}

// --- Windows-1252
// --------------------------------------------------------------------------------------------

TEST(MerkzeileBytes, Windows1252WennMoeglichSonstUtf8) {
    // A line is written in Windows-1252 only when every character has a code there; otherwise the
    // whole line stays UTF-8. Text whose Windows-1252 bytes would themselves be valid UTF-8 (such
    // as "Ã¤") also stays UTF-8, so that reading it back gives the same text.
    struct Fall {
        std::string text;
        std::string bytes;
    };
    for (const Fall& f :
         {Fall{"255,128,0,RGB-Farbe", "255,128,0,RGB-Farbe"}, Fall{"ä", "\xE4"},
          Fall{"Grün €", "Gr\xFCn \x80"}, Fall{"„Ÿ“", "\x84\x9F\x93"}, Fall{"\u0081\u009D", "\x81\x9D"},
          // no code in Windows-1252: the whole line stays UTF-8
          Fall{"Ω", "Ω"}, Fall{"Grün Ω", "Grün Ω"}, Fall{"\u0080", "\u0080"},
          // these Windows-1252 bytes would read back as "ä"
          Fall{"Ã¤", "Ã¤"}, Fall{"", ""}}) {
        EXPECT_EQ(sichtbar(merkzeileBytes(f.text)), sichtbar(f.bytes)) << f.text;
        // Each written line must read back as the text it came from.
        const Merkdatei d = merkdateiLesen("1,2,3," + merkzeileBytes(f.text) + "\r\n");
        ASSERT_EQ(d.felder.size(), 1u);
        EXPECT_EQ(merkzeileText(d, 0), "1,2,3," + f.text);
    }
    const std::string kopf = merkKopfzeile(7, 13, 12, 2026, 7, 5, 9);
    EXPECT_EQ(sichtbar(merkzeileBytes(kopf)), sichtbar(Kopf));
}

// All 256 bytes decode to valid UTF-8 and encode back to the same single byte. The five undefined
// bytes survive as the control code points of the same number.
TEST(Windows1252, JedesByteHinUndZurueck) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string text = windows1252AlsUtf8(byte);
        EXPECT_TRUE(gueltigesUtf8(text)) << b;
        EXPECT_EQ(utf8AlsWindows1252(text), byte) << b;
    }
    EXPECT_EQ(windows1252AlsUtf8("\x80\x8A\x99\x9F\xA0\xE4\xFF"), "€Š™Ÿ\u00A0äÿ");
    EXPECT_EQ(windows1252AlsUtf8("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
    EXPECT_EQ(windows1252AlsUtf8("a\0b"s), "a\0b"s);
}

// Encoding gives nullopt for any character with no Windows-1252 code, including U+0080 and U+009F,
// which are not among the five passed-through control codes. It also gives nullopt for any
// malformed UTF-8, and a single such character spoils the whole text.
TEST(Windows1252, ZeichenOhneCodeOderKaputtesUtf8GebenNichts) {
    for (const std::string& text :
         {"Ω"s, "\u0080"s, "\u009F"s, "\u0100"s, "𝄞"s, "ä\xFF"s, "\xC3"s, "\xC0\xAF"s, "a€Ω"s}) {
        EXPECT_EQ(utf8AlsWindows1252(text), std::nullopt) << sichtbar(text);
    }
}

// The check accepts NUL and every valid code point up to U+10FFFF. It rejects stray continuation
// bytes, overlong forms, surrogates, values above U+10FFFF, sequences cut short and lead bytes
// followed by a non-continuation byte.
TEST(GueltigesUtf8, PrueftDieFormStreng) {
    for (const std::string& gut :
         {""s, "abc"s, "a\0b"s, "ä"s, "€"s, "\u07FF"s, "\uFFFD"s, "\U0010FFFF"s, "𝄞"s}) {
        EXPECT_TRUE(gueltigesUtf8(gut)) << sichtbar(gut);
    }
    for (const std::string& schlecht :
         {"\x80"s, "\xBF"s, "\xFF"s, "\xFE"s, "\xC0\x80"s, "\xC1\xBF"s, // stray and overlong
          "\xE0\x80\xAF"s, "\xF0\x80\x80\xAF"s,                         // overlong three and four bytes
          "\xED\xA0\x80"s, "\xED\xBF\xBF"s,                             // surrogates
          "\xF4\x90\x80\x80"s, "\xF5\x80\x80\x80"s,                     // above U+10FFFF
          "\xC3"s, "\xE2\x82"s, "a\xF0\x9D\x84"s, "\xC3\x28"s, "\xE2\x28\xA1"s, "\xFC"s}) {
        EXPECT_FALSE(gueltigesUtf8(schlecht)) << sichtbar(schlecht);
    }
}

// --- remembering
// ---------------------------------------------------------------------------------------------

TEST(MerkAnhang, KopfNurBeiNeuerDateiUndNieAnDieLetzteZeileDran) {
    // The header is written only when the file is missing. An existing file that is empty or
    // already ends in LF needs no line end first. Any other last byte, including CR or NUL, gets
    // CR LF first so that the new line does not join the old last line.
    struct Fall {
        bool dateiFehlt;
        std::optional<char> letztesByte;
        std::string erwartet;
    };
    for (const Fall& f :
         {Fall{true, std::nullopt, "KOPF\r\n1,2,3,RGB-Farbe\r\n"},
          Fall{false, std::nullopt, "1,2,3,RGB-Farbe\r\n"}, Fall{false, '\n', "1,2,3,RGB-Farbe\r\n"},
          Fall{false, 'e', "\r\n1,2,3,RGB-Farbe\r\n"}, Fall{false, '\r', "\r\n1,2,3,RGB-Farbe\r\n"},
          Fall{false, '\0', "\r\n1,2,3,RGB-Farbe\r\n"}}) {
        EXPECT_EQ(merkAnhang(f.dateiFehlt, f.letztesByte, "KOPF", "1,2,3,RGB-Farbe"), f.erwartet)
            << f.dateiFehlt << ' ' << (f.letztesByte ? int(*f.letztesByte) : -1);
    }
}

// Whatever the old file ends with, the appended line reads back as its own field. A new file's
// header is not read as a field.
TEST(MerkAnhang, DieLetzteZeileOhneZeilenendeBleibtEineFarbe) {
    for (const std::string& datei :
         {"4,5,6,meine Farbe"s, "4,5,6,meine Farbe\n"s, "4,5,6,meine Farbe\r\n"s}) {
        const std::string zusammen =
            datei + merkAnhang(false, datei.back(), "KOPF", merkzeileBytes("7,8,9,RGB-Farbe"));
        EXPECT_EQ(feldzeilen(merkdateiLesen(zusammen)),
                  (std::vector<std::string>{"4,5,6,meine Farbe", "7,8,9,RGB-Farbe"}))
            << sichtbar(datei);
    }
    const std::string neu = merkAnhang(
        true, std::nullopt, merkzeileBytes(merkKopfzeile(1, 2, 3, 2025, 4, 5, 6)), "1,2,3,RGB-Farbe");
    EXPECT_EQ(feldzeilen(merkdateiLesen(neu)), std::vector<std::string>{"1,2,3,RGB-Farbe"});
}

// --- saving
// --------------------------------------------------------------------------------------------------

struct Speicherfall {
    // Case name, shown by PrintTo.
    std::string name;
    // The file bytes before saving.
    std::string datei;
    // Keep flag per field index; fields past its end are kept.
    std::vector<bool> behalten;
    // Lines appended after everything kept.
    std::vector<std::string> dazu;
    // The exact bytes expected from saving.
    std::string erwartet;
};

void PrintTo(const Speicherfall& f, std::ostream* os) {
    *os << f.name;
}

class MerkSpeicherInhalt : public ::testing::TestWithParam<Speicherfall> {};

// Saving writes the new header, then every line of the old file except the old header and the
// removed fields, then the new lines, each ended with CR LF.
TEST_P(MerkSpeicherInhalt, SchreibtKopfDieBehaltenenZeilenUndDieNeuen) {
    const Speicherfall& f = GetParam();
    const Merkdatei d = merkdateiLesen(f.datei);
    EXPECT_EQ(sichtbar(merkSpeicherInhalt(d, f.behalten, "NEU", f.dazu)), sichtbar(f.erwartet));
}

// These rows show which lines count as the old header and what else is kept. Only a first line
// starting with "Tintora " is the old header, so a later header line and a bare "Tintora" stay.
// Lines keep their bytes, including a CR before the line end. Empty lines stay. When nothing is
// left, one empty line follows the header.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, MerkSpeicherInhalt,
    ::testing::Values(
        Speicherfall{"Notizen und eigene Zeilen bleiben an ihrem Platz",
                     Kopf + "\r\n12,200,7,Flur, links\r\nMeine Farben f\xFCr das Bad:\r\n\r\n300,0,0,x\n"
                            "Tintora ist dieses Programm\r\n1,2,3",
                     {true, false, true},
                     {"4,5,6,RGB-Farbe"},
                     "NEU\r\n12,200,7,Flur, links\r\nMeine Farben f\xFCr das Bad:\r\n\r\n"
                     "Tintora ist dieses Programm\r\n1,2,3\r\n4,5,6,RGB-Farbe\r\n"},
        Speicherfall{"nur eine erste Tintora-Zeile ist der alte Kopf",
                     "Notiz\r\nTintora Mo 01.01.2024 00:00:00  Der Inhalt\r\n1,2,3\r\n",
                     {true},
                     {},
                     "NEU\r\nNotiz\r\nTintora Mo 01.01.2024 00:00:00  Der Inhalt\r\n1,2,3\r\n"},
        Speicherfall{"Tintora ohne Leerzeichen ist kein Kopf",
                     "Tintora\r\n1,2,3\r\n",
                     {},
                     {},
                     "NEU\r\nTintora\r\n1,2,3\r\n"},
        Speicherfall{"Bytes jeder Zeile unveraendert, Zeilenende CR LF",
                     "1,2,3,\xE4\0\r\n4,5,6,\xC3\xA4\r\r\n7,8,9,\r\n"s,
                     {true, true, false},
                     {"9,9,9,\xFC"},
                     "NEU\r\n1,2,3,\xE4\0\r\n4,5,6,\xC3\xA4\r\r\n9,9,9,\xFC\r\n"s},
        Speicherfall{"entfernte Felder gehen, fehlende Eintraege bleiben",
                     "1,1,1\r\n2,2,2\r\n3,3,3\r\n4,4,4\r\n5,5,5\r\n",
                     {true, false, true, false},
                     {},
                     "NEU\r\n1,1,1\r\n3,3,3\r\n5,5,5\r\n"},
        Speicherfall{"neue Zeilen kommen zuletzt",
                     "Notiz ohne Zeilenende",
                     {},
                     {"1,2,3,RGB-Farbe", "1,2,3,RGB-Farbe"},
                     "NEU\r\nNotiz ohne Zeilenende\r\n1,2,3,RGB-Farbe\r\n1,2,3,RGB-Farbe\r\n"},
        Speicherfall{"leere Datei gibt Kopf und eine leere Zeile", "", {}, {}, "NEU\r\n\r\n"},
        Speicherfall{
            "alle Felder entfernt", Kopf + "\r\n1,2,3\r\n4,5,6\r\n", {false, false}, {}, "NEU\r\n\r\n"},
        Speicherfall{"nur der alte Kopf", Kopf + "\r\n", {}, {}, "NEU\r\n\r\n"},
        Speicherfall{"fremde erste Zeile bleibt", "ALT\r\n\r\n", {}, {}, "NEU\r\nALT\r\n\r\n"},
        Speicherfall{
            "leere Zeilen der Datei bleiben", "\n\n1,2,3\n\n", {true}, {}, "NEU\r\n\r\n\r\n1,2,3\r\n\r\n"}));

// Reading "header, CR LF, CR LF" drops the header and keeps the empty line, so saving again writes
// the same bytes.
TEST(MerkSpeicherInhaltAllgemein, LeerePaletteZweimalGespeichertBleibtGleich) {
    const std::string kopf = merkzeileBytes(merkKopfzeile(1, 2, 3, 2025, 4, 5, 6));
    const std::string einmal = merkSpeicherInhalt(merkdateiLesen(""), {}, kopf, {});
    EXPECT_EQ(einmal, kopf + "\r\n\r\n");
    const std::string zweimal = merkSpeicherInhalt(merkdateiLesen(einmal), {}, kopf, {});
    EXPECT_EQ(zweimal, einmal);
}

// Field indices are 0 for 10,10,10,a, 1 for 20,20,20,b, 2 for 30, 3 for 40,40,40,c, d and 4 for
// 50,50,50; the Notiz line is no field and stays. The flags keep 0, 2 and 4, and the line without
// an end gets CR LF, so the appended line stays separate.
TEST(MerkSpeicherInhaltAllgemein, ZurueckGelesenDieBehaltenenFelderInIhrerFolge) {
    const std::string datei = Kopf + "\r\n10,10,10,a\r\nNotiz\r\n20,20,20,b\n30\r\n40,40,40,c, d\r\n50,50,50";
    const Merkdatei d = merkdateiLesen(datei);
    ASSERT_EQ(d.felder.size(), 5u);
    const std::string kopf = merkzeileBytes(merkKopfzeile(3, 4, 5, 2026, 6, 7, 8));
    const Merkdatei wieder = merkdateiLesen(
        merkSpeicherInhalt(d, {true, false, true, false, true}, kopf, {merkzeileBytes("6,6,6,ü")}));
    EXPECT_EQ(feldzeilen(wieder), (std::vector<std::string>{"10,10,10,a", "30", "50,50,50", "6,6,6,\xFC"}));
    ASSERT_EQ(wieder.felder.size(), 4u);
    EXPECT_EQ(wieder.felder[0].farbe, farbzahl(10, 10, 10));
    EXPECT_FALSE(wieder.felder[1].hatFarbe);
    EXPECT_EQ(wieder.felder[2].farbe, farbzahl(50, 50, 50));
    EXPECT_EQ(merkzeileText(wieder, 3), "6,6,6,ü");
    // The new header opens the file, followed by CR LF.
    EXPECT_EQ(wieder.bytes.substr(0, kopf.size() + 2), kopf + "\r\n");
}

} // namespace
} // namespace tintora
