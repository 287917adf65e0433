// The nine built-in pictures. Every picture is a pure function of its number: no clock, no random source,
// so the build makes the same files every time.
#include "pictures/eingebaute_bilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace tintora {

namespace {

constexpr double Pi = 3.14159265358979323846;

struct Rgb {
    double r = 0; // 0..1
    double g = 0;
    double b = 0;
};

std::uint8_t kanal(double wert) {
    const double gerundet = std::round(std::clamp(wert, 0.0, 1.0) * 255.0);
    return static_cast<std::uint8_t>(gerundet);
}

std::uint32_t paletteneintrag(const Rgb& farbe) {
    return (std::uint32_t{kanal(farbe.r)} << 16) | (std::uint32_t{kanal(farbe.g)} << 8) | kanal(farbe.b);
}

std::uint32_t grau(int wert) {
    const auto w = static_cast<std::uint32_t>(std::clamp(wert, 0, 255));
    return (w << 16) | (w << 8) | w;
}

// Hue in degrees (any value, taken modulo 360), saturation and value 0..1.
Rgb hsv(double farbton, double saettigung, double helligkeit) {
    const double h = std::fmod(std::fmod(farbton, 360.0) + 360.0, 360.0) / 60.0;
    const double c = helligkeit * saettigung;
    const double x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
    const double m = helligkeit - c;
    Rgb f;
    switch (static_cast<int>(h)) {
    case 0:
        f = {c, x, 0};
        break;
    case 1:
        f = {x, c, 0};
        break;
    case 2:
        f = {0, c, x};
        break;
    case 3:
        f = {0, x, c};
        break;
    case 4:
        f = {x, 0, c};
        break;
    default:
        f = {c, 0, x};
        break;
    }
    return {f.r + m, f.g + m, f.b + m};
}

// Hue in degrees, saturation and lightness 0..1.
Rgb hsl(double farbton, double saettigung, double hellwert) {
    const double c = (1.0 - std::fabs(2.0 * hellwert - 1.0)) * saettigung;
    const double v = hellwert + c / 2.0;
    const double s = v > 0.0 ? c / v : 0.0;
    return hsv(farbton, s, v);
}

Rgb mische(const Rgb& a, const Rgb& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb rgb255(int r, int g, int b) {
    return {r / 255.0, g / 255.0, b / 255.0};
}

RohBild leeresBild(int breite, int hoehe, int bitsProPixel) {
    RohBild bild;
    bild.breite = breite;
    bild.hoehe = hoehe;
    bild.bitsProPixel = bitsProPixel;
    bild.pixel.assign(static_cast<std::size_t>(bild.zeilenBytes()) * static_cast<std::size_t>(hoehe), 0);
    if (bitsProPixel == 8) {
        bild.palette.assign(256, 0);
    }
    return bild;
}

std::size_t stelle(const RohBild& bild, int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(bild.zeilenBytes()) +
           static_cast<std::size_t>(x) * static_cast<std::size_t>(bild.bitsProPixel / 8);
}

void setzeFarbe(RohBild& bild, int x, int y, const Rgb& farbe) {
    const std::size_t i = stelle(bild, x, y);
    bild.pixel[i] = kanal(farbe.b);
    bild.pixel[i + 1] = kanal(farbe.g);
    bild.pixel[i + 2] = kanal(farbe.r);
}

// Fills an 8-bit picture with the palette index that `index(x, y)` gives.
template <typename IndexFunktion> void fuelle(RohBild& bild, IndexFunktion index) {
    for (int y = 0; y < bild.hoehe; ++y) {
        for (int x = 0; x < bild.breite; ++x) {
            bild.pixel[stelle(bild, x, y)] = static_cast<std::uint8_t>(std::clamp(index(x, y), 0, 255));
        }
    }
}

// Which of `teile` equal parts of `laenge` the coordinate `wert` falls into.
int teil(int wert, int laenge, int teile) {
    return std::clamp(wert * teile / laenge, 0, teile - 1);
}

// 100: hue from left to right; from white at the top through the full colours in the middle to black at
// the bottom.
RohBild farbfeld() {
    RohBild bild = leeresBild(500, 600, 24);
    for (int y = 0; y < bild.hoehe; ++y) {
        const double t = static_cast<double>(y) / (bild.hoehe - 1);
        const double saettigung = t <= 0.5 ? t * 2.0 : 1.0;
        const double helligkeit = t <= 0.5 ? 1.0 : (1.0 - t) * 2.0;
        for (int x = 0; x < bild.breite; ++x) {
            setzeFarbe(bild, x, y, hsv(360.0 * x / bild.breite, saettigung, helligkeit));
        }
    }
    return bild;
}

// 101: the 216 web-safe colours as six 6 x 6 blocks (one per red level; green down, blue across), a row of
// 40 greys below them, on a dark grey frame.
RohBild websichereFarben() {
    RohBild bild = leeresBild(500, 600, 8);
    for (int r = 0; r < 6; ++r) {
        for (int g = 0; g < 6; ++g) {
            for (int b = 0; b < 6; ++b) {
                bild.palette[static_cast<std::size_t>(r * 36 + g * 6 + b)] =
                    (static_cast<std::uint32_t>(r * 51) << 16) | (static_cast<std::uint32_t>(g * 51) << 8) |
                    static_cast<std::uint32_t>(b * 51);
            }
        }
    }
    for (int k = 0; k < 40; ++k) {
        bild.palette[static_cast<std::size_t>(216 + k)] = grau((255 * (k + 1) + 20) / 41);
    }
    constexpr int Rahmen = 1 * 36 + 1 * 6 + 1; // #333333
    fuelle(bild, [](int x, int y) {
        if (x >= 10 && x < 490 && y >= 10 && y < 550) {
            const int spalte = (x - 10) / 40; // 12 columns
            const int zeile = (y - 10) / 30;  // 18 rows
            const int rot = (zeile / 6) * 2 + spalte / 6;
            return rot * 36 + (zeile % 6) * 6 + spalte % 6;
        }
        if (x >= 10 && x < 490 && y >= 560 && y < 590) {
            return 216 + (x - 10) / 12;
        }
        return Rahmen;
    });
    return bild;
}

// 102: 256 greys; a smooth ramp, then 16 steps, then 8 steps.
RohBild grautoene() {
    RohBild bild = leeresBild(500, 600, 8);
    for (int i = 0; i < 256; ++i) {
        bild.palette[static_cast<std::size_t>(i)] = grau(i);
    }
    fuelle(bild, [&](int x, int y) {
        if (y < 300) {
            return (x * 255 * 2 + (bild.breite - 1)) / (2 * (bild.breite - 1));
        }
        if (y < 450) {
            return teil(x, bild.breite, 16) * 17;
        }
        return (teil(x, bild.breite, 8) * 255 * 2 + 7) / 14;
    });
    return bild;
}

// 103: skin and earth tones; 16 tone families across, 16 lightness levels from light to dark down.
RohBild hautUndErde() {
    RohBild bild = leeresBild(500, 600, 8);
    struct Ton {
        double farbton;
        double saettigung;
    };
    static constexpr std::array<Ton, 16> toene{{
        {8, 0.55},
        {14, 0.50},
        {18, 0.45},
        {22, 0.55},
        {26, 0.45},
        {30, 0.40},
        {34, 0.50},
        {28, 0.30},
        {12, 0.65},
        {20, 0.60},
        {28, 0.55},
        {36, 0.60},
        {45, 0.45},
        {58, 0.35},
        {25, 0.18},
        {40, 0.10},
    }};
    for (int zeile = 0; zeile < 16; ++zeile) {
        const double hellwert = 0.92 - zeile * (0.80 / 15.0);
        for (int spalte = 0; spalte < 16; ++spalte) {
            const Ton& ton = toene[static_cast<std::size_t>(spalte)];
            bild.palette[static_cast<std::size_t>(zeile * 16 + spalte)] =
                paletteneintrag(hsl(ton.farbton, ton.saettigung, hellwert));
        }
    }
    fuelle(bild, [&](int x, int y) { return teil(y, bild.hoehe, 16) * 16 + teil(x, bild.breite, 16); });
    return bild;
}

// 104: sky above the horizon (deep blue at the top, pale near the horizon, a glow around a low sun) and sea
// below it (light turquoise at the horizon, dark navy at the bottom, gentle waves and the sun's glitter).
RohBild himmelUndMeer() {
    RohBild bild = leeresBild(500, 600, 8);
    const Rgb zenit = rgb255(22, 62, 150);
    const Rgb mitte = rgb255(88, 150, 220);
    const Rgb horizont = rgb255(236, 244, 252);
    const Rgb meerOben = rgb255(120, 196, 206);
    const Rgb meerMitte = rgb255(24, 110, 150);
    const Rgb meerTief = rgb255(6, 28, 66);
    for (int i = 0; i < 128; ++i) {
        const double t = i / 127.0;
        bild.palette[static_cast<std::size_t>(i)] = paletteneintrag(
            t < 0.6 ? mische(zenit, mitte, t / 0.6) : mische(mitte, horizont, (t - 0.6) / 0.4));
        bild.palette[static_cast<std::size_t>(128 + i)] = paletteneintrag(
            t < 0.4 ? mische(meerOben, meerMitte, t / 0.4) : mische(meerMitte, meerTief, (t - 0.4) / 0.6));
    }
    constexpr int HorizontY = 250;
    constexpr double SonneX = 360.0;
    constexpr double SonneY = 200.0;
    fuelle(bild, [&](int x, int y) {
        if (y < HorizontY) {
            const double t = std::pow(static_cast<double>(y) / HorizontY, 1.4) * 0.85;
            const double dx = (x - SonneX) / 110.0;
            const double dy = (y - SonneY) / 80.0;
            const double schein = 0.55 * std::exp(-(dx * dx + dy * dy));
            return static_cast<int>(std::lround(std::min(1.0, t + schein) * 127.0));
        }
        const double tiefe = static_cast<double>(y - HorizontY) / (bild.hoehe - 1 - HorizontY);
        const double welle = 0.035 * (1.0 - 0.5 * tiefe) * std::sin(x * 0.045 + y * 0.35) *
                             std::sin(x * 0.011 - y * 0.05 + 1.3);
        const double dx = (x - SonneX) / (30.0 + 90.0 * tiefe);
        const double glitzern =
            0.22 * (1.0 - tiefe) * std::exp(-dx * dx) * (0.6 + 0.4 * std::sin(y * 0.9 + x * 0.07));
        const double t = std::clamp(tiefe + welle - glitzern, 0.0, 1.0);
        return 128 + static_cast<int>(std::lround(t * 127.0));
    });
    return bild;
}

// 105: a colour wheel (24 hues, 10 rings from pale inside to full outside, white in the middle) on a neutral
// grey background, with a row of 16 greys below it.
RohBild farbkreis() {
    RohBild bild = leeresBild(500, 600, 8);
    for (int i = 0; i < 16; ++i) {
        bild.palette[static_cast<std::size_t>(i)] = grau(i * 17);
    }
    for (int ring = 0; ring < 10; ++ring) {
        for (int ton = 0; ton < 24; ++ton) {
            bild.palette[static_cast<std::size_t>(16 + ring * 24 + ton)] =
                paletteneintrag(hsv(ton * 15.0, (ring + 1) / 10.0, 1.0));
        }
    }
    constexpr int Hintergrund = 11; // grey 187
    constexpr int Weiss = 15;
    constexpr double MitteX = 250.0;
    constexpr double MitteY = 262.0;
    constexpr double Innen = 25.0;
    constexpr double Aussen = 235.0;
    fuelle(bild, [&](int x, int y) {
        if (y >= 525 && y < 575 && x >= 10 && x < 490) {
            return (x - 10) / 30;
        }
        const double dx = x + 0.5 - MitteX;
        const double dy = y + 0.5 - MitteY;
        const double abstand = std::sqrt(dx * dx + dy * dy);
        if (abstand >= Aussen) {
            return Hintergrund;
        }
        if (abstand < Innen) {
            return Weiss;
        }
        // Red at the top, the hues going round clockwise.
        double winkel = std::atan2(dx, -dy) * 180.0 / Pi + 7.5;
        winkel = std::fmod(winkel + 360.0, 360.0);
        const int ton = std::clamp(static_cast<int>(winkel / 15.0), 0, 23);
        const int ring = std::clamp(static_cast<int>((abstand - Innen) / ((Aussen - Innen) / 10.0)), 0, 9);
        return 16 + ring * 24 + ton;
    });
    return bild;
}

// 106: pastels; 32 hues across, 8 tints from the palest at the top to the fullest at the bottom.
RohBild pastelltoene() {
    RohBild bild = leeresBild(500, 600, 8);
    for (int tint = 0; tint < 8; ++tint) {
        const double hellwert = 0.93 - tint * 0.03;
        const double saettigung = 0.45 + tint * 0.06;
        for (int ton = 0; ton < 32; ++ton) {
            bild.palette[static_cast<std::size_t>(tint * 32 + ton)] =
                paletteneintrag(hsl(ton * 11.25, saettigung, hellwert));
        }
    }
    fuelle(bild, [&](int x, int y) { return teil(y, bild.hoehe, 8) * 32 + teil(x, bild.breite, 32); });
    return bild;
}

// 107: a calm, light background: from warm paper white (top left) to a pale blue grey (bottom right), with
// soft waves of slightly lower lightness over it; dark text stays easy to read on any part of it. The
// palette holds 16 tints from warm to cool, each in 16 lightness levels.
RohBild ruhigerHintergrund() {
    RohBild bild = leeresBild(500, 600, 8);
    const Rgb papier = rgb255(251, 249, 242);
    const Rgb blaugrau = rgb255(226, 234, 244);
    for (int stufe = 0; stufe < 16; ++stufe) {
        const double faktor = 1.0 - 0.07 * stufe / 15.0;
        for (int tint = 0; tint < 16; ++tint) {
            const Rgb f = mische(papier, blaugrau, tint / 15.0);
            bild.palette[static_cast<std::size_t>(stufe * 16 + tint)] =
                paletteneintrag({f.r * faktor, f.g * faktor, f.b * faktor});
        }
    }
    fuelle(bild, [&](int x, int y) {
        const double fx = static_cast<double>(x) / (bild.breite - 1);
        const double fy = static_cast<double>(y) / (bild.hoehe - 1);
        const double tint =
            std::clamp(0.55 * fx + 0.45 * fy + 0.04 * std::sin(x / 45.0 - y / 70.0), 0.0, 1.0);
        const double welle = 0.5 + 0.5 * std::sin(x / 60.0 + y / 95.0) * std::sin(y / 140.0 + 0.4);
        return static_cast<int>(std::lround(welle * 15.0)) * 16 + static_cast<int>(std::lround(tint * 15.0));
    });
    return bild;
}

// 108: a spectrum band at the top, then greens from yellow green to sea green in 16 lightness levels.
RohBild gruentoene() {
    RohBild bild = leeresBild(504, 604, 8);
    struct Ton {
        double farbton;
        double saettigung;
    };
    static constexpr std::array<Ton, 12> toene{{
        {65, 0.60},
        {75, 0.55},
        {85, 0.50},
        {95, 0.55},
        {105, 0.45},
        {115, 0.60},
        {125, 0.50},
        {135, 0.55},
        {145, 0.45},
        {160, 0.45},
        {100, 0.22},
        {80, 0.30},
    }};
    for (int zeile = 0; zeile < 16; ++zeile) {
        const double hellwert = 0.90 - zeile * (0.80 / 15.0);
        for (int spalte = 0; spalte < 12; ++spalte) {
            const Ton& ton = toene[static_cast<std::size_t>(spalte)];
            bild.palette[static_cast<std::size_t>(zeile * 12 + spalte)] =
                paletteneintrag(hsl(ton.farbton, ton.saettigung, hellwert));
        }
    }
    for (int i = 0; i < 64; ++i) {
        bild.palette[static_cast<std::size_t>(192 + i)] = paletteneintrag(hsv(i * 360.0 / 64.0, 1.0, 1.0));
    }
    constexpr int SpektrumHoehe = 100;
    constexpr int Trennlinie = 4;
    constexpr int DunkelGruen = 15 * 12 + 6;
    fuelle(bild, [&](int x, int y) {
        if (y < SpektrumHoehe) {
            return 192 + teil(x, bild.breite, 64);
        }
        if (y < SpektrumHoehe + Trennlinie) {
            return DunkelGruen;
        }
        const int feldY = y - SpektrumHoehe - Trennlinie;
        return teil(feldY, bild.hoehe - SpektrumHoehe - Trennlinie, 16) * 12 + teil(x, bild.breite, 12);
    });
    return bild;
}

} // namespace

RohBild erzeugeEingebautesBild(int nummer) {
    switch (nummer) {
    case 100:
        return farbfeld();
    case 101:
        return websichereFarben();
    case 102:
        return grautoene();
    case 103:
        return hautUndErde();
    case 104:
        return himmelUndMeer();
    case 105:
        return farbkreis();
    case 106:
        return pastelltoene();
    case 107:
        return ruhigerHintergrund();
    case 108:
        return gruentoene();
    default:
        return {};
    }
}

} // namespace tintora
