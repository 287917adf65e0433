#pragma once
// The average colour of a rectangle of raw pixel memory, taken in linear light: every channel of every pixel
// is decoded from the sRGB curve to light (a table of 256 entries, 0 to 65535), the light is summed and
// divided by the number of pixels, and the mean is encoded back to a component of 0 to 255 and rounded once,
// a half upwards. Black and white half and half so give 188 (the light 0.5), not 128.
//
// Pictures in memory: rows of `zeilenBytes` one after another, the pixels from the left of a row, the rest of
// a row (padding) never read.
//   24 bits: blue, green, red (a picture's rows padded to a multiple of 4 bytes)
//   32 bits: blue, green, red and a fourth byte that is not looked at (Qt's RGB32 in memory, screen grabs)
//    8 bits: an index into `farbtabelle` (entries 0xAARRGGBB, alpha not looked at); an index the table does
//            not have counts as black
#include "colour/farbwerte.h"
#include "pictures/helligkeit.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tintora {

struct Mittelwertbild {
    Quellbild speicher;     // bytes, length, bytes per row, rows, bits per pixel (8, 24 or 32)
    std::size_t breite = 0; // pixels per row
    const std::uint32_t* farbtabelle = nullptr;
    std::size_t farben = 0;
};

// A rectangle of pixels; it may reach beyond the picture (or lie wholly outside it).
struct Pixelrechteck {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t breite = 0;
    std::int64_t hoehe = 0;
};

// The average colour of the part of the rectangle that lies on the picture (whole rows inside `laenge`,
// at most `hoehe` of them; at most the pixels a row's bytes hold). Nothing when that part is empty or the
// depth is none of the three.
std::optional<Anteile> mittelwert(const Mittelwertbild& bild, Pixelrechteck r);

// The light of a component, 0 to 65535: the sRGB curve, rounded to the nearest whole number.
std::uint16_t linearesLicht(int komponente);
// The component of a light of 0 to 1 (the sRGB curve backwards), times 255, rounded once, a half upwards.
int komponenteAusLicht(double licht);

namespace detail {
// The two ways of summing, for tests that compare them: byte by byte through the table, and 64 bytes at a
// time with the table looked up in vector registers where the processor has them (AVX-512 VBMI and VNNI).
// Indexed pictures are counted by index either way.
enum class Mittelweg { Bytes, Vektor };
bool mittelwegVorhanden();
std::optional<Anteile> mittelwert(Mittelweg weg, const Mittelwertbild& bild, Pixelrechteck r);
} // namespace detail

} // namespace tintora
