// The screen loupe's arithmetic: physical pixels under logical pointer positions at every scale, the arrow
// steps, the enlarged square and the loupe's place beside the pointer.
#include "pictures/bildschirmpunkt.h"

#include <gtest/gtest.h>
#include <limits>
#include <set>

namespace tintora {
namespace {

Bildschirmlage schirm(double x, double y, int physBreite, int physHoehe, double verhaeltnis) {
    return {{x, y, physBreite / verhaeltnis, physHoehe / verhaeltnis}, physBreite, physHoehe};
}

class JederMassstab : public ::testing::TestWithParam<double> {};

// The window system reports the pointer at physical pixel n as logical n / ratio (plus the screen's logical
// origin); each such position must name pixel n again, on the first screen and on one to its right.
TEST_P(JederMassstab, JedesPhysischePixelIstErreichbar) {
    const double v = GetParam();
    const int breite = 1920;
    const int hoehe = 37;
    const Bildschirmlage links = schirm(0, 0, breite, hoehe, v);
    const Bildschirmlage rechts = schirm(breite / v, 0, breite, hoehe, v);
    for (const Bildschirmlage* s : {&links, &rechts}) {
        for (int n = 0; n < breite; ++n) {
            const Pixelpunkt p = physischerPunkt(*s, s->logisch.x + n / v, s->logisch.y + (n % hoehe) / v);
            ASSERT_EQ(p, (Pixelpunkt{n, n % hoehe})) << "Verhältnis " << v << ", Pixel " << n;
        }
    }
}

TEST_P(JederMassstab, PixelmitteFuehrtZumSelbenPixel) {
    const double v = GetParam();
    const Bildschirmlage s = schirm(0, 0, 301, 7, v);
    for (int x = 0; x < s.physBreite; ++x) {
        const Logpunkt m = pixelmitte(s, {x, x % 7});
        ASSERT_EQ(physischerPunkt(s, m.x, m.y), (Pixelpunkt{x, x % 7})) << v << " " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Bildschirmpunkt, JederMassstab,
                         ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0));

TEST(Bildschirmpunkt, PositionenNebenDemSchirmBleibenAmRand) {
    const Bildschirmlage s = schirm(100, 50, 200, 100, 2.0); // logical 100..200 x 50..100
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double x, y;
        Pixelpunkt erwartet;
    } faelle[] = {
        {99.0, 49.0, {0, 0}}, {250.0, 150.0, {199, 99}}, {199.99, 99.99, {199, 99}}, {100.0, 50.0, {0, 0}},
        {nan, nan, {0, 0}},   {1e300, -1e300, {199, 0}}, {150.25, 75.5, {100, 51}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(physischerPunkt(s, f.x, f.y), f.erwartet) << f.x << "," << f.y;
}

TEST(Bildschirmpunkt, DerSchirmUnterDemZeiger) {
    // Two screens side by side, the right one at 200 % and lower down.
    const std::vector<Bildschirmlage> schirme = {schirm(0, 0, 1920, 1080, 1.0),
                                                 schirm(1920, 100, 3840, 2160, 2.0)};
    EXPECT_EQ(bildschirmBei(schirme, 0, 0), 0);
    EXPECT_EQ(bildschirmBei(schirme, 1919.5, 1079.9), 0);
    EXPECT_EQ(bildschirmBei(schirme, 1920, 100), 1);
    EXPECT_EQ(bildschirmBei(schirme, 3839.9, 1179.9), 1);
    EXPECT_EQ(bildschirmBei(schirme, 1920, 99.9), std::nullopt); // beside the right screen's top
    EXPECT_EQ(bildschirmBei(schirme, 3840, 500), std::nullopt);
    EXPECT_EQ(bildschirmBei(schirme, -1, 0), std::nullopt);
    EXPECT_EQ(bildschirmBei({}, 0, 0), std::nullopt);
    // On the right screen every physical pixel keeps its own place.
    EXPECT_EQ(physischerPunkt(schirme[1], 1920.5, 100.5), (Pixelpunkt{1, 1}));
}

// The X server's pointer position is physical already: with the screens' native places every pixel of
// either screen is named, whatever the scale.
TEST(Bildschirmpunkt, NativePositionen) {
    std::vector<Bildschirmlage> schirme = {schirm(0, 0, 1920, 1080, 1.0), schirm(1920, 0, 3840, 2160, 2.0)};
    schirme[1].nativX = 1920;
    EXPECT_EQ(bildschirmBeiNativ(schirme, 0, 0), 0);
    EXPECT_EQ(bildschirmBeiNativ(schirme, 1919, 1079), 0);
    EXPECT_EQ(bildschirmBeiNativ(schirme, 1920, 1080), 1);
    EXPECT_EQ(bildschirmBeiNativ(schirme, 5759, 2159), 1);
    EXPECT_EQ(bildschirmBeiNativ(schirme, 5760, 0), std::nullopt);
    EXPECT_EQ(bildschirmBeiNativ(schirme, -1, 0), std::nullopt);
    EXPECT_EQ(nativerPunkt(schirme[1], 1921, 3), (Pixelpunkt{1, 3}));
    EXPECT_EQ(nativerPunkt(schirme[1], 1000, 9999), (Pixelpunkt{0, 2159}));
    EXPECT_EQ(nativerPunkt(schirme[1], std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
              (Pixelpunkt{0, 2159}));
}

TEST(Bildschirmpunkt, PfeilschritteBleibenImBild) {
    const Bildschirmlage s = schirm(0, 0, 100, 50, 1.5);
    const struct {
        Pixelpunkt von;
        int dx, dy;
        Pixelpunkt nach;
    } faelle[] = {
        {{10, 10}, 1, 0, {11, 10}},
        {{10, 10}, -10, 0, {0, 10}},
        {{5, 10}, -10, 0, {0, 10}},
        {{99, 49}, 1, 1, {99, 49}},
        {{95, 45}, 10, 10, {99, 49}},
        {{0, 0}, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), {0, 49}},
        {{99, 0}, std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), {99, 0}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(schritt(s, f.von, f.dx, f.dy), f.nach)
            << f.von.x << "," << f.von.y << " " << f.dx << "," << f.dy;
}

TEST(Bildschirmpunkt, VergroesserungMitDemRad) {
    EXPECT_EQ(vergroesserungNach(StandardVergroesserung, 1), StandardVergroesserung + 2);
    EXPECT_EQ(vergroesserungNach(StandardVergroesserung, -1), StandardVergroesserung - 2);
    EXPECT_EQ(vergroesserungNach(KleinsteVergroesserung, -1), KleinsteVergroesserung);
    EXPECT_EQ(vergroesserungNach(GroessteVergroesserung, 3), GroessteVergroesserung);
    EXPECT_EQ(vergroesserungNach(10, std::numeric_limits<int>::max()), GroessteVergroesserung);
    EXPECT_EQ(vergroesserungNach(10, std::numeric_limits<int>::min()), KleinsteVergroesserung);
}

TEST(Bildschirmpunkt, LupeZeigtEinQuadratMitDerMitte) {
    // The loupe keeps about its size: fewer, larger pixels when enlarged; always an odd square.
    std::set<int> radien;
    for (int v = KleinsteVergroesserung; v <= GroessteVergroesserung; v += 2) {
        const int r = lupenRadius(v, 165);
        EXPECT_GE(r, 1);
        EXPECT_LE((2 * r + 1) * v, 165) << v;
        radien.insert(r);
    }
    EXPECT_EQ(lupenRadius(10, 165), 7);
    EXPECT_EQ(lupenRadius(32, 10), 1);
    EXPECT_GT(radien.size(), 5U);
    EXPECT_EQ(lupenQuelle({0, 5}, 7), (Pixelflaeche{-7, -2, 15, 15}));
}

TEST(Bildschirmpunkt, LupeNebenDemZeigerUndImSchirm) {
    const Bildschirmlage s = schirm(0, 0, 1000, 500, 1.0);
    const struct {
        Logpunkt zeiger;
        double groesse;
        Flaeche erwartet;
    } faelle[] = {
        {{100, 100}, 150, {120, 120, 150, 150}}, // below and right
        {{900, 100}, 150, {730, 120, 150, 150}}, // right edge: to the left of the pointer
        {{100, 450}, 150, {120, 280, 150, 150}}, // bottom edge: above
        {{990, 490}, 150, {820, 320, 150, 150}}, // corner
        {{10, 10}, 600, {30, 0, 600, 600}},      // taller than the screen: held at its top
        {{500, 10}, 600, {0, 0, 600, 600}},      // fits on neither side: held inside
    };
    for (const auto& f : faelle)
        EXPECT_EQ(lupenPlatz(f.zeiger, f.groesse, f.groesse, 20, s), f.erwartet)
            << f.zeiger.x << "," << f.zeiger.y;
}

} // namespace
} // namespace tintora
