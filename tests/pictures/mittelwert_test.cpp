// The average colour of a rectangle of raw pixel memory, in linear light. Every test runs on both ways of
// summing (byte by byte, and the vector way where this processor has it).
//
// The expected values were computed apart from this code, by hand with a few lines of /usr/bin/python3:
//   dec(v) = v/255/12.92 if v/255 <= 0.04045 else ((v/255 + 0.055)/1.055)**2.4
//   enc(l) = 255 * (12.92*l if l <= 0.0031308 else 1.055 * l**(1/2.4) - 0.055)
//   component = floor(enc(mean of dec) + 0.5)
#include "pictures/mittelwert.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace tintora {
namespace {

using detail::Mittelweg;

// A picture in memory: `jePixel` bytes a pixel (3: blue, green, red; 4: blue, green, red, unused; 1: an
// index), rows padded to a multiple of 4 bytes unless a longer row is asked for.
struct Puffer {
    std::size_t breite;
    std::size_t hoehe;
    std::size_t jePixel;
    std::size_t zeilenBytes;
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint32_t> farbtabelle;

    Puffer(std::size_t b, std::size_t h, std::size_t j = 3, std::size_t zeile = 0, std::uint8_t fuellung = 0)
        : breite(b), hoehe(h), jePixel(j), zeilenBytes(zeile ? zeile : (j * b + 3) & ~std::size_t{3}),
          bytes(zeilenBytes * h, fuellung) {}
    void pixel(std::size_t x, std::size_t y, Anteile a) {
        std::uint8_t* p = &bytes.at(y * zeilenBytes + x * jePixel);
        p[0] = static_cast<std::uint8_t>(a.blau);
        p[1] = static_cast<std::uint8_t>(a.gruen);
        p[2] = static_cast<std::uint8_t>(a.rot);
    }
    void fuellen(Anteile a) {
        for (std::size_t y = 0; y < hoehe; ++y)
            for (std::size_t x = 0; x < breite; ++x)
                pixel(x, y, a);
    }
    Mittelwertbild bild() const {
        return {{bytes.data(), bytes.size(), zeilenBytes, hoehe, static_cast<int>(8 * jePixel)},
                breite,
                farbtabelle.data(),
                farbtabelle.size()};
    }
    Pixelrechteck ganz() const {
        return {0, 0, static_cast<std::int64_t>(breite), static_cast<std::int64_t>(hoehe)};
    }
};

class Mittelwert : public testing::TestWithParam<Mittelweg> {
protected:
    std::optional<Anteile> mitteln(const Puffer& p, Pixelrechteck r) const {
        return detail::mittelwert(GetParam(), p.bild(), r);
    }
};

TEST(Mittelwertlicht, TabelleUndRundungWieNachgerechnet) {
    // dec(v) * 65535: 19.89, 198.92, 2090.31, 14146.42, 37851.73, 64951.88
    const std::pair<int, int> licht[] = {{0, 0},       {1, 20},      {10, 199},    {50, 2090},
                                         {128, 14146}, {200, 37852}, {254, 64952}, {255, 65535}};
    for (const auto& [v, l] : licht)
        EXPECT_EQ(linearesLicht(v), l) << v;
    EXPECT_EQ(komponenteAusLicht(0.5), 188) << "enc(0.5) = 187.516";
    EXPECT_EQ(komponenteAusLicht(0.25), 137) << "enc(0.25) = 136.96";
    // enc gives exactly 0.5 here (in doubles too): a half goes up, not to the even 0.
    EXPECT_EQ(komponenteAusLicht(0.5 / 255 / 12.92), 1);
    EXPECT_EQ(komponenteAusLicht(0.0), 0);
    EXPECT_EQ(komponenteAusLicht(1.0), 255);
    for (int v = 0; v < 256; ++v)
        EXPECT_EQ(komponenteAusLicht(linearesLicht(v) / 65535.0), v) << "there and back: " << v;
}

TEST_P(Mittelwert, EinfarbigeFlaecheGibtIhreFarbe) {
    for (std::size_t jePixel : {3, 4}) {
        for (int v = 0; v < 256; v += 5) {
            const Anteile farbe{v, 255 - v, (v * 7) % 256};
            Puffer p(70, 3, jePixel); // rows longer than a block of 64 bytes
            p.fuellen(farbe);
            EXPECT_EQ(mitteln(p, p.ganz()), farbe) << v << ", " << jePixel << " bytes a pixel";
        }
    }
}

TEST_P(Mittelwert, InLinearemLichtNichtInDenZahlen) {
    struct Fall {
        const char* name;
        std::vector<Anteile> pixel; // one row
        Anteile mittel;
    };
    const Fall faelle[] = {
        {"black and white half and half: enc(0.5) = 187.516", {{0, 0, 0}, {255, 255, 255}}, {188, 188, 188}},
        {"one white in four: enc(0.25) = 136.96",
         {{0, 0, 0}, {255, 255, 255}, {0, 0, 0}, {0, 0, 0}},
         {137, 137, 137}},
        {"red, green, blue, white",
         {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}},
         {188, 188, 188}},
        {"three colours: 168.010, 150.441, 78.048",
         {{10, 200, 30}, {250, 100, 0}, {128, 128, 128}},
         {168, 150, 78}},
    };
    for (const Fall& f : faelle) {
        for (std::size_t jePixel : {3, 4}) {
            // Repeated across a long row and down several rows: the same mean, and blocks of every phase.
            Puffer p(f.pixel.size() * 37, 5, jePixel);
            for (std::size_t y = 0; y < p.hoehe; ++y)
                for (std::size_t x = 0; x < p.breite; ++x)
                    p.pixel(x, y, f.pixel[x % f.pixel.size()]);
            EXPECT_EQ(mitteln(p, p.ganz()), f.mittel) << f.name << ", " << jePixel << " bytes a pixel";
        }
    }
}

