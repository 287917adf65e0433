/*
 * Tests the built-in pictures that erzeugeEingebautesBild makes for the numbers 100 to 108, and
 * the BMP writer alsBmp. Helpers read a pixel's colour from a RohBild at either depth: at 8 bits
 * through the palette, at 24 bits from blue, green, red bytes. Other helpers collect the distinct
 * colours a picture uses and read little-endian 16- and 32-bit fields from written bytes. A
 * parameterised suite checks each picture's size, depth, row padding, palette, colour count,
 * repeatability and BMP header, and single tests check the look of each picture. The writer tests
 * build tiny pictures by hand to check header fields, bottom-up row order, palette layout and the
 * empty result for invalid input.
 */
#include "pictures/bmp_schreiber.h"
#include "pictures/eingebaute_bilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tintora {
namespace {

// Channels are kept as int, so sums and comparisons of 0..255 values cannot wrap.
struct Farbe {
    int r;
    int g;
    int b;
};

// A palette entry is read as 0xRRGGBB, so 0xAABBCC gives r 0xAA, g 0xBB, b 0xCC; any bits above
// the lowest 24 are dropped.
Farbe ausPalette(std::uint32_t eintrag) {
    return {static_cast<int>((eintrag >> 16) & 0xFF), static_cast<int>((eintrag >> 8) & 0xFF),
            static_cast<int>(eintrag & 0xFF)};
}

// The colour of a pixel, whatever the depth.
Farbe farbeBei(const RohBild& bild, int x, int y) {
    // Rows start at multiples of the padded row length, so padding bytes are never read as pixels;
    // with width 3 at 24 bits a row is 9 bytes padded to 12, and row 1 starts at 12.
    const std::size_t zeile = static_cast<std::size_t>(y) * static_cast<std::size_t>(bild.zeilenBytes());
    if (bild.bitsProPixel == 8) {
        // The checked at() turns an index past the pixels or a palette shorter than the index into
        // a test error rather than a stray read.
        return ausPalette(bild.palette.at(bild.pixel.at(zeile + static_cast<std::size_t>(x))));
    }
    const std::size_t i = zeile + static_cast<std::size_t>(x) * 3;
    // Pixel bytes are stored blue, green, red, so red sits at i + 2.
    return {bild.pixel.at(i + 2), bild.pixel.at(i + 1), bild.pixel.at(i)};
}

std::set<std::uint32_t> benutzteFarben(const RohBild& bild) {
    std::set<std::uint32_t> farben;
    for (int y = 0; y < bild.hoehe; ++y) {
        for (int x = 0; x < bild.breite; ++x) {
            const Farbe f = farbeBei(bild, x, y);
            // Packs the colour back into the 0xRRGGBB form of palette entries, so the set counts
            // distinct colours and its members can go through ausPalette.
            farben.insert(static_cast<std::uint32_t>((f.r << 16) | (f.g << 8) | f.b));
        }
    }
    return farben;
}

std::uint32_t lese16(const std::vector<std::uint8_t>& d, std::size_t i) {
    // Low byte first, as in BMP headers: bytes 0x36, 0x00 give 54.
    return static_cast<std::uint32_t>(d.at(i) | (d.at(i + 1) << 8));
}

std::uint32_t lese32(const std::vector<std::uint8_t>& d, std::size_t i) {
    // The low half comes from i and i + 1, the high half from i + 2 and i + 3.
    return lese16(d, i) | (lese16(d, i + 2) << 16);
}

// ---------------------------------------------------------------------------------------------------
// The pictures

struct BildArt {
    int nummer;
    int breite;
    int hoehe;
    int bits;
    std::size_t mindestensFarben; // the picture must be worth picking colours from
};

class EingebautesBild : public ::testing::TestWithParam<BildArt> {};

TEST_P(EingebautesBild, HatGroesseTiefeUndPaletteDerTabelle) {
    const BildArt art = GetParam();
    const RohBild bild = erzeugeEingebautesBild(art.nummer);
    EXPECT_EQ(bild.breite, art.breite);
    EXPECT_EQ(bild.hoehe, art.hoehe);
    EXPECT_EQ(bild.bitsProPixel, art.bits);
    // Rows must be padded to a multiple of 4 bytes; width 500 gives 1500 bytes at 24 bits and 500
    // at 8 bits, width 504 gives 504.
    EXPECT_EQ(bild.zeilenBytes() % 4, 0);
    // The pixel buffer must hold exactly hoehe padded rows, with no extra or missing bytes.
    EXPECT_EQ(bild.pixel.size(),
              static_cast<std::size_t>(bild.zeilenBytes()) * static_cast<std::size_t>(art.hoehe));
    if (art.bits == 8) {
        EXPECT_EQ(bild.palette.size(), 256u);
    } else {
        EXPECT_TRUE(bild.palette.empty());
    }
}

TEST_P(EingebautesBild, ZeigtVieleVerschiedeneFarben) {
    const RohBild bild = erzeugeEingebautesBild(GetParam().nummer);
    EXPECT_GE(benutzteFarben(bild).size(), GetParam().mindestensFarben);
}

// Two separate calls must give identical bytes, so the pictures cannot depend on anything that
// changes between calls.
TEST_P(EingebautesBild, IstBeiJedemAufrufGleich) {
    const RohBild a = erzeugeEingebautesBild(GetParam().nummer);
    const RohBild b = erzeugeEingebautesBild(GetParam().nummer);
    EXPECT_EQ(a.pixel, b.pixel);
    EXPECT_EQ(a.palette, b.palette);
}

TEST_P(EingebautesBild, WirdAlsBmpMitGleicherGroesseGeschrieben) {
    const BildArt art = GetParam();
    const RohBild bild = erzeugeEingebautesBild(art.nummer);
    const std::vector<std::uint8_t> bmp = alsBmp(bild);
    ASSERT_GE(bmp.size(), 54u);
    // BMP header offsets: 2 is the file size, 18 the width, 22 the height, 28 the bits per pixel.
    EXPECT_EQ(lese32(bmp, 2), bmp.size());
    EXPECT_EQ(lese32(bmp, 18), static_cast<std::uint32_t>(art.breite));
    EXPECT_EQ(lese32(bmp, 22), static_cast<std::uint32_t>(art.hoehe));
    EXPECT_EQ(lese16(bmp, 28), static_cast<std::uint32_t>(art.bits));
}

// Each entry gives number, width, height, depth and the least count of distinct colours; only
// picture 100 is 24-bit, and 108 is 504 x 604.
INSTANTIATE_TEST_SUITE_P(Bilder, EingebautesBild,
                         ::testing::Values(BildArt{100, 500, 600, 24, 20000}, BildArt{101, 500, 600, 8, 250},
                                           BildArt{102, 500, 600, 8, 250}, BildArt{103, 500, 600, 8, 250},
                                           BildArt{104, 500, 600, 8, 200}, BildArt{105, 500, 600, 8, 250},
                                           BildArt{106, 500, 600, 8, 250}, BildArt{107, 500, 600, 8, 150},
                                           BildArt{108, 504, 604, 8, 250}),
                         [](const ::testing::TestParamInfo<BildArt>& info) {
                             // Names each instance after its number, such as Bild105.
                             return "Bild" + std::to_string(info.param.nummer);
                         });

TEST(EingebauteBilder, AndereNummernSindLeer) {
    // Numbers just outside 100..108 and further away must give an empty picture, and alsBmp must
    // then return no bytes.
    for (int nummer : {-1, 0, 1, 99, 109, 200}) {
        const RohBild bild = erzeugeEingebautesBild(nummer);
        EXPECT_EQ(bild.breite, 0) << nummer;
        EXPECT_EQ(bild.hoehe, 0) << nummer;
        EXPECT_TRUE(bild.pixel.empty()) << nummer;
        EXPECT_TRUE(alsBmp(bild).empty()) << nummer;
    }
}

TEST(EingebauteBilder, FarbfeldLaeuftVonWeissUeberVolleFarbenNachSchwarz) {
    const RohBild bild = erzeugeEingebautesBild(100);
    // Columns from the left edge to the last one, 499, so the vertical run holds across the whole
    // width.
    for (int x : {0, 123, 250, 499}) {
        const Farbe oben = farbeBei(bild, x, 0);
        EXPECT_TRUE(oben.r == 255 && oben.g == 255 && oben.b == 255) << x;
        const Farbe unten = farbeBei(bild, x, bild.hoehe - 1);
        EXPECT_TRUE(unten.r == 0 && unten.g == 0 && unten.b == 0) << x;
    }
    // The middle row holds the full colours, red on the left, the other hues in order across the row
    // (this also shows that the pixels are stored blue, green, red).
    const int mitte = bild.hoehe / 2;
    const Farbe rot = farbeBei(bild, 0, mitte);
    EXPECT_GE(rot.r, 250);
    EXPECT_LE(rot.g, 5);
    EXPECT_LE(rot.b, 5);
    // A third of the width, column 166, lies one third of the way along the hue order, where green
    // is expected.
    const Farbe gruen = farbeBei(bild, bild.breite / 3, mitte);
    EXPECT_GE(gruen.g, 250);
    EXPECT_LE(gruen.r, 5);
    EXPECT_LE(gruen.b, 5);
    // Two thirds of the width, column 333, is where blue is expected.
    const Farbe blau = farbeBei(bild, bild.breite * 2 / 3, mitte);
    EXPECT_GE(blau.b, 250);
    EXPECT_LE(blau.r, 5);
    EXPECT_LE(blau.g, 5);
}

TEST(EingebauteBilder, WebsichereFarbenSindAlleDa) {
    const RohBild bild = erzeugeEingebautesBild(101);
    const std::set<std::uint32_t> benutzt = benutzteFarben(bild);
    // Steps of 51 give 0, 51, 102, 153, 204 and 255, so all 216 combinations of six levels per
    // channel must appear.
    for (int r = 0; r < 256; r += 51) {
        for (int g = 0; g < 256; g += 51) {
            for (int b = 0; b < 256; b += 51) {
                const auto farbe = static_cast<std::uint32_t>((r << 16) | (g << 8) | b);
                EXPECT_EQ(benutzt.count(farbe), 1u) << r << ' ' << g << ' ' << b;
            }
        }
    }
}

TEST(EingebauteBilder, GrautoeneSindGrauUndSteigenNachRechts) {
    const RohBild bild = erzeugeEingebautesBild(102);
    for (std::uint32_t eintrag : bild.palette) {
        const Farbe f = ausPalette(eintrag);
        EXPECT_TRUE(f.r == f.g && f.g == f.b) << std::hex << eintrag;
    }
    // Starting at -1 lets the first column pass with any value, including 0.
    int vorher = -1;
    for (int x = 0; x < bild.breite; ++x) {
        const int wert = farbeBei(bild, x, 0).r;
        EXPECT_GE(wert, vorher) << x;
        vorher = wert;
    }
    EXPECT_EQ(farbeBei(bild, 0, 0).r, 0);
    EXPECT_EQ(farbeBei(bild, bild.breite - 1, 0).r, 255);
}

TEST(EingebauteBilder, HautUndErdtoeneSindWarm) {
    // Hues from red to yellow: red >= green >= blue in every entry (catches swapped channels, too).
    for (std::uint32_t eintrag : erzeugeEingebautesBild(103).palette) {
        const Farbe f = ausPalette(eintrag);
        EXPECT_TRUE(f.r >= f.g && f.g >= f.b) << std::hex << eintrag;
    }
}

TEST(EingebauteBilder, HimmelUndMeerSindBlau) {
    for (std::uint32_t eintrag : erzeugeEingebautesBild(104).palette) {
        const Farbe f = ausPalette(eintrag);
        EXPECT_GE(f.b, f.r) << std::hex << eintrag;
    }
}

TEST(EingebauteBilder, FarbkreisAufNeutralemGrund) {
    const RohBild bild = erzeugeEingebautesBild(105);
    // The four corner pixels of the 500 x 600 picture must all be grey.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{499, 0}, std::pair{0, 599}, std::pair{499, 599}}) {
        const Farbe ecke = farbeBei(bild, x, y);
        EXPECT_TRUE(ecke.r == ecke.g && ecke.g == ecke.b) << x << ' ' << y;
    }
    // The pixel at (250, 262) is expected pure white.
    const Farbe mitte = farbeBei(bild, 250, 262);
    EXPECT_TRUE(mitte.r == 255 && mitte.g == 255 && mitte.b == 255);
    // Full red at the top of the wheel's outer ring.
    const Farbe oben = farbeBei(bild, 250, 40);
    EXPECT_EQ(oben.r, 255);
    EXPECT_EQ(oben.g, 0);
    EXPECT_EQ(oben.b, 0);
}

