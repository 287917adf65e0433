#include "colour/farbmodelle.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

namespace tintora {

namespace {

using Vektor = std::array<double, 3>;
using Matrix = std::array<Vektor, 3>;

constexpr double Pi = 3.14159265358979323846;

Vektor mal(const Matrix& m, const Vektor& v) {
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// sRGB's transfer curve, extended to negative values by symmetry.
double linear(double c) {
    const double betrag = std::fabs(c);
    const double l = betrag <= 0.04045 ? betrag / 12.92 : std::pow((betrag + 0.055) / 1.055, 2.4);
    return std::copysign(l, c);
}

double gamma(double c) {
    const double betrag = std::fabs(c);
    const double g = betrag <= 0.0031308 ? 12.92 * betrag : 1.055 * std::pow(betrag, 1 / 2.4) - 0.055;
    return std::copysign(g, c);
}

// The decoded values of the 256 component steps.
const std::array<double, 256>& linearTabelle() {
    static const std::array<double, 256> tabelle = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[static_cast<std::size_t>(i)] = linear(i / 255.0);
        return t;
    }();
    return tabelle;
}

Vektor linearAus(Anteile a) {
    const auto& t = linearTabelle();
    const auto stufe = [&](int c) {
        return t[static_cast<std::size_t>(std::clamp(c, 0, 255))];
    };
    return {stufe(a.rot), stufe(a.gruen), stufe(a.blau)};
}

SrgbAnteile srgbAusLinear(const Vektor& l) {
    return {gamma(l[0]), gamma(l[1]), gamma(l[2])};
}

// One component from a fraction: clipped to 0..1, scaled to 0..255, halves up; NaN gives 0.
int stufe(double c) {
    if (!(c > 0))
        return 0;
    if (c >= 1)
        return 255;
    return static_cast<int>(std::floor(c * 255 + 0.5));
}

// Where the 8-bit steps meet in linear light: step k holds the values from grenze[k] up to grenze[k + 1].
const std::array<double, 257>& stufengrenzen() {
    static const std::array<double, 257> grenzen = [] {
        std::array<double, 257> g{};
        g[0] = -std::numeric_limits<double>::infinity();
        g[256] = std::numeric_limits<double>::infinity();
        for (std::size_t k = 1; k < 256; ++k)
            g[k] = linear((static_cast<double>(k) - 0.5) / 255);
        return g;
    }();
    return grenzen;
}

// Whether a colour in linear light gives the components `ziel`, exactly as anteileAus(srgbAusLinear(l))
// would, but without the transfer curve's powers where a value is clearly inside its step: the curve is used
// only near a step's edge, where the two computations could round differently.
bool ergibt(const Vektor& l, Anteile ziel) {
    constexpr double Rand = 1e-12;
    const auto& grenzen = stufengrenzen();
    const int ziele[] = {ziel.rot, ziel.gruen, ziel.blau};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(ziele[i]);
        const double unten = grenzen[k];
        const double oben = grenzen[k + 1];
        if (l[i] > unten + Rand && l[i] < oben - Rand)
            continue;
        if (l[i] < unten - Rand || l[i] > oben + Rand)
            return false;
        if (stufe(gamma(l[i])) != ziele[i]) // near an edge, or NaN
            return false;
    }
    return true;
}

// Linear sRGB to XYZ (D65) and back, the exact rational forms of the sRGB primaries.
constexpr Matrix LinearZuXyz{{
    {506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
    {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
    {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270},
}};
constexpr Matrix XyzZuLinear{{
    {12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
    {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
    {705.0 / 12673, -2585.0 / 12673, 705.0 / 667},
}};

// Bradford chromatic adaptation between the D65 and D50 whites.
constexpr Matrix D65ZuD50{{
    {1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
    {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
    {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371},
}};
constexpr Matrix D50ZuD65{{
    {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124},
}};

// The D50 white from its chromaticity 0.3457, 0.3585.
constexpr Vektor D50Weiss{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

constexpr double LabEpsilon = 216.0 / 24389;
constexpr double LabKappa = 24389.0 / 27;

// OKLab: linear sRGB to cone responses (M1), their cube roots to L, a, b (M2), and the inverses.
constexpr Matrix OkM1{{
    {0.4122214708, 0.5363325363, 0.0514459929},
    {0.2119034982, 0.6806995451, 0.1073969566},
    {0.0883024619, 0.2817188376, 0.6299787005},
}};
constexpr Matrix OkM2{{
    {0.2104542553, 0.7936177850, -0.0040720468},
    {1.9779984951, -2.4285922050, 0.4505937099},
    {0.0259040371, 0.7827717662, -0.8086757660},
}};
constexpr Matrix OkM2Invers{{
    {1.0, 0.3963377774, 0.2158037573},
    {1.0, -0.1055613458, -0.0638541728},
    {1.0, -0.0894841775, -1.2914855480},
}};
constexpr Matrix OkM1Invers{{
    {4.0767416621, -3.3077115913, 0.2309699292},
    {-1.2684380046, 2.6097574011, -0.3413193965},
    {-0.0041960863, -0.7034186147, 1.7076147010},
}};

Vektor linearAus(const OkLab& f) {
    Vektor lms = mal(OkM2Invers, {f.l, f.a, f.b});
    for (double& x : lms)
        x = x * x * x;
    return mal(OkM1Invers, lms);
}

// A hue from Cartesian a, b; none at or under the chroma `unbunt`.
Farbton tonAus(double a, double b, double chroma, double unbunt) {
    if (!(chroma > unbunt))
        return {};
    double grad = std::atan2(b, a) * 180 / Pi;
    if (grad < 0)
        grad += 360;
    if (grad >= 360)
        grad -= 360;
    return {grad, false};
}

double bogen(const Farbton& h) {
    return h.keiner ? 0.0 : h.grad * Pi / 180;
}

OkLab cartesisch(const OkLch& f) {
    const double h = bogen(f.h);
    return {f.l, f.c * std::cos(h), f.c * std::sin(h)};
}

// A hue of none counts as 0; any other is brought into 0..360.
double grad360(const Farbton& h) {
    if (h.keiner || !std::isfinite(h.grad))
        return 0;
    const double g = std::fmod(h.grad, 360.0);
    return g < 0 ? g + 360 : g;
}

// The hue of the sRGB hexcone, none for greys.
Farbton hexkegelTon(double r, double g, double b, double max, double d) {
    if (d == 0)
        return {};
    double h = 0;
    if (max == r)
        h = (g - b) / d + (g < b ? 6 : 0);
    else if (max == g)
        h = (b - r) / d + 2;
    else
        h = (r - g) / d + 4;
    double grad = h * 60;
    if (grad >= 360)
        grad -= 360;
    return {grad, false};
}

// ---- writing numbers ------------------------------------------------------------------------------------

constexpr int HoechsteStellen = 15;
constexpr double Zehnerpotenzen[HoechsteStellen + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
// The longest number written: a double's 309 integer digits and a sign.
constexpr std::size_t ZahlHoechstens = 320;

struct Geschrieben {
    char* ende;
    double wert; // as a reader reads the text back
};

// zahlKurz into a buffer of at least ZahlHoechstens characters.
Geschrieben kurzSchreiben(char* p, double wert, int stellen) {
    stellen = std::clamp(stellen, 0, HoechsteStellen);
    if (!std::isfinite(wert))
        return {std::to_chars(p, p + ZahlHoechstens, wert).ptr, wert};
    const double skala = Zehnerpotenzen[stellen];
    const double skaliert = std::round(wert * skala); // halves away from zero
    if (std::fabs(skaliert) >= 9e18) {
        // Too large for the whole-number way; such numbers have no decimals worth writing.
        char* ende = std::to_chars(p, p + ZahlHoechstens, wert, std::chars_format::fixed, 0).ptr;
        return {ende, std::round(wert)};
    }
    const auto ganz = static_cast<long long>(skaliert);
    if (ganz == 0) {
        *p = '0';
        return {p + 1, 0.0};
    }
    const unsigned long long betrag =
        ganz < 0 ? 0ULL - static_cast<unsigned long long>(ganz) : static_cast<unsigned long long>(ganz);
    char ziffern[24];
    const auto n =
        static_cast<std::size_t>(std::to_chars(ziffern, ziffern + sizeof ziffern, betrag).ptr - ziffern);
    const auto nachkomma = static_cast<std::size_t>(stellen);
    if (ganz < 0)
        *p++ = '-';
    if (n > nachkomma) {
        std::memcpy(p, ziffern, n - nachkomma);
        p += n - nachkomma;
    } else {
        *p++ = '0';
    }
    // The decimals: zeros up to the digits of `ziffern` that fall behind the point, trailing zeros dropped.
    const std::size_t hinten = std::min(n, nachkomma);
    std::size_t nullen = 0;
    while (nullen < hinten && ziffern[n - 1 - nullen] == '0')
        ++nullen;
    if (nullen < hinten) {
        *p++ = '.';
        for (std::size_t i = hinten; i < nachkomma; ++i)
            *p++ = '0';
        std::memcpy(p, ziffern + n - hinten, hinten - nullen);
        p += hinten - nullen;
    }
    // The text is exactly ganz / 10^stellen; dividing the exact whole number by the exact power of ten rounds
    // once, to the same double a correct decimal reader gives.
    return {p, skaliert / skala};
}

// A CSS notation built in one buffer: "name(" and the numbers separated by blanks, then ")". Each number
// written gives back its value as the CSS reader reads it.
class Notation {
public:
    explicit Notation(std::string_view funktion) {
        std::memcpy(p_, funktion.data(), funktion.size());
        p_ += funktion.size();
        *p_++ = '(';
    }

    double zahl(double wert, int stellen) {
        trennen();
        const Geschrieben g = kurzSchreiben(p_, wert, stellen);
        p_ = g.ende;
        return g.wert;
    }

    double prozent(double anteil) {
        const double gelesen = zahl(anteil * 100, 2);
        *p_++ = '%';
        return gelesen;
    }

    // A hue that rounds to a full turn is written 0.
    Farbton ton(const Farbton& h, int stellen) {
        trennen();
        if (h.keiner) {
            std::memcpy(p_, "none", 4);
            p_ += 4;
            return {};
        }
        const Geschrieben g = kurzSchreiben(p_, h.grad, stellen);
        if (g.wert == 360) {
            *p_++ = '0';
            return {0, false};
        }
        p_ = g.ende;
        return {g.wert, false};
    }

    std::string fertig() {
        *p_++ = ')';
        return std::string(puffer_, p_);
    }

private:
    void trennen() {
        if (p_[-1] != '(')
            *p_++ = ' ';
    }

    char puffer_[3 * (ZahlHoechstens + 2) + 16];
    char* p_ = puffer_;
};

// OKLab's lightness changes so little from one 8-bit step to the next in some corners of the cube (a dark red
// beside a bright green) that four decimals can name the neighbouring colour; there the OKLab notations take
// more decimals, up to this many more, until the text reads back as the colour it was written for.
constexpr int MehrStellenHoechstens = 4;

Anteile imWuerfel(Anteile a) {
    return {std::clamp(a.rot, 0, 255), std::clamp(a.gruen, 0, 255), std::clamp(a.blau, 0, 255)};
}

} // namespace

SrgbAnteile srgbAus(Anteile a) {
    return {std::clamp(a.rot, 0, 255) / 255.0, std::clamp(a.gruen, 0, 255) / 255.0,
            std::clamp(a.blau, 0, 255) / 255.0};
}

Anteile anteileAus(SrgbAnteile s) {
    return {stufe(s.r), stufe(s.g), stufe(s.b)};
}

Hsl hslAus(Anteile a) {
    const SrgbAnteile s = srgbAus(a);
    const double max = std::max({s.r, s.g, s.b});
    const double min = std::min({s.r, s.g, s.b});
    const double d = max - min;
    Hsl f;
    f.h = hexkegelTon(s.r, s.g, s.b, max, d);
    f.l = (max + min) / 2;
    f.s = d == 0 ? 0 : d / (1 - std::fabs(max + min - 1));
    return f;
}

Hsv hsvAus(Anteile a) {
    const SrgbAnteile s = srgbAus(a);
    const double max = std::max({s.r, s.g, s.b});
    const double min = std::min({s.r, s.g, s.b});
    const double d = max - min;
    Hsv f;
    f.h = hexkegelTon(s.r, s.g, s.b, max, d);
    f.v = max;
    f.s = max == 0 ? 0 : d / max;
    return f;
}

Lab labAus(Anteile a) {
    const Vektor xyz = mal(D65ZuD50, mal(LinearZuXyz, linearAus(a)));
    Vektor f{};
    for (std::size_t i = 0; i < 3; ++i) {
        const double x = xyz[i] / D50Weiss[i];
        f[i] = x > LabEpsilon ? std::cbrt(x) : (LabKappa * x + 16) / 116;
    }
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

Lch lchAus(Anteile a) {
    const Lab lab = labAus(a);
    Lch f;
    f.l = lab.l;
    f.c = std::sqrt(lab.a * lab.a + lab.b * lab.b);
    f.h = tonAus(lab.a, lab.b, f.c, Lch::Unbunt);
    return f;
}

OkLab oklabAus(Anteile a) {
    Vektor lms = mal(OkM1, linearAus(a));
    for (double& x : lms)
        x = std::cbrt(x);
    const Vektor lab = mal(OkM2, lms);
    return {lab[0], lab[1], lab[2]};
}

OkLch oklchAus(Anteile a) {
    const OkLab lab = oklabAus(a);
    OkLch f;
    f.l = lab.l;
    f.c = std::sqrt(lab.a * lab.a + lab.b * lab.b);
    f.h = tonAus(lab.a, lab.b, f.c, OkLch::Unbunt);
    return f;
}

SrgbAnteile srgbAus(const Hsl& f) {
    const double h = grad360(f.h);
    const double a = f.s * std::min(f.l, 1 - f.l);
    const auto kanal = [&](double n) {
        const double k = std::fmod(n + h / 30, 12.0);
        return f.l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {kanal(0), kanal(8), kanal(4)};
}

SrgbAnteile srgbAus(const Hsv& f) {
    const double h = grad360(f.h);
    const auto kanal = [&](double n) {
        const double k = std::fmod(n + h / 60, 6.0);
        return f.v - f.v * f.s * std::max(0.0, std::min({k, 4 - k, 1.0}));
    };
    return {kanal(5), kanal(3), kanal(1)};
}

SrgbAnteile srgbAusHwb(Farbton h, double weiss, double schwarz) {
    if (weiss + schwarz >= 1) {
        const double grau = weiss + schwarz > 0 ? weiss / (weiss + schwarz) : 0;
        return {grau, grau, grau};
    }
    const SrgbAnteile rein = srgbAus(Hsl{h, 1.0, 0.5});
    const double anteil = 1 - weiss - schwarz;
    return {rein.r * anteil + weiss, rein.g * anteil + weiss, rein.b * anteil + weiss};
}

SrgbAnteile srgbAus(const Lab& f) {
    const double fy = (f.l + 16) / 116;
    const double fx = f.a / 500 + fy;
    const double fz = fy - f.b / 200;
    const auto zurueck = [](double w) {
        const double hoch3 = w * w * w;
        return hoch3 > LabEpsilon ? hoch3 : (116 * w - 16) / LabKappa;
    };
    const Vektor xyz{zurueck(fx) * D50Weiss[0],
                     (f.l > LabKappa * LabEpsilon ? fy * fy * fy : f.l / LabKappa) * D50Weiss[1],
                     zurueck(fz) * D50Weiss[2]};
    return srgbAusLinear(mal(XyzZuLinear, mal(D50ZuD65, xyz)));
}

SrgbAnteile srgbAus(const Lch& f) {
    const double h = bogen(f.h);
    return srgbAus(Lab{f.l, f.c * std::cos(h), f.c * std::sin(h)});
}

SrgbAnteile srgbAus(const OkLab& f) {
    return srgbAusLinear(linearAus(f));
}

SrgbAnteile srgbAus(const OkLch& f) {
    return srgbAus(cartesisch(f));
}

std::string zahlKurz(double wert, int stellen) {
    char puffer[ZahlHoechstens];
    return std::string(puffer, kurzSchreiben(puffer, wert, stellen).ende);
}

std::string cssHex(Anteile a) {
    static constexpr char Ziffern[] = "0123456789abcdef";
    std::string t(7, '#');
    const int werte[] = {std::clamp(a.rot, 0, 255), std::clamp(a.gruen, 0, 255), std::clamp(a.blau, 0, 255)};
    for (std::size_t i = 0; i < 3; ++i) {
        t[1 + 2 * i] = Ziffern[werte[i] >> 4];
        t[2 + 2 * i] = Ziffern[werte[i] & 15];
    }
    return t;
}

std::string cssRgb(Anteile a) {
    const Anteile w = imWuerfel(a);
    Notation n("rgb");
    n.zahl(w.rot, 0);
    n.zahl(w.gruen, 0);
    n.zahl(w.blau, 0);
    return n.fertig();
}

std::string cssHsl(Anteile a) {
    const Hsl f = hslAus(a);
    Notation n("hsl");
    n.ton(f.h, 2);
    n.prozent(f.s);
    n.prozent(f.l);
    return n.fertig();
}

std::string cssHsv(Anteile a) {
    const Hsv f = hsvAus(a);
    Notation n("hsv");
    n.ton(f.h, 2);
    n.prozent(f.s);
    n.prozent(f.v);
    return n.fertig();
}

std::string cssLab(Anteile a) {
    const Lab f = labAus(a);
    Notation n("lab");
    n.zahl(f.l, 2);
    n.zahl(f.a, 2);
    n.zahl(f.b, 2);
    return n.fertig();
}

std::string cssLch(Anteile a) {
    const Lch f = lchAus(a);
    Notation n("lch");
    n.zahl(f.l, 2);
    n.zahl(f.c, 2);
    n.ton(f.h, 2);
    return n.fertig();
}

std::string cssOklab(Anteile a) {
    const Anteile ziel = imWuerfel(a);
    const OkLab f = oklabAus(a);
    for (int mehr = 0;; ++mehr) {
        Notation n("oklab");
        const int stellen = 4 + mehr;
        const OkLab gelesen{std::clamp(n.zahl(f.l, stellen), 0.0, 1.0), n.zahl(f.a, stellen),
                            n.zahl(f.b, stellen)};
        if (mehr == MehrStellenHoechstens || ergibt(linearAus(gelesen), ziel))
            return n.fertig();
    }
}

std::string cssOklch(Anteile a) {
    const Anteile ziel = imWuerfel(a);
    const OkLch f = oklchAus(a);
    for (int mehr = 0;; ++mehr) {
        Notation n("oklch");
        const double l = std::clamp(n.zahl(f.l, 4 + mehr), 0.0, 1.0);
        const double c = std::max(n.zahl(f.c, 4 + mehr), 0.0);
        const OkLch gelesen{l, c, n.ton(f.h, 2 + mehr)};
        if (mehr == MehrStellenHoechstens || ergibt(linearAus(cartesisch(gelesen)), ziel))
            return n.fertig();
    }
}

} // namespace tintora