TEST_P(Mittelwert, EinPixelIstDiesesPixel) {
    Puffer p(67, 4);
    std::mt19937 zufall(7);
    for (std::size_t i = 0; i < p.bytes.size(); ++i)
        p.bytes[i] = static_cast<std::uint8_t>(zufall());
    for (std::int64_t y = 0; y < 4; ++y)
        for (std::int64_t x : {0, 1, 21, 22, 63, 64, 66}) {
            const std::uint8_t* q = &p.bytes[static_cast<std::size_t>(y) * p.zeilenBytes + 3 * x];
            EXPECT_EQ(mitteln(p, {x, y, 1, 1}), (Anteile{q[2], q[1], q[0]})) << x << ", " << y;
        }
}

TEST_P(Mittelwert, GeschnittenAnJedemRand) {
    // Black with a white frame one pixel wide around a 10 x 8 picture: what reaches beyond an edge is the
    // same as the part on the picture.
    Puffer p(10, 8);
    for (std::size_t y = 0; y < p.hoehe; ++y)
        for (std::size_t x = 0; x < p.breite; ++x)
            if (x == 0 || y == 0 || x == p.breite - 1 || y == p.hoehe - 1)
                p.pixel(x, y, {255, 255, 255});
    struct Fall {
        const char* name;
        Pixelrechteck ueber;
        Pixelrechteck auf;
    };
    const Fall faelle[] = {
        {"left", {-5, 2, 7, 2}, {0, 2, 2, 2}},
        {"top", {2, -3, 2, 5}, {2, 0, 2, 2}},
        {"right", {8, 2, 100, 2}, {8, 2, 2, 2}},
        {"bottom", {2, 6, 2, 9}, {2, 6, 2, 2}},
        {"all four", {-1000, -1000, 3000, 3000}, {0, 0, 10, 8}},
        {"far beyond",
         {std::numeric_limits<std::int64_t>::min() / 2, 1, std::numeric_limits<std::int64_t>::max(), 1},
         {0, 1, 10, 1}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(mitteln(p, f.ueber), mitteln(p, f.auf)) << f.name;
    // The left edge column: all white on the picture; with the black inner column beside it, half and half.
    EXPECT_EQ(mitteln(p, {-5, 2, 6, 3}), (Anteile{255, 255, 255}));
    EXPECT_EQ(mitteln(p, {-5, 2, 7, 3}), (Anteile{188, 188, 188}));
    EXPECT_EQ(mitteln(p, {-1000, -1000, 3000, 3000}), (Anteile{170, 170, 170}))
        << "32 white of 80: enc(0.4) = 169.62";
}

TEST_P(Mittelwert, RechteckAusserhalbGibtKeineFarbe) {
    Puffer p(10, 8, 3, 0, 200);
    const Pixelrechteck faelle[] = {
        {-4, 0, 4, 8},
        {10, 0, 5, 8},
        {0, -3, 10, 3},
        {0, 8, 10, 1},
        {3, 3, 0, 2},
        {3, 3, 2, 0},
        {3, 3, -2, 2},
        {3, 3, 2, -2},
        {-20, -20, 5, 5},
        {std::numeric_limits<std::int64_t>::max(), 0, std::numeric_limits<std::int64_t>::max(), 1},
    };
    for (const Pixelrechteck& r : faelle)
        EXPECT_EQ(mitteln(p, r), std::nullopt) << r.x << ", " << r.y << ", " << r.breite << " x " << r.hoehe;
    // Nothing to read: no memory, no rows, a depth that is none of the three.
    Mittelwertbild leer = p.bild();
    leer.speicher.bytes = nullptr;
    EXPECT_EQ(detail::mittelwert(GetParam(), leer, p.ganz()), std::nullopt);
    Mittelwertbild kurz = p.bild();
    kurz.speicher.laenge = p.zeilenBytes - 1; // not one whole row
    EXPECT_EQ(detail::mittelwert(GetParam(), kurz, p.ganz()), std::nullopt);
    Mittelwertbild tief = p.bild();
    tief.speicher.bitsProPixel = 16;
    EXPECT_EQ(detail::mittelwert(GetParam(), tief, p.ganz()), std::nullopt);
}

TEST_P(Mittelwert, FuellbytesUndViertesByteZaehlenNicht) {
    // Black pictures whose padding, fourth bytes and bytes beyond the rows are all white.
    struct Fall {
        std::size_t breite, jePixel, zeilenBytes;
    };
    for (const Fall& f :
         {Fall{5, 3, 16}, Fall{70, 3, 256}, Fall{21, 3, 64}, Fall{70, 4, 0}, Fall{3, 4, 64}}) {
        Puffer p(f.breite, 3, f.jePixel, f.zeilenBytes, 255);
        p.fuellen({0, 0, 0});
        p.bytes.resize(p.bytes.size() + p.zeilenBytes - 1, 255); // a row cut short after the last
        Mittelwertbild bild = p.bild();
        bild.speicher.hoehe = 4; // only whole rows inside the memory count
        EXPECT_EQ(detail::mittelwert(GetParam(), bild, {0, 0, 10000, 10000}), (Anteile{0, 0, 0}))
            << f.breite << " x " << f.jePixel << " in " << p.zeilenBytes;
        // A width larger than a row's bytes hold is held to what they hold.
        Mittelwertbild breit = bild;
        breit.breite = 100000;
        bild.breite = p.zeilenBytes / f.jePixel;
        EXPECT_EQ(detail::mittelwert(GetParam(), breit, {0, 0, 100000, 10}),
                  detail::mittelwert(GetParam(), bild, {0, 0, 100000, 10}));
    }
}

TEST_P(Mittelwert, IndiziertMitFarbtabelle) {
    Puffer p(9, 2, 1);
    p.farbtabelle = {0xFF000000, 0xFFFFFFFF, 0x000A1E32};
    // Row 0: indices 0 1 0 1 ...; row 1: 2 throughout, and 7 (not in the table: black) at its end.
    for (std::size_t x = 0; x < 9; ++x) {
        p.bytes[x] = static_cast<std::uint8_t>(x % 2);
        p.bytes[p.zeilenBytes + x] = x == 8 ? 7 : 2;
    }
    EXPECT_EQ(mitteln(p, {0, 0, 2, 1}), (Anteile{188, 188, 188}));
    EXPECT_EQ(mitteln(p, {0, 1, 8, 1}), (Anteile{10, 30, 50})) << "alpha is not looked at";
    EXPECT_EQ(mitteln(p, {7, 1, 2, 1}), (Anteile{5, 19, 34})) << "enc(dec(10) / 2) = 5.0, 18.96, 33.94";
    p.farbtabelle.clear();
    EXPECT_EQ(mitteln(p, p.ganz()), (Anteile{0, 0, 0})) << "no table: every index black";
}

TEST_P(Mittelwert, BeideWegeGleichFuerJedenAusschnitt) {
    // Sparse random pictures (most pixels black, a few bright), so that a lane counted twice or left out, or
    // a channel mixed up, moves the mean; every width around the 64-byte blocks, every start.
    std::mt19937 zufall(12345);
    for (std::size_t jePixel : {3, 4}) {
        Puffer p(90, 3, jePixel);
        for (std::uint8_t& b : p.bytes)
            b = zufall() % 5 == 0 ? static_cast<std::uint8_t>(zufall()) : 0;
        for (std::int64_t x = 0; x < 6; ++x)
            for (std::int64_t b = 1; b + x <= 90; ++b) {
                const Pixelrechteck r{x, 1, b, 2};
                std::uint64_t summe[3] = {0, 0, 0};
                for (std::int64_t y = r.y; y < r.y + r.hoehe; ++y)
                    for (std::int64_t i = r.x; i < r.x + r.breite; ++i)
                        for (std::size_t c = 0; c < 3; ++c)
                            summe[c] += linearesLicht(
                                p.bytes[static_cast<std::size_t>(y) * p.zeilenBytes + i * jePixel + c]);
                const double n = static_cast<double>(r.breite * r.hoehe) * 65535.0;
                const Anteile erwartet{komponenteAusLicht(summe[2] / n), komponenteAusLicht(summe[1] / n),
                                       komponenteAusLicht(summe[0] / n)};
                ASSERT_EQ(mitteln(p, r), erwartet) << x << " + " << b << ", " << jePixel << " bytes a pixel";
            }
    }
}

TEST_P(Mittelwert, GrosserPufferLaeuftNichtUeber) {
    // 6000 x 4000: 24 million pixels of 65535 each overflow 32 bits 375 times.
    Puffer p(6000, 4000);
    for (std::size_t y = 0; y < p.hoehe; y += 2)
        std::fill_n(p.bytes.begin() + static_cast<std::ptrdiff_t>(y * p.zeilenBytes), 3 * p.breite, 0xFF);
    EXPECT_EQ(mitteln(p, p.ganz()), (Anteile{188, 188, 188}));
    std::fill(p.bytes.begin(), p.bytes.end(), 0xFF);
    EXPECT_EQ(mitteln(p, p.ganz()), (Anteile{255, 255, 255}));
}

INSTANTIATE_TEST_SUITE_P(BeideWege, Mittelwert, testing::Values(Mittelweg::Bytes, Mittelweg::Vektor),
                         [](const testing::TestParamInfo<Mittelweg>& info) {
                             return info.param == Mittelweg::Bytes ? "Bytes" : "Vektor";
                         });

} // namespace
} // namespace tintora
