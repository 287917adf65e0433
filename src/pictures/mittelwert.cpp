#include "pictures/mittelwert.h"
#include "pictures/vektorweg.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tintora {

namespace {

using Lichttabelle = std::array<std::uint16_t, 256>;

const Lichttabelle& lichttabelle() {
    static const Lichttabelle tabelle = [] {
        Lichttabelle t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            const double licht = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            t[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(std::lround(licht * 65535.0));
        }
        return t;
    }();
    return tabelle;
}

// The light of blue, green and red, summed.
struct Summen {
    std::uint64_t kanal[3] = {0, 0, 0};
};

// The part of the rectangle on the picture, in pixels; empty when nothing of it is.
struct Ausschnitt {
    std::size_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool leer() const { return x1 <= x0 || y1 <= y0; }
    std::uint64_t pixel() const { return std::uint64_t{x1 - x0} * (y1 - y0); }
};

std::size_t bytesJePixel(int bits) {
    return bits == 24 ? 3 : bits == 32 ? 4 : bits == 8 ? 1 : 0;
}

Ausschnitt ausschnitt(const Mittelwertbild& bild, Pixelrechteck r) {
    const Quellbild& s = bild.speicher;
    const std::size_t jePixel = bytesJePixel(s.bitsProPixel);
    if (!s.bytes || s.zeilenBytes == 0 || jePixel == 0 || r.breite <= 0 || r.hoehe <= 0)
        return {};
    const std::size_t zeilen = std::min(s.hoehe, s.laenge / s.zeilenBytes);
    const std::size_t breite = std::min(bild.breite, s.zeilenBytes / jePixel);
    // Without overflow, however far the rectangle reaches.
    const auto klemmen = [](std::int64_t anfang, std::int64_t laenge,
                            std::size_t grenze) -> std::pair<std::size_t, std::size_t> {
        const auto g = static_cast<std::int64_t>(std::min<std::size_t>(
            grenze, static_cast<std::size_t>(std::numeric_limits<std::int64_t>::max())));
        if (anfang < 0) {
            laenge += anfang; // a positive and a negative number
            anfang = 0;
        }
        if (laenge <= 0 || anfang >= g)
            return {0, 0};
        return {static_cast<std::size_t>(anfang),
                static_cast<std::size_t>(anfang + std::min(laenge, g - anfang))};
    };
    const auto [x0, x1] = klemmen(r.x, r.breite, breite);
    const auto [y0, y1] = klemmen(r.y, r.hoehe, zeilen);
    return {x0, y0, x1, y1};
}

void bytesSummieren(const Quellbild& s, std::size_t jePixel, const Ausschnitt& a, Summen& summen) {
    const Lichttabelle& t = lichttabelle();
    std::uint64_t b = 0, g = 0, r = 0;
    for (std::size_t y = a.y0; y < a.y1; ++y) {
        const std::uint8_t* p = s.bytes + y * s.zeilenBytes + a.x0 * jePixel;
        const std::uint8_t* ende = p + (a.x1 - a.x0) * jePixel;
        for (; p != ende; p += jePixel) {
            b += t[p[0]];
            g += t[p[1]];
            r += t[p[2]];
        }
    }
    summen.kanal[0] += b;
    summen.kanal[1] += g;
    summen.kanal[2] += r;
}

// Indexed pictures: the pixels of each index are counted (four counts, so that a run of one index does not
// wait on itself), then each colour of the table is taken as often as its index.
void indizesSummieren(const Mittelwertbild& bild, const Ausschnitt& a, Summen& summen) {
    const Quellbild& s = bild.speicher;
    std::array<std::array<std::uint64_t, 256>, 4> anzahl{};
    for (std::size_t y = a.y0; y < a.y1; ++y) {
        const std::uint8_t* p = s.bytes + y * s.zeilenBytes;
        std::size_t x = a.x0;
        for (; x + 4 <= a.x1; x += 4) {
            ++anzahl[0][p[x]];
            ++anzahl[1][p[x + 1]];
            ++anzahl[2][p[x + 2]];
            ++anzahl[3][p[x + 3]];
        }
        for (; x < a.x1; ++x)
            ++anzahl[0][p[x]];
    }
    const Lichttabelle& t = lichttabelle();
    for (std::size_t i = 0; i < 256; ++i) {
        const std::uint64_t n = anzahl[0][i] + anzahl[1][i] + anzahl[2][i] + anzahl[3][i];
        if (n == 0 || !bild.farbtabelle || i >= bild.farben)
            continue; // black adds no light
        const std::uint32_t farbe = bild.farbtabelle[i];
        summen.kanal[0] += n * t[farbe & 0xFF];
        summen.kanal[1] += n * t[(farbe >> 8) & 0xFF];
        summen.kanal[2] += n * t[(farbe >> 16) & 0xFF];
    }
}

#if TINTORA_VEKTORWEG

// 64 bytes at a time: the light of every byte is looked up in the table held in vector registers, its low
// and its high byte apart (each a 256-byte table in two 128-byte halves, the byte's top bit chooses the
// half). Each channel's bytes are summed four at a time into 32-bit lanes by a multiply-add with weights
// of 1 on that channel's lanes and 0 elsewhere (vpdpbusd). A row's bytes start with blue; with 3 bytes a
// pixel the channels of a block's lanes repeat every third block (64 is one more than a multiple of 3), with
// 4 in every block. A lane gains at most 4 x 255 a block, so the lanes are emptied into 64-bit sums at the
// end of a row and at least every 3 x 2^18 blocks. The rest of a row shorter than a block goes through the
// table byte by byte.
// The light table's low and high bytes, each in four registers.
struct Lichtregister {
    __m512i t0, t1, t2, t3, h0, h1, h2, h3;
};

__attribute__((target("avx512f,avx512bw,avx512vbmi,avx512vnni"), always_inline)) inline void
nachschlagen(const Lichtregister& r, const std::uint8_t* q, __m512i& lt, __m512i& lh) {
    const __m512i x = _mm512_loadu_si512(q);
    const __mmask64 oben = _mm512_movepi8_mask(x);
    lt = _mm512_mask_blend_epi8(oben, _mm512_permutex2var_epi8(r.t0, x, r.t1),
                                _mm512_permutex2var_epi8(r.t2, x, r.t3));
    lh = _mm512_mask_blend_epi8(oben, _mm512_permutex2var_epi8(r.h0, x, r.h1),
                                _mm512_permutex2var_epi8(r.h2, x, r.h3));
}

__attribute__((target("avx512f,avx512bw,avx512vbmi,avx512vnni"))) void
vektorSummieren(const Quellbild& s, std::size_t jePixel, const Ausschnitt& a, Summen& summen) {
    constexpr std::size_t Block = 64;
    constexpr std::size_t Hoechstens = std::size_t{3} << 18; // blocks before the lanes are emptied
    const Lichttabelle& t = lichttabelle();
    alignas(64) std::uint8_t tief[256];
    alignas(64) std::uint8_t hoch[256];
    for (std::size_t i = 0; i < 256; ++i) {
        tief[i] = static_cast<std::uint8_t>(t[i] & 0xFF);
        hoch[i] = static_cast<std::uint8_t>(t[i] >> 8);
    }
    const Lichtregister r{_mm512_load_si512(tief),       _mm512_load_si512(tief + 64),
                          _mm512_load_si512(tief + 128), _mm512_load_si512(tief + 192),
                          _mm512_load_si512(hoch),       _mm512_load_si512(hoch + 64),
                          _mm512_load_si512(hoch + 128), _mm512_load_si512(hoch + 192)};

    // gewicht[k][c]: 1 on the lanes of channel c in a block whose number leaves k when divided by 3.
    alignas(64) std::int8_t gewichte[3][3][Block] = {};
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t i = 0; i < Block; ++i)
            if (const std::size_t c = (k * Block + i) % jePixel; c < 3)
                gewichte[k][c][i] = 1;
    __m512i g[3][3];
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t c = 0; c < 3; ++c)
            g[k][c] = _mm512_load_si512(gewichte[k][c]);

    std::uint64_t gesamt[3] = {0, 0, 0};
    const std::size_t zeilenlaenge = (a.x1 - a.x0) * jePixel;
    const std::size_t bloecke = zeilenlaenge / Block;
    for (std::size_t y = a.y0; y < a.y1; ++y) {
        const std::uint8_t* q = s.bytes + y * s.zeilenBytes + a.x0 * jePixel;
        for (std::size_t anfang = 0; anfang < bloecke; anfang += Hoechstens) {
            const std::size_t ende = std::min(bloecke, anfang + Hoechstens);
            __m512i st[3] = {_mm512_setzero_si512(), _mm512_setzero_si512(), _mm512_setzero_si512()};
            __m512i sh[3] = {_mm512_setzero_si512(), _mm512_setzero_si512(), _mm512_setzero_si512()};
            // anfang is a multiple of 3: a step of three blocks starts with k = 0.
            std::size_t b = anfang;
            for (; b + 3 <= ende; b += 3) {
                for (std::size_t k = 0; k < 3; ++k) {
                    __m512i lt, lh;
                    nachschlagen(r, q + (b + k) * Block, lt, lh);
                    for (std::size_t c = 0; c < 3; ++c) {
                        st[c] = _mm512_dpbusd_epi32(st[c], lt, g[k][c]);
                        sh[c] = _mm512_dpbusd_epi32(sh[c], lh, g[k][c]);
                    }
                }
            }
            for (std::size_t k = 0; b < ende; ++b, ++k) {
                __m512i lt, lh;
                nachschlagen(r, q + b * Block, lt, lh);
                for (std::size_t c = 0; c < 3; ++c) {
                    st[c] = _mm512_dpbusd_epi32(st[c], lt, g[k][c]);
                    sh[c] = _mm512_dpbusd_epi32(sh[c], lh, g[k][c]);
                }
            }
            alignas(64) std::uint32_t tiefLanes[16];
            alignas(64) std::uint32_t hochLanes[16];
            for (std::size_t c = 0; c < 3; ++c) {
                _mm512_store_si512(tiefLanes, st[c]);
                _mm512_store_si512(hochLanes, sh[c]);
                std::uint64_t summe = 0;
                for (std::size_t i = 0; i < 16; ++i)
                    summe += tiefLanes[i] + (std::uint64_t{hochLanes[i]} << 8);
                gesamt[c] += summe;
            }
        }
        for (std::size_t i = bloecke * Block; i < zeilenlaenge; ++i)
            if (const std::size_t c = i % jePixel; c < 3)
                gesamt[c] += t[q[i]];
    }
    for (std::size_t c = 0; c < 3; ++c)
        summen.kanal[c] += gesamt[c];
}
#endif

} // namespace