TEST(EingebauteBilder, PastelltoeneSindHell) {
    for (std::uint32_t eintrag : erzeugeEingebautesBild(106).palette) {
        const Farbe f = ausPalette(eintrag);
        // Lightness is the mean of the largest and smallest channel: 255, 170, 170 gives 212,
        // which passes the bound of 170.
        const int hellwert = (std::max({f.r, f.g, f.b}) + std::min({f.r, f.g, f.b})) / 2;
        EXPECT_GE(hellwert, 170) << std::hex << eintrag;
    }
}

TEST(EingebauteBilder, HilfehintergrundIstHellUndRuhig) {
    const RohBild bild = erzeugeEingebautesBild(107);
    // The bounds start inverted, so the first channel seen sets both.
    int kleinstes = 255;
    int groesstes = 0;
    for (std::uint32_t farbe : benutzteFarben(bild)) {
        const Farbe f = ausPalette(farbe);
        for (int k : {f.r, f.g, f.b}) {
            kleinstes = std::min(kleinstes, k);
            groesstes = std::max(groesstes, k);
        }
    }
    EXPECT_GE(kleinstes, 200);
    // Every channel of every used colour must lie within 50 of every other, which keeps the
    // background even.
    EXPECT_LE(groesstes - kleinstes, 50);
}

