#pragma once
// The brightness table of the image tools and the channel pass over raw 24-bit pixel memory: three bytes per
// pixel in blue, green, red order, each row `zeilenBytes` long (the pixel bytes rounded up to a multiple of
// 4), the rows one after another. Byte (x, y) lies at y x zeilenBytes + x.
#include <array>
#include <cstddef>
#include <cstdint>

namespace tintora {

using Helligkeitstabelle = std::array<std::uint8_t, 256>;

// Slider values above this one give its table.
inline constexpr int HoechsteHelligkeit = 200;

// e^(q / 50) / 5 as a single-precision number, q lowered to HoechsteHelligkeit when above: 0.2 for 0,
// about 1.478 for 100.
float helligkeitsFaktor(int q);
// Entry i is the new value of a byte whose old value is i: i x faktor in single precision, at most 255,
// rounded to the nearest whole number with a half going to the even neighbour.
Helligkeitstabelle helligkeitsTabelle(float faktor);

// A view of a picture's pixel memory: `laenge` bytes at `bytes`, of which the pass uses at most `hoehe`
// whole rows.
template <typename Byte> struct Pixelspeicher {
    Byte* bytes = nullptr;
    std::size_t laenge = 0;
    std::size_t zeilenBytes = 0;
    std::size_t hoehe = 0;
    int bitsProPixel = 24;
};
using Arbeitsbild = Pixelspeicher<std::uint8_t>;
using Quellbild = Pixelspeicher<const std::uint8_t>;

enum class Kanalergebnis {
    Umgesetzt,
    Nicht24Bit, // the working picture has another depth; nothing changed
    KeinKanal,  // a channel other than 0 (red), 1 (green) or 2 (blue); nothing changed
};

// The pixel pass: for x = 2 - kanal, 5 - kanal, ... up to the last byte of a working row and every row,
// working byte (x, y) = tabelle[source byte (x, y)]. A padding byte that falls on the step is changed too;
// bytes the source does not have (a smaller source) keep their values. The source's depth is not looked at.
// The two views may be the same memory.
Kanalergebnis kanalUmsetzen(int kanal, const Arbeitsbild& arbeit, const Quellbild& quelle,
                            const Helligkeitstabelle& tabelle);

namespace detail {
// The two ways of the pass, for tests that compare them: byte by byte, and 64 bytes at a time with a
// 256-byte table lookup in vector registers where the processor has one (AVX-512 VBMI).
enum class Umsetzweg { Bytes, Vektor };
bool vektorwegVorhanden();
Kanalergebnis kanalUmsetzen(Umsetzweg weg, int kanal, const Arbeitsbild& arbeit, const Quellbild& quelle,
                            const Helligkeitstabelle& tabelle);
} // namespace detail

} // namespace tintora