std::uint16_t linearesLicht(int komponente) {
    return lichttabelle()[static_cast<std::size_t>(std::clamp(komponente, 0, 255))];
}

int komponenteAusLicht(double licht) {
    licht = std::clamp(licht, 0.0, 1.0);
    const double c = licht <= 0.0031308 ? 12.92 * licht : 1.055 * std::pow(licht, 1 / 2.4) - 0.055;
    return std::clamp(static_cast<int>(std::floor(c * 255.0 + 0.5)), 0, 255);
}

namespace detail {

bool mittelwegVorhanden() {
#if TINTORA_VEKTORWEG
    static const bool vorhanden = vektorwegVorhanden() && __builtin_cpu_supports("avx512vnni");
    return vorhanden;
#else
    return false;
#endif
}

std::optional<Anteile> mittelwert(Mittelweg weg, const Mittelwertbild& bild, Pixelrechteck r) {
    const Ausschnitt a = ausschnitt(bild, r);
    if (a.leer())
        return std::nullopt;
    Summen summen;
    const std::size_t jePixel = bytesJePixel(bild.speicher.bitsProPixel);
    if (jePixel == 1) {
        indizesSummieren(bild, a, summen);
    } else {
#if TINTORA_VEKTORWEG
        if (weg == Mittelweg::Vektor && mittelwegVorhanden())
            vektorSummieren(bild.speicher, jePixel, a, summen);
        else
            bytesSummieren(bild.speicher, jePixel, a, summen);
#else
        (void)weg;
        bytesSummieren(bild.speicher, jePixel, a, summen);
#endif
    }
    const double teiler = static_cast<double>(a.pixel()) * 65535.0;
    const auto kanal = [&](int c) {
        return komponenteAusLicht(static_cast<double>(summen.kanal[c]) / teiler);
    };
    return Anteile{kanal(2), kanal(1), kanal(0)};
}

} // namespace detail

std::optional<Anteile> mittelwert(const Mittelwertbild& bild, Pixelrechteck r) {
    return detail::mittelwert(detail::Mittelweg::Vektor, bild, r);
}

} // namespace tintora
