#include "pictures/helligkeit.h"
#include "pictures/vektorweg.h"

#include <algorithm>
#include <cmath>

namespace tintora {

float helligkeitsFaktor(int q) {
    q = std::min(q, HoechsteHelligkeit);
    return static_cast<float>(std::exp(q / 50.0) / 5.0);
}

Helligkeitstabelle helligkeitsTabelle(float faktor) {
    Helligkeitstabelle tabelle{};
    for (int i = 0; i < 256; ++i) {
        const float x = std::min(static_cast<float>(i) * faktor, 255.0f);
        // The default rounding mode takes a half to the even neighbour.
        tabelle[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::max(std::nearbyint(x), 0.0f));
    }
    return tabelle;
}

namespace {

// The rows that lie wholly inside the view's bytes.
template <typename Byte> std::size_t zeilen(const Pixelspeicher<Byte>& bild) {
    if (!bild.bytes || bild.zeilenBytes == 0)
        return 0;
    return std::min(bild.hoehe, bild.laenge / bild.zeilenBytes);
}

// What both pictures have: rows and bytes per row; the pass starts at byte `start` of a row.
struct Umfang {
    std::size_t zeilen;
    std::size_t breite;
    std::size_t start;
};

void bytesUmsetzen(const Arbeitsbild& arbeit, const Quellbild& quelle, Umfang u,
                   const Helligkeitstabelle& t) {
    for (std::size_t y = 0; y < u.zeilen; ++y) {
        std::uint8_t* z = arbeit.bytes + y * arbeit.zeilenBytes;
        const std::uint8_t* q = quelle.bytes + y * quelle.zeilenBytes;
        for (std::size_t x = u.start; x < u.breite; x += 3)
            z[x] = t[q[x]];
    }
}

#if TINTORA_VEKTORWEG
// 64 bytes at a time: every byte of the source block is looked up in the table (two 128-byte halves, the
// top bit chooses), and only the bytes on the step are stored; the others of the working row stay as they
// are. The rest of a row shorter than a block goes byte by byte.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void
vektorUmsetzen(const Arbeitsbild& arbeit, const Quellbild& quelle, Umfang u, const Helligkeitstabelle& t) {
    constexpr std::size_t Block = 64;
    const __m512i t0 = _mm512_loadu_si512(t.data());
    const __m512i t1 = _mm512_loadu_si512(t.data() + 64);
    const __m512i t2 = _mm512_loadu_si512(t.data() + 128);
    const __m512i t3 = _mm512_loadu_si512(t.data() + 192);
    // 64 is one more than a multiple of 3, so block k starts at a byte whose remainder by 3 is k mod 3.
    __mmask64 masken[3] = {0, 0, 0};
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t i = 0; i < Block; ++i)
            if ((k + i) % 3 == u.start)
                masken[k] |= __mmask64{1} << i;
    const std::size_t bloecke = u.breite / Block;
    for (std::size_t y = 0; y < u.zeilen; ++y) {
        std::uint8_t* z = arbeit.bytes + y * arbeit.zeilenBytes;
        const std::uint8_t* q = quelle.bytes + y * quelle.zeilenBytes;
        for (std::size_t b = 0; b < bloecke; ++b) {
            const __m512i alt = _mm512_loadu_si512(q + b * Block);
            const __m512i unten = _mm512_permutex2var_epi8(t0, alt, t1);
            const __m512i oben = _mm512_permutex2var_epi8(t2, alt, t3);
            const __m512i neu = _mm512_mask_blend_epi8(_mm512_movepi8_mask(alt), unten, oben);
            _mm512_mask_storeu_epi8(z + b * Block, masken[b % 3], neu);
        }
        std::size_t x = bloecke * Block;
        x += (u.start + 3 - x % 3) % 3;
        for (; x < u.breite; x += 3)
            z[x] = t[q[x]];
    }
}
#endif

} // namespace

namespace detail {

bool vektorwegVorhanden() {
#if TINTORA_VEKTORWEG
    static const bool vorhanden = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                                  __builtin_cpu_supports("avx512vbmi");
    return vorhanden;
#else
    return false;
#endif
}

Kanalergebnis kanalUmsetzen(Umsetzweg weg, int kanal, const Arbeitsbild& arbeit, const Quellbild& quelle,
                            const Helligkeitstabelle& tabelle) {
    if (arbeit.bitsProPixel != 24)
        return Kanalergebnis::Nicht24Bit;
    if (kanal < 0 || kanal > 2)
        return Kanalergebnis::KeinKanal;
    const Umfang u{std::min(zeilen(arbeit), zeilen(quelle)), std::min(arbeit.zeilenBytes, quelle.zeilenBytes),
                   static_cast<std::size_t>(2 - kanal)};
#if TINTORA_VEKTORWEG
    if (weg == Umsetzweg::Vektor && vektorwegVorhanden()) {
        vektorUmsetzen(arbeit, quelle, u, tabelle);
        return Kanalergebnis::Umgesetzt;
    }
#endif
    (void)weg;
    bytesUmsetzen(arbeit, quelle, u, tabelle);
    return Kanalergebnis::Umgesetzt;
}

} // namespace detail

Kanalergebnis kanalUmsetzen(int kanal, const Arbeitsbild& arbeit, const Quellbild& quelle,
                            const Helligkeitstabelle& tabelle) {
    return detail::kanalUmsetzen(detail::Umsetzweg::Vektor, kanal, arbeit, quelle, tabelle);
}

} // namespace tintora
