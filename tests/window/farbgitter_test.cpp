// The square grid of the colour fields: columns, rows and field size for a count of fields and an area.
#include "window/farbgitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace tintora {
namespace {

struct Fall {
    std::size_t felder;
    float breite, hoehe;
    Farbgitter erwartet;
};

TEST(Farbgitter, SpaltenZeilenUndFeldgroesse) {
    const Fall faelle[] = {
        {5, 3000, 3000, {2, 3, 1500, 1000}},
        {7, 4380, 3930, {3, 3, 1460, 1310}},
        {12, 4380, 3930, {3, 4, 1460, 982}}, // 982.5 goes to the even neighbour
        {13, 4380, 3930, {4, 4, 1095, 982}},
        {1, 4380, 3930, {1, 1, 4380, 3930}},
        {2, 4380, 3930, {1, 2, 4380, 1965}},
        {3, 4380, 3930, {2, 2, 2190, 1965}},
        {512, 4380, 3930, {23, 23, 190, 171}},
        {1000000, 4380, 3930, {1000, 1000, 4, 4}},
        {7, 4501.5f, 4504.5f, {3, 3, 1500, 1502}}, // 1500.5 and 1501.5, half to even
        {0, 4380, 3930, {}},
        // No area: the grid keeps its shape, the fields have no size.
        {5, 0, 0, {2, 3, 0, 0}},
        {5, -300, -1, {2, 3, 0, 0}},
        {5, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), {2, 3, 0, 0}},
        {1000000, 1, 1, {1000, 1000, 0, 0}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(::testing::Message() << fall.felder << " in " << fall.breite << " x " << fall.hoehe);
        EXPECT_EQ(farbgitter(fall.felder, fall.breite, fall.hoehe), fall.erwartet);
    }
}

// For every count: k is sqrt(f) to the nearest whole number, every field has a place and the last row is not
// empty.
TEST(Farbgitter, JedeAnzahlPasstGenauInsGitter) {
    for (std::size_t f = 1; f <= 20000; ++f) {
        const Farbgitter g = farbgitter(f, 4380, 3930);
        const auto k = static_cast<std::size_t>(g.spalten);
        const auto zeilen = static_cast<std::size_t>(g.zeilen);
        ASSERT_LE(std::fabs(static_cast<double>(k) - std::sqrt(static_cast<double>(f))), 0.5) << f;
        ASSERT_GE(k * zeilen, f) << f;
        ASSERT_LT(k * (zeilen - 1), f) << f;
        ASSERT_TRUE(zeilen == k || zeilen == k + 1) << f;
    }
}

TEST(Farbgitter, RiesigeAnzahlenOhneUeberlauf) {
    constexpr std::uint64_t m = std::numeric_limits<int>::max();
    // m*m fields make m columns and m rows, the largest grid that fits. m*m - 1 is the same in a double,
    // whose root alone would be one too large.
    EXPECT_EQ(farbgitter(m * m, 4380, 3930), (Farbgitter{static_cast<int>(m), static_cast<int>(m), 0, 0}));
    EXPECT_EQ(farbgitter(m * m - 1, 4380, 3930),
              (Farbgitter{static_cast<int>(m), static_cast<int>(m), 0, 0}));
    // One more needs a row more than an int holds; beyond, the columns do not fit either.
    EXPECT_EQ(farbgitter(m * m + 1, 4380, 3930), Farbgitter{});
    EXPECT_EQ(farbgitter(m * m + m, 4380, 3930), Farbgitter{});
    EXPECT_EQ(farbgitter(std::numeric_limits<std::size_t>::max(), 4380, 3930), Farbgitter{});
    EXPECT_EQ(farbgitter(std::numeric_limits<std::size_t>::max() - 1, 1e30f, 1e30f), Farbgitter{});
}

} // namespace
} // namespace tintora
