#include "window/farbgitter.h"

#include "colour/zahlen.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace tintora {

namespace {

// The whole part of the square root of n, exact for every 64-bit n.
std::uint64_t ganzeWurzel(std::uint64_t n) {
    auto k = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
    // The double root may be one off either way; k*k <= n is tested as k <= n / k, which cannot overflow.
    while (k > 0 && k > n / k)
        --k;
    while (k + 1 <= n / (k + 1))
        ++k;
    return k;
}

float feldmass(float flaeche, std::uint64_t anzahl) {
    if (!std::isfinite(flaeche) || flaeche <= 0)
        return 0;
    return static_cast<float>(rundeHalbGerade(static_cast<double>(flaeche) / static_cast<double>(anzahl)));
}

} // namespace

Farbgitter farbgitter(std::size_t f, float breite, float hoehe) {
    const auto n = static_cast<std::uint64_t>(f);
    if (n == 0)
        return {};
    // sqrt(n) is never exactly halfway between two whole numbers, so rounding it to the nearest is: the
    // whole root, plus one when n lies above k*k + k (that is, sqrt(n) > k + 1/2).
    std::uint64_t k = ganzeWurzel(n);
    const std::uint64_t rest = n - k * k;
    if (rest > k)
        ++k;
    constexpr auto intGrenze = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (k > intGrenze)
        return {};
    const std::uint64_t zeilen = k * k < n ? k + 1 : k;
    if (zeilen > intGrenze)
        return {};
    Farbgitter g;
    g.spalten = static_cast<int>(k);
    g.zeilen = static_cast<int>(zeilen);
    g.breite = feldmass(breite, k);
    g.hoehe = feldmass(hoehe, zeilen);
    return g;
}

} // namespace tintora
