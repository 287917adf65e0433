// The brightness table and the channel pass on plain byte buffers.
#include "pictures/helligkeit.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace tintora {
namespace {

using detail::Umsetzweg;

// A 24-bit picture in memory: rows padded to a multiple of 4 bytes.
struct Puffer {
    std::size_t breite;
    std::size_t hoehe;
    std::size_t zeilenBytes;
    std::vector<std::uint8_t> bytes;

    // Row length is three bytes a pixel rounded up to a multiple of 4: width 2 gives 9 & ~3 = 8,
    // width 3 gives 12, width 5 gives 18 & ~3 = 16, width 30 gives 92.
    Puffer(std::size_t b, std::size_t h, std::uint8_t fuellung = 0)
        : breite(b), hoehe(h), zeilenBytes((3 * b + 3) & ~std::size_t{3}), bytes(zeilenBytes * h, fuellung) {}
    // x is a byte offset inside the row, not a pixel number, so tests can reach padding bytes;
    // bytes.at throws std::out_of_range past the buffer.
    std::uint8_t& at(std::size_t x, std::size_t y) { return bytes.at(y * zeilenBytes + x); }
    // Bytes go in blue, green, red order, so red is the third byte of each pixel.
    void pixel(std::size_t x, std::size_t y, std::uint8_t b, std::uint8_t g, std::uint8_t r) {
        at(3 * x, y) = b;
        at(3 * x + 1, y) = g;
        at(3 * x + 2, y) = r;
    }
    // The view points into this buffer's own bytes, so the pass writes straight into `bytes`;
    // `bits` lets a test claim a depth other than 24.
    Arbeitsbild arbeit(int bits = 24) { return {bytes.data(), bytes.size(), zeilenBytes, hoehe, bits}; }
    Quellbild quelle() const { return {bytes.data(), bytes.size(), zeilenBytes, hoehe, 24}; }
};

// Slider value 0 gives exactly 0.2f, and no value in range lands exactly on 1.0. Every value above
// 200 is held to the factor of 200.
TEST(Helligkeit, FaktorAlsEinfacheGenauigkeit) {
    EXPECT_EQ(helligkeitsFaktor(0), 0.2f);
    EXPECT_NEAR(helligkeitsFaktor(80), 0.991, 0.0005);
    EXPECT_NEAR(helligkeitsFaktor(81), 1.011, 0.0005);
    EXPECT_NEAR(helligkeitsFaktor(100), 1.478, 0.0005);
    EXPECT_NEAR(helligkeitsFaktor(200), 10.92, 0.005);
    for (int q = 0; q <= HoechsteHelligkeit; ++q)
        EXPECT_NE(helligkeitsFaktor(q), 1.0f) << q;
    for (int q : {201, 230, 255, 32767})
        EXPECT_EQ(helligkeitsFaktor(q), helligkeitsFaktor(200)) << q;
}

// Each entry is the old value times the factor, rounded and held to 255: at q = 0 (0.2), 128 gives
// 25.6, so 26, and 2 gives 0.4, so 0. At q = 200 (10.92), 23 gives 251.2, so 251, and 24 gives
// 262, so 255.
TEST(Helligkeit, TabelleWieDieBeispiele) {
    struct Fall {
        int q;
        int alt;
        int neu;
    };
    const Fall faelle[] = {
        {0, 255, 51},    {0, 128, 26},   {0, 1, 0},      {0, 2, 0},      {0, 3, 1},       {0, 0, 0},
        {80, 255, 253},  {81, 251, 254}, {81, 252, 255}, {81, 255, 255}, {100, 100, 148}, {100, 172, 254},
        {100, 173, 255}, {200, 1, 11},   {200, 23, 251}, {200, 24, 255}, {255, 24, 255},  {255, 1, 11},
    };
    for (const Fall& f : faelle) {
        const Helligkeitstabelle t = helligkeitsTabelle(helligkeitsFaktor(f.q));
        EXPECT_EQ(t[static_cast<std::size_t>(f.alt)], f.neu) << "q = " << f.q << ", entry " << f.alt;
    }
    // From 200 up every value gives the same table.
    EXPECT_EQ(helligkeitsTabelle(helligkeitsFaktor(255)), helligkeitsTabelle(helligkeitsFaktor(200)));
}

// At 0.5, 3 gives 1.5 and rounds to 2, 5 gives 2.5 and also rounds to 2, and 255 gives 127.5 and
// rounds to 128.
TEST(Helligkeit, EineHaelfteGehtZumGeradenNachbarn) {
    // No slider value puts an entry exactly on a half; a factor of 0.5 does.
    const Helligkeitstabelle t = helligkeitsTabelle(0.5f);
    EXPECT_EQ(t[1], 0);
    EXPECT_EQ(t[3], 2);
    EXPECT_EQ(t[5], 2);
    EXPECT_EQ(t[7], 4);
    EXPECT_EQ(t[255], 128);
}

// Each test runs once for each way of the pass. null_ is the table for q = 0, so 255 becomes 51
// and a changed byte is easy to spot.
class Kanalpass : public ::testing::TestWithParam<Umsetzweg> {
protected:
    Kanalergebnis umsetzen(int kanal, const Arbeitsbild& a, const Quellbild& q, const Helligkeitstabelle& t) {
        return detail::kanalUmsetzen(GetParam(), kanal, a, q, t);
    }
    const Helligkeitstabelle null_ = helligkeitsTabelle(helligkeitsFaktor(0));
};

// Channel 0 rewrites only the third byte of each pixel from the table; the first two bytes keep
// the source values.
TEST_P(Kanalpass, RotAusDerTabelleGruenUndBlauBleiben) {
    Puffer quelle(2, 2);
    quelle.pixel(0, 0, 10, 20, 255);
    quelle.pixel(1, 0, 30, 40, 128);
    quelle.pixel(0, 1, 50, 60, 3);
    quelle.pixel(1, 1, 70, 80, 0);
    Puffer arbeit = quelle;
    EXPECT_EQ(umsetzen(0, arbeit.arbeit(), quelle.quelle(), null_), Kanalergebnis::Umgesetzt);
    Puffer erwartet = quelle;
    erwartet.pixel(0, 0, 10, 20, 51);
    erwartet.pixel(1, 0, 30, 40, 26);
    erwartet.pixel(0, 1, 50, 60, 1);
    erwartet.pixel(1, 1, 70, 80, 0);
    EXPECT_EQ(arbeit.bytes, erwartet.bytes);
}

// Width 3 gives 9 pixel bytes padded to 12. The pass steps by three across the whole row, so bytes
// 2, 5, 8 and also padding byte 11 become 51.
TEST_P(Kanalpass, DreiPixelBreitAendertAuchDasFuellbyte) {
    Puffer quelle(3, 2, 255);
    ASSERT_EQ(quelle.zeilenBytes, 12u);
    Puffer arbeit(3, 2, 255);
    ASSERT_EQ(umsetzen(0, arbeit.arbeit(), quelle.quelle(), null_), Kanalergebnis::Umgesetzt);
    for (std::size_t y = 0; y < 2; ++y)
        for (std::size_t x = 0; x < 12; ++x)
            EXPECT_EQ(arbeit.at(x, y), x % 3 == 2 ? 51 : 255) << "byte " << x << " of row " << y;
}

// Channel 1 touches bytes 1, 4, 7, … and channel 2 touches bytes 0, 3, 6, … (x % 3 == 2 − kanal).
// With 16-byte rows, channel 2 also reaches padding byte 15.
TEST_P(Kanalpass, GruenUndBlauBeginnenEinUndZweiBytesFrueher) {
    for (int kanal : {1, 2}) {
        Puffer quelle(5, 3, 255);
        Puffer arbeit(5, 3, 7);
        ASSERT_EQ(umsetzen(kanal, arbeit.arbeit(), quelle.quelle(), null_), Kanalergebnis::Umgesetzt);
        for (std::size_t y = 0; y < 3; ++y)
            for (std::size_t x = 0; x < quelle.zeilenBytes; ++x)
                EXPECT_EQ(arbeit.at(x, y), x % 3 == static_cast<std::size_t>(2 - kanal) ? 51 : 7)
                    << "channel " << kanal << ", byte " << x << " of row " << y;
    }
}

// The pass reads from the source, not from the working picture, so a second pass over the same
// source writes the same bytes again. The last check shows that the first pass did change
// something.
TEST_P(Kanalpass, ZweimalGibtDasselbeBildWieEinmal) {
    Puffer quelle(40, 5);
    std::mt19937 zufall(7);
    for (auto& b : quelle.bytes)
        b = static_cast<std::uint8_t>(zufall());
    const Helligkeitstabelle t = helligkeitsTabelle(helligkeitsFaktor(120));
    Puffer einmal = quelle;
    umsetzen(0, einmal.arbeit(), quelle.quelle(), t);
    Puffer zweimal = quelle;
    umsetzen(0, zweimal.arbeit(), quelle.quelle(), t);
    umsetzen(0, zweimal.arbeit(), quelle.quelle(), t);
    EXPECT_EQ(zweimal.bytes, einmal.bytes);
    EXPECT_NE(einmal.bytes, quelle.bytes);
}

// Only the working picture's depth varies here; any depth but 24 is refused and leaves every byte
// as it was.
TEST_P(Kanalpass, NichtVierundzwanzigBitAendertNichts) {
    Puffer quelle(4, 4, 255);
    for (int bits : {8, 32, 1, 0}) {
        Puffer arbeit(4, 4, 200);
        EXPECT_EQ(umsetzen(0, arbeit.arbeit(bits), quelle.quelle(), null_), Kanalergebnis::Nicht24Bit)
            << bits;
        EXPECT_EQ(arbeit.bytes, Puffer(4, 4, 200).bytes) << bits;
    }
}

// Channel numbers outside 0 to 2 are refused, and nothing is written.
TEST_P(Kanalpass, UnbekannterKanalAendertNichts) {
    Puffer quelle(4, 4, 255);
    for (int kanal : {-1, 3, 7}) {
        Puffer arbeit(4, 4, 200);
        EXPECT_EQ(umsetzen(kanal, arbeit.arbeit(), quelle.quelle(), null_), Kanalergebnis::KeinKanal);
        EXPECT_EQ(arbeit.bytes, Puffer(4, 4, 200).bytes) << kanal;
    }
}

TEST_P(Kanalpass, EineKleinereQuelleLaesstDenRestStehen) {
    // The source has fewer rows and shorter rows than the working picture: (x, y) is read at the source's
    // own row length, and what the source does not have stays.
    Puffer quelle(2, 1, 255); // rows of 8 bytes
    quelle.at(6, 0) = 128;    // a padding byte on the step (byte 8 would be the next one)
    Puffer arbeit(4, 3, 9);   // rows of 12 bytes
    ASSERT_EQ(umsetzen(0, arbeit.arbeit(), quelle.quelle(), null_), Kanalergebnis::Umgesetzt);
    Puffer erwartet(4, 3, 9);
    erwartet.at(2, 0) = 51;
    erwartet.at(5, 0) = 51;
    EXPECT_EQ(arbeit.bytes, erwartet.bytes);

    // A source without pixels changes nothing.
    Puffer leer(4, 3, 9);
    // A value-initialised source still reports success but writes nothing.
    EXPECT_EQ(umsetzen(0, leer.arbeit(), Quellbild{}, null_), Kanalergebnis::Umgesetzt);
    EXPECT_EQ(leer.bytes, Puffer(4, 3, 9).bytes);
}

// For width 30, rows are 92 bytes and the view is 189 bytes long. So only bytes below 184 that sit
// on the red step change; the 20 bytes behind the storage's third row stay 0.
TEST_P(Kanalpass, NurGanzeZeilenInnerhalbDerBytes) {
    // A view that claims more rows than its bytes hold: the pass stops at the last whole row, and the
    // bytes behind the view stay untouched.
    Puffer quelle(30, 4, 255);
    std::vector<std::uint8_t> speicher(quelle.zeilenBytes * 3 + 20, 0);
    const std::size_t sichtbar = quelle.zeilenBytes * 2 + 5; // two whole rows and part of a third
    Arbeitsbild arbeit{speicher.data(), sichtbar, quelle.zeilenBytes, 4, 24};
    ASSERT_EQ(umsetzen(0, arbeit, quelle.quelle(), null_), Kanalergebnis::Umgesetzt);
    for (std::size_t i = 0; i < speicher.size(); ++i) {
        const bool geaendert = i < 2 * quelle.zeilenBytes && (i % quelle.zeilenBytes) % 3 == 2;
        EXPECT_EQ(speicher[i], geaendert ? 51 : 0) << "byte " << i;
    }
}

// The expected result comes from the plain rule: in every row, from byte 2 − kanal in steps of
// three up to the row's end, the byte becomes t[source byte]. The second half uses the same memory
// as both source and working picture.
TEST_P(Kanalpass, InPlatzUndAlleBreitenWieByteFuerByte) {
    // Widths around the 64-byte blocks of the vector way, every channel, separate and shared memory: the
    // result is the byte-by-byte definition.
    std::mt19937 zufall(13);
    const Helligkeitstabelle t = helligkeitsTabelle(helligkeitsFaktor(90));
    for (std::size_t breite : {1u, 2u, 3u, 20u, 21u, 22u, 41u, 42u, 43u, 64u, 85u, 86u, 100u, 257u}) {
        for (int kanal = 0; kanal < 3; ++kanal) {
            Puffer quelle(breite, 3);
            Puffer arbeit(breite, 3);
            for (auto& b : quelle.bytes)
                b = static_cast<std::uint8_t>(zufall());
            for (auto& b : arbeit.bytes)
                b = static_cast<std::uint8_t>(zufall());
            Puffer erwartet = arbeit;
            for (std::size_t y = 0; y < 3; ++y)
                for (std::size_t x = static_cast<std::size_t>(2 - kanal); x < arbeit.zeilenBytes; x += 3)
                    erwartet.at(x, y) = t[quelle.at(x, y)];
            umsetzen(kanal, arbeit.arbeit(), quelle.quelle(), t);
            EXPECT_EQ(arbeit.bytes, erwartet.bytes) << "width " << breite << ", channel " << kanal;

            Puffer selbst = quelle;
            Puffer selbstErwartet = quelle;
            for (std::size_t y = 0; y < 3; ++y)
                for (std::size_t x = static_cast<std::size_t>(2 - kanal); x < quelle.zeilenBytes; x += 3)
                    selbstErwartet.at(x, y) = t[quelle.at(x, y)];
            umsetzen(
                kanal, selbst.arbeit(),
                Quellbild{selbst.bytes.data(), selbst.bytes.size(), selbst.zeilenBytes, selbst.hoehe, 24}, t);
            EXPECT_EQ(selbst.bytes, selbstErwartet.bytes)
                << "in place, width " << breite << ", channel " << kanal;
        }
    }
}

// Both ways run every Kanalpass test; the lambda names the instances "Bytes" and "Vektor" in the
// test output.
INSTANTIATE_TEST_SUITE_P(Wege, Kanalpass, ::testing::Values(Umsetzweg::Bytes, Umsetzweg::Vektor),
                         [](const ::testing::TestParamInfo<Umsetzweg>& info) {
                             return info.param == Umsetzweg::Bytes ? "Bytes" : "Vektor";
                         });

} // namespace
} // namespace tintora
