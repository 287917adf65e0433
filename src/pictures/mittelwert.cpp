#include "pictures/mittelwert.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TINTORA_VEKTORWEG 1
#else
#define TINTORA_VEKTORWEG 0
#endif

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
// half). The bytes of each channel are picked out with a mask and summed eight at a time into 64-bit lanes
// (vpsadbw), which cannot overflow. A row's bytes start with blue; with 3 bytes a pixel the channels of a
// block's lanes repeat every third block (64 is one more than a multiple of 3), with 4 in every block. The
// rest of a row shorter than a block goes through the table byte by byte.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void
vektorSummieren(const Quellbild& s, std::size_t jePixel, const Ausschnitt& a, Summen& summen) {
    constexpr std::size_t Block = 64;
    const Lichttabelle& t = lichttabelle();
    alignas(64) std::uint8_t tief[256];
    alignas(64) std::uint8_t hoch[256];
    for (std::size_t i = 0; i < 256; ++i) {
        tief[i] = static_cast<std::uint8_t>(t[i] & 0xFF);
        hoch[i] = static_cast<std::uint8_t>(t[i] >> 8);
    }
    const __m512i t0 = _mm512_load_si512(tief), t1 = _mm512_load_si512(tief + 64);
    const __m512i t2 = _mm512_load_si512(tief + 128), t3 = _mm512_load_si512(tief + 192);
    const __m512i h0 = _mm512_load_si512(hoch), h1 = _mm512_load_si512(hoch + 64);
    const __m512i h2 = _mm512_load_si512(hoch + 128), h3 = _mm512_load_si512(hoch + 192);
    const __m512i null = _mm512_setzero_si512();

    // masken[k][c]: the lanes of channel c in a block whose number leaves k when divided by 3.
    __mmask64 masken[3][3] = {};
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t i = 0; i < Block; ++i)
            if (const std::size_t c = (k * Block + i) % jePixel; c < 3)
                masken[k][c] |= __mmask64{1} << i;

    __m512i summeTief[3] = {null, null, null};
    __m512i summeHoch[3] = {null, null, null};
    std::uint64_t rest[3] = {0, 0, 0};
    const std::size_t zeilenlaenge = (a.x1 - a.x0) * jePixel;
    const std::size_t bloecke = zeilenlaenge / Block;
    for (std::size_t y = a.y0; y < a.y1; ++y) {
        const std::uint8_t* q = s.bytes + y * s.zeilenBytes + a.x0 * jePixel;
        std::size_t k = 0;
        for (std::size_t b = 0; b < bloecke; ++b) {
            const __m512i x = _mm512_loadu_si512(q + b * Block);
            const __mmask64 oben = _mm512_movepi8_mask(x);
            const __m512i lt = _mm512_mask_blend_epi8(oben, _mm512_permutex2var_epi8(t0, x, t1),
                                                      _mm512_permutex2var_epi8(t2, x, t3));
            const __m512i lh = _mm512_mask_blend_epi8(oben, _mm512_permutex2var_epi8(h0, x, h1),
                                                      _mm512_permutex2var_epi8(h2, x, h3));
            for (std::size_t c = 0; c < 3; ++c) {
                summeTief[c] = _mm512_add_epi64(
                    summeTief[c], _mm512_sad_epu8(_mm512_maskz_mov_epi8(masken[k][c], lt), null));
                summeHoch[c] = _mm512_add_epi64(
                    summeHoch[c], _mm512_sad_epu8(_mm512_maskz_mov_epi8(masken[k][c], lh), null));
            }
            k = k == 2 ? 0 : k + 1;
        }
        for (std::size_t i = bloecke * Block; i < zeilenlaenge; ++i)
            if (const std::size_t c = i % jePixel; c < 3)
                rest[c] += t[q[i]];
    }
    // Lane by lane: GCC 12's own reduction reads an undefined register and warns.
    alignas(64) std::uint64_t tiefLanes[8];
    alignas(64) std::uint64_t hochLanes[8];
    for (std::size_t c = 0; c < 3; ++c) {
        _mm512_store_si512(tiefLanes, summeTief[c]);
        _mm512_store_si512(hochLanes, summeHoch[c]);
        std::uint64_t summe = rest[c];
        for (std::size_t i = 0; i < 8; ++i)
            summe += tiefLanes[i] + (hochLanes[i] << 8);
        summen.kanal[c] += summe;
    }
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
        if (weg == Mittelweg::Vektor && vektorwegVorhanden())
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
