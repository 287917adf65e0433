#include "colour/farbsehen.h"

#include "colour/kontrast.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tintora {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Rows give linear red, green and blue of the view from linear red, green and blue of the colour.
constexpr Matrix Protanopie{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix Deuteranopie{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix Tritanopie{
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
// Every component becomes the relative luminance (WCAG weights).
constexpr Matrix Graustufen{{{0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}}};

const Matrix* matrixVon(Sehweise weise) {
    switch (weise) {
    case Sehweise::Protanopie:
        return &Protanopie;
    case Sehweise::Deuteranopie:
        return &Deuteranopie;
    case Sehweise::Tritanopie:
        return &Tritanopie;
    case Sehweise::Graustufen:
        return &Graustufen;
    case Sehweise::Normal:
        break;
    }
    return nullptr;
}

// One sRGB component 0..255 as linear light 0..1 (the standard curve, threshold 0.04045).
double dekodiert(int anteil) {
    const double c = anteil / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Linear light, held to 0..1, as an sRGB component 0..255, rounded half up.
int kodiert(double v) {
    v = std::clamp(v, 0.0, 1.0);
    const double e = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
    return static_cast<int>(std::floor(e * 255.0 + 0.5));
}

int gehalten(int anteil) {
    return std::clamp(anteil, 0, 255);
}

// The lookups of the fast way. Decoding is a table of the 256 components. Encoding finds the component from
// the thresholds of kodiert itself: schwelle[k] is the smallest double that kodiert makes k or more, found by
// bisection, so the table cannot round differently from the direct computation. An index on the linear value
// gives the component at the start of its bucket; the buckets are narrower than the gaps between thresholds,
// so one comparison, which rarely holds, finishes.
struct Tabellen {
    static constexpr int Faecher = 65536;
    std::array<double, 256> linear{};
    std::array<double, 257> schwelle{};            // schwelle[0] = 0, schwelle[256] = above every value
    std::array<std::uint8_t, Faecher + 1> start{}; // kodiert at the start of bucket i (i / Faecher)

    Tabellen() {
        for (int i = 0; i < 256; ++i)
            linear[static_cast<std::size_t>(i)] = dekodiert(i);
        schwelle[0] = 0.0;
        for (int k = 1; k < 256; ++k) {
            double unten = 0.0; // kodiert(unten) < k
            double oben = 1.0;  // kodiert(oben) >= k
            while (std::nextafter(unten, 2.0) < oben) {
                const double mitte = unten + (oben - unten) / 2;
                if (mitte <= unten || mitte >= oben)
                    break;
                (kodiert(mitte) >= k ? oben : unten) = mitte;
            }
            schwelle[static_cast<std::size_t>(k)] = oben;
        }
        schwelle[256] = 2.0;
        for (int i = 0; i <= Faecher; ++i)
            start[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(kodiert(double(i) / Faecher));
    }

    int kodiere(double v) const {
        v = std::clamp(v, 0.0, 1.0);
        int k = start[static_cast<std::size_t>(v * Faecher)];
        while (v >= schwelle[static_cast<std::size_t>(k) + 1])
            ++k;
        return k;
    }
};

const Tabellen& tabellen() {
    static const Tabellen t;
    return t;
}

} // namespace

std::string_view sehweiseName(Sehweise weise) {
    switch (weise) {
    case Sehweise::Normal:
        return "Normal";
    case Sehweise::Protanopie:
        return "Protanopie";
    case Sehweise::Deuteranopie:
        return "Deuteranopie";
    case Sehweise::Tritanopie:
        return "Tritanopie";
    case Sehweise::Graustufen:
        return "Graustufen";
    }
    return "Normal";
}

Sehweise sehweiseAusText(std::string_view text) {
    for (Sehweise w : AlleSehweisen)
        if (text == sehweiseName(w))
            return w;
    return Sehweise::Normal;
}

Anteile simuliert(Anteile farbe, Sehweise weise) {
    const Matrix* m = matrixVon(weise);
    if (!m)
        return {gehalten(farbe.rot), gehalten(farbe.gruen), gehalten(farbe.blau)};
    const Tabellen& t = tabellen();
    const double r = t.linear[static_cast<std::size_t>(gehalten(farbe.rot))];
    const double g = t.linear[static_cast<std::size_t>(gehalten(farbe.gruen))];
    const double b = t.linear[static_cast<std::size_t>(gehalten(farbe.blau))];
    const auto zeile = [&](const std::array<double, 3>& z) {
        return t.kodiere(z[0] * r + z[1] * g + z[2] * b);
    };
    return {zeile((*m)[0]), zeile((*m)[1]), zeile((*m)[2])};
}

Anteile simuliertGenau(Anteile farbe, Sehweise weise) {
    const Anteile a{gehalten(farbe.rot), gehalten(farbe.gruen), gehalten(farbe.blau)};
    if (weise == Sehweise::Graustufen) {
        const int grau = kodiert(relativeLuminanz(a));
        return {grau, grau, grau};
    }
    const Matrix* m = matrixVon(weise);
    if (!m)
        return a;
    const double r = dekodiert(a.rot);
    const double g = dekodiert(a.gruen);
    const double b = dekodiert(a.blau);
    const auto zeile = [&](const std::array<double, 3>& z) {
        return kodiert(z[0] * r + z[1] * g + z[2] * b);
    };
    return {zeile((*m)[0]), zeile((*m)[1]), zeile((*m)[2])};
}

} // namespace tintora