TEST(EingebauteBilder, Bild108HatSpektrumUndGruentoene) {
    const RohBild bild = erzeugeEingebautesBild(108);
    // The first 192 palette entries must have green at least as large as red and blue; the
    // parameterised test requires 256 entries, so these indexes stay in range.
    for (std::size_t i = 0; i < 192; ++i) {
        const Farbe f = ausPalette(bild.palette[i]);
        EXPECT_TRUE(f.g >= f.r && f.g >= f.b) << i;
    }
    const Farbe links = farbeBei(bild, 0, 10);
    EXPECT_EQ(links.r, 255);
    EXPECT_EQ(links.b, 0);
    const Farbe untenRechts = farbeBei(bild, bild.breite - 1, bild.hoehe - 1);
    // The bottom-right pixel must be dark: the three channels must sum to less than 200.
    EXPECT_LT(untenRechts.r + untenRechts.g + untenRechts.b, 200);
}

// ---------------------------------------------------------------------------------------------------
// The BMP writer

RohBild kleinesBild24() {
    // 3 x 2 pixels: 9 bytes of pixels per row, padded to 12.
    RohBild bild;
    bild.breite = 3;
    bild.hoehe = 2;
    bild.bitsProPixel = 24;
    // RohBild keeps rows top first; the padding bytes are zero here.
    bild.pixel = {
        1,  2,  3,  4,  5,  6,  7,  8,  9,  0, 0, 0, // top row
        11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 0, 0, // bottom row
    };
    return bild;
}

