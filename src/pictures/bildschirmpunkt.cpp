/*
 * Turns pointer positions into screen pixels and places the loupe, working only on plain values. A
 * screen is found by its logical or its native area. A position is then mapped to a physical pixel
 * through that screen's ratio, floored with a small allowance and held inside the picture. Arrow
 * steps, zoom changes, the loupe's square and its place are all clamped, so the results stay
 * within the picture, the screen or the zoom limits.
 */
#include "pictures/bildschirmpunkt.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tintora {

namespace {

// A logical position times the ratio lands on a whole physical pixel up to the rounding of the division
// that made it; so much is forgiven before the next pixel.
constexpr double Rundung = 1e-4;

int aufPixel(double logisch, double verhaeltnis, int anzahl) {
    // 67.33333 times 1.5 can come out just under 101; adding 1e-4 keeps the floor at pixel 101
    // instead of 100.
    const double physisch = std::floor(logisch * verhaeltnis + Rundung);
    if (!(physisch >= 0)) // also NaN
        return 0;
    // A position at or past the far edge becomes the last pixel; a picture with no pixels still
    // gives 0.
    if (physisch >= anzahl)
        return std::max(anzahl - 1, 0);
    return static_cast<int>(physisch);
}

} // namespace

double Bildschirmlage::verhaeltnisX() const {
    // A screen without logical width counts as ratio 1, so nothing is divided by zero.
    return logisch.breite > 0 ? physBreite / logisch.breite : 1.0;
}

double Bildschirmlage::verhaeltnisY() const {
    return logisch.hoehe > 0 ? physHoehe / logisch.hoehe : 1.0;
}

std::optional<int> bildschirmBei(const std::vector<Bildschirmlage>& schirme, double x, double y) {
    for (std::size_t i = 0; i < schirme.size(); ++i) {
        const Flaeche& f = schirme[i].logisch;
        if (x >= f.x && x < f.x + f.breite && y >= f.y && y < f.y + f.hoehe)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

Pixelpunkt physischerPunkt(const Bildschirmlage& schirm, double x, double y) {
    return {aufPixel(x - schirm.logisch.x, schirm.verhaeltnisX(), schirm.physBreite),
            aufPixel(y - schirm.logisch.y, schirm.verhaeltnisY(), schirm.physHoehe)};
}

std::optional<int> bildschirmBeiNativ(const std::vector<Bildschirmlage>& schirme, int x, int y) {
    for (std::size_t i = 0; i < schirme.size(); ++i) {
        const Bildschirmlage& s = schirme[i];
        // Differences are taken in long long so a coordinate near the int limits cannot overflow
        // before the test.
        const long long dx = static_cast<long long>(x) - s.nativX;
        const long long dy = static_cast<long long>(y) - s.nativY;
        if (dx >= 0 && dx < s.physBreite && dy >= 0 && dy < s.physHoehe)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

Pixelpunkt nativerPunkt(const Bildschirmlage& schirm, int x, int y) {
    // The offset is clamped to int and then stepped from pixel 0,0, so schritt holds it inside the
    // picture.
    return schritt(
        schirm, {0, 0},
        static_cast<int>(std::clamp<long long>(static_cast<long long>(x) - schirm.nativX, INT_MIN, INT_MAX)),
        static_cast<int>(std::clamp<long long>(static_cast<long long>(y) - schirm.nativY, INT_MIN, INT_MAX)));
}

Logpunkt pixelmitte(const Bildschirmlage& schirm, Pixelpunkt p) {
    return {(p.x + 0.5) / schirm.verhaeltnisX(), (p.y + 0.5) / schirm.verhaeltnisY()};
}

Pixelpunkt schritt(const Bildschirmlage& schirm, Pixelpunkt p, int dx, int dy) {
    const auto halten = [](long long wert, int anzahl) {
        return static_cast<int>(std::clamp<long long>(wert, 0, std::max(anzahl - 1, 0)));
    };
    return {halten(static_cast<long long>(p.x) + dx, schirm.physBreite),
            halten(static_cast<long long>(p.y) + dy, schirm.physHoehe)};
}

int vergroesserungNach(int vergroesserung, int rasten) {
    // Each notch moves the enlargement by 2: 10 with 3 notches up gives 16, 10 with 5 notches down
    // gives 0 and is held at 2.
    const long long neu = static_cast<long long>(vergroesserung) + 2LL * rasten;
    return static_cast<int>(std::clamp<long long>(neu, KleinsteVergroesserung, GroessteVergroesserung));
}

int lupenRadius(int vergroesserung, int lupenGroesse) {
    const int v = std::max(vergroesserung, 1);
    // Enlargement 10 with size 150 gives 15 pixels, radius (15 - 1) / 2 = 7 and a square of 15;
    // the radius never falls below 1.
    return std::max((lupenGroesse / v - 1) / 2, 1);
}

Pixelflaeche lupenQuelle(Pixelpunkt mitte, int radius) {
    return {mitte.x - radius, mitte.y - radius, 2 * radius + 1, 2 * radius + 1};
}

Flaeche lupenPlatz(Logpunkt zeiger, double breite, double hoehe, double abstand,
                   const Bildschirmlage& schirm) {
    const double w = schirm.logisch.breite;
    const double h = schirm.logisch.hoehe;
    double x = zeiger.x + abstand;
    if (x + breite > w)
        x = zeiger.x - abstand - breite;
    double y = zeiger.y + abstand;
    if (y + hoehe > h)
        y = zeiger.y - abstand - hoehe;
    x = std::clamp(x, 0.0, std::max(w - breite, 0.0));
    // The max with 0 keeps the upper bound from falling below the lower one, so a loupe larger
    // than the screen is placed at 0.
    y = std::clamp(y, 0.0, std::max(h - hoehe, 0.0));
    return {x, y, breite, hoehe};
}

} // namespace tintora