TEST(BmpSchreiber, KopfFelderFuer24Bit) {
    const std::vector<std::uint8_t> bmp = alsBmp(kleinesBild24());
    // A 14-byte file header, a 40-byte info header and two rows of 12 bytes make 78.
    ASSERT_EQ(bmp.size(), 14u + 40u + 24u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(lese32(bmp, 2), bmp.size());
    EXPECT_EQ(lese32(bmp, 6), 0u); // reserved
    // Offset 10 is where the pixels start, and 14 gives the size of the info header.
    EXPECT_EQ(lese32(bmp, 10), 54u);
    EXPECT_EQ(lese32(bmp, 14), 40u);
    EXPECT_EQ(lese32(bmp, 18), 3u);
    EXPECT_EQ(lese32(bmp, 22), 2u); // positive: bottom-up
    EXPECT_EQ(lese16(bmp, 26), 1u);
    EXPECT_EQ(lese16(bmp, 28), 24u);
    EXPECT_EQ(lese32(bmp, 30), 0u); // uncompressed
    EXPECT_EQ(lese32(bmp, 34), 24u);
    // Offsets 38 and 42 are the horizontal and vertical resolution, which only need to be nonzero.
    EXPECT_GT(lese32(bmp, 38), 0u);
    EXPECT_GT(lese32(bmp, 42), 0u);
    EXPECT_EQ(lese32(bmp, 46), 0u); // no palette
}

TEST(BmpSchreiber, ZeilenStehenVonUntenNachObenMitAuffuellung) {
    const RohBild bild = kleinesBild24();
    const std::vector<std::uint8_t> bmp = alsBmp(bild);
    ASSERT_EQ(bmp.size(), 78u);
    // Bytes 54..65 are the first stored row and 66..77 the second; a positive height means
    // bottom-up storage, so the first stored row is RohBild's bottom row, padding included.
    const std::vector<std::uint8_t> ersteZeile(bmp.begin() + 54, bmp.begin() + 66);
    const std::vector<std::uint8_t> zweiteZeile(bmp.begin() + 66, bmp.end());
    EXPECT_EQ(ersteZeile, std::vector<std::uint8_t>(bild.pixel.begin() + 12, bild.pixel.end()));
    EXPECT_EQ(zweiteZeile, std::vector<std::uint8_t>(bild.pixel.begin(), bild.pixel.begin() + 12));
}

TEST(BmpSchreiber, AchtBitMitPaletteBlauGruenRotNull) {
    RohBild bild;
    bild.breite = 5; // 5 bytes per row, padded to 8
    bild.hoehe = 2;
    bild.bitsProPixel = 8;
    bild.palette.assign(256, 0);
    bild.palette[0] = 0x112233;
    bild.palette[1] = 0xAABBCC;
    bild.palette[255] = 0xFF8000;
    // Top row 0, 1, 255, 1, 0 and bottom row 255, 255, 0, 0, 1, each followed by 3 padding bytes.
    bild.pixel = {0, 1, 255, 1, 0, 0, 0, 0, 255, 255, 0, 0, 1, 0, 0, 0};
    const std::vector<std::uint8_t> bmp = alsBmp(bild);
    const std::size_t paletteAnfang = 54;
    // 256 palette entries of 4 bytes make 1024 bytes before the pixels.
    const std::size_t pixelAnfang = paletteAnfang + 1024;
    ASSERT_EQ(bmp.size(), pixelAnfang + 16);
    EXPECT_EQ(lese32(bmp, 10), pixelAnfang);
    EXPECT_EQ(lese16(bmp, 28), 8u);
    EXPECT_EQ(lese32(bmp, 34), 16u);
    EXPECT_EQ(lese32(bmp, 46), 256u);
    const auto eintrag = [&](std::size_t i) {
        return std::vector<std::uint8_t>(bmp.begin() + static_cast<std::ptrdiff_t>(paletteAnfang + 4 * i),
                                         bmp.begin() +
                                             static_cast<std::ptrdiff_t>(paletteAnfang + 4 * i + 4));
    };
    // Entry 0x112233 is written as 33 22 11 00: blue, green, red, then a zero byte.
    EXPECT_EQ(eintrag(0), (std::vector<std::uint8_t>{0x33, 0x22, 0x11, 0}));
    EXPECT_EQ(eintrag(1), (std::vector<std::uint8_t>{0xCC, 0xBB, 0xAA, 0}));
    EXPECT_EQ(eintrag(255), (std::vector<std::uint8_t>{0x00, 0x80, 0xFF, 0}));
    // bottom row first
    EXPECT_EQ(std::vector<std::uint8_t>(bmp.begin() + static_cast<std::ptrdiff_t>(pixelAnfang),
                                        bmp.begin() + static_cast<std::ptrdiff_t>(pixelAnfang + 8)),
              (std::vector<std::uint8_t>{255, 255, 0, 0, 1, 0, 0, 0}));
}

TEST(BmpSchreiber, KurzePaletteWirdMitSchwarzAufgefuellt) {
    RohBild bild;
    bild.breite = 4;
    bild.hoehe = 1;
    bild.bitsProPixel = 8;
    // With a single palette entry, the writer must still write all 256 entries; bmp[54] is entry
    // 0's blue byte (white) and bmp[58] is entry 1's first byte (black).
    bild.palette = {0xFFFFFF};
    bild.pixel = {0, 0, 0, 0};
    const std::vector<std::uint8_t> bmp = alsBmp(bild);
    ASSERT_EQ(bmp.size(), 54u + 1024u + 4u);
    EXPECT_EQ(bmp[54], 0xFF);
    EXPECT_EQ(bmp[58], 0x00);
    EXPECT_EQ(lese32(bmp, 46), 256u);
}

TEST(BmpSchreiber, UngueltigeBilderErgebenNichts) {
    RohBild falscheTiefe = kleinesBild24();
    // Depth 16 is neither 8 nor 24, 20 bytes fall short of 2 rows of 12, and a height of 0 leaves
    // no rows; each case must yield no bytes.
    falscheTiefe.bitsProPixel = 16;
    RohBild zuWenigPixel = kleinesBild24();
    zuWenigPixel.pixel.resize(20);
    RohBild ohneHoehe = kleinesBild24();
    ohneHoehe.hoehe = 0;
    for (const RohBild& bild : {falscheTiefe, zuWenigPixel, ohneHoehe}) {
        EXPECT_TRUE(alsBmp(bild).empty());
    }
}

} // namespace
} // namespace tintora
