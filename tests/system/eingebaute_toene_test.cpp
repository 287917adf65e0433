/*
 * Checks the built-in sounds that erzeugeEingebautenTon returns as complete WAV files in byte
 * vectors, with one parameterized case for each entry of Arten. A small WAV reader of its own
 * decodes the 44-byte header and the samples. Each case can then compare raw bytes against the
 * expected channel count, sample rate, bit depth and exact size. The checks cover the header,
 * silent first and last frames with a soft lead-in and lead-out, a peak level between -12 and -4
 * dB without clipping, sound in every quarter, and identical output on repeated calls. Two plain
 * tests check the name list and that unknown names give an empty vector.
 */
#include "system/eingebaute_toene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace tintora {
namespace {

// A small WAV reader of its own, so that the writer is not checked against itself.
std::uint32_t lese16(const std::vector<std::uint8_t>& d, std::size_t i) {
    // Little-endian: the byte at i is the low byte and the byte at i + 1 the high one. at() throws
    // on a short vector instead of reading past its end.
    return static_cast<std::uint32_t>(d.at(i) | (d.at(i + 1) << 8));
}

// Two 16-bit reads, with the one at i + 2 shifted into the high half. For the bytes 10 00 00 00 at
// i it gives 16.
std::uint32_t lese32(const std::vector<std::uint8_t>& d, std::size_t i) {
    return lese16(d, i) | (lese16(d, i + 2) << 16);
}

// The four bytes starting at i as text, compared against the chunk ids such as RIFF, WAVE, fmt and
// data.
std::string kennung(const std::vector<std::uint8_t>& d, std::size_t i) {
    return {d.begin() + static_cast<std::ptrdiff_t>(i), d.begin() + static_cast<std::ptrdiff_t>(i + 4)};
}

// Size of a header that holds only the RIFF, fmt and data chunk heads; the samples start right
// after it.
constexpr std::size_t Kopf = 44;

// The samples after the header, -1 .. 1 (16 bit signed, 8 bit unsigned around 128), channels interleaved.
std::vector<double> proben(const std::vector<std::uint8_t>& d, int bits) {
    std::vector<double> werte;
    if (bits == 16) {
        // The condition i + 1 < size drops a trailing odd byte instead of reading half a sample.
        for (std::size_t i = Kopf; i + 1 < d.size(); i += 2) {
            // The cast to int16_t makes the two bytes signed, so 0xFFFF becomes -1 and -32768 maps
            // to exactly -1.0.
            werte.push_back(static_cast<std::int16_t>(lese16(d, i)) / 32768.0);
        }
    } else {
        for (std::size_t i = Kopf; i < d.size(); ++i) {
            // d[i] - 128 is computed in int, so byte 0 gives -1.0 and byte 128 gives 0.
            werte.push_back((d[i] - 128) / 128.0);
        }
    }
    return werte;
}

// Largest absolute sample in the half-open range [von, bis); an empty range gives 0.
double spitze(const std::vector<double>& werte, std::size_t von, std::size_t bis) {
    double groesste = 0;
    for (std::size_t i = von; i < bis; ++i) {
        groesste = std::max(groesste, std::fabs(werte[i]));
    }
    return groesste;
}

// Expected format of one sound. dateiBytes is the whole file including the 44-byte header.
struct TonArt {
    const char* name;
    std::uint32_t kanaele;
    std::uint32_t abtastrate;
    std::uint32_t bits;
    std::size_t dateiBytes;
};

// Lets gtest print only the name when a parameter appears in a failure message.
void PrintTo(const TonArt& art, std::ostream* os) {
    *os << art.name;
}

// The order matters: ListeNenntDieSiebenToene expects eingebauteToene() to give these names in
// this order.
const TonArt Arten[] = {
    {"abgebrochen", 1, 22050, 16, 24480}, {"standard", 1, 22050, 16, 9830},  {"blubb", 1, 22050, 16, 5708},
    {"einblenden", 1, 22050, 16, 15258},  {"ausblenden", 1, 22050, 8, 5004}, {"loeschen", 1, 22050, 8, 28304},
    {"speichern", 2, 12000, 16, 149200},
};

class EingebauterTon : public ::testing::TestWithParam<TonArt> {};

TEST_P(EingebauterTon, HatDenKanonischenKopfUndDieGenaueGroesse) {
    const TonArt art = GetParam();
    const std::vector<std::uint8_t> d = erzeugeEingebautenTon(art.name);
    // ASSERT ends the case here, so the fixed-offset reads below only run on a vector of the
    // expected length.
    ASSERT_EQ(d.size(), art.dateiBytes);
    EXPECT_EQ(kennung(d, 0), "RIFF");
    // The RIFF size counts everything after its own 8 bytes of id and size field.
    EXPECT_EQ(lese32(d, 4), art.dateiBytes - 8);
    EXPECT_EQ(kennung(d, 8), "WAVE");
    EXPECT_EQ(kennung(d, 12), "fmt ");
    EXPECT_EQ(lese32(d, 16), 16u);
    EXPECT_EQ(lese16(d, 20), 1u); // PCM
    EXPECT_EQ(lese16(d, 22), art.kanaele);
    EXPECT_EQ(lese32(d, 24), art.abtastrate);
    // Bytes per frame. For speichern, 2 channels × 16 bits / 8 = 4, so the byte rate must be 12000
    // × 4 = 48000.
    const std::uint32_t block = art.kanaele * art.bits / 8;
    EXPECT_EQ(lese32(d, 28), art.abtastrate * block);
    EXPECT_EQ(lese16(d, 32), block);
    EXPECT_EQ(lese16(d, 34), art.bits);
    EXPECT_EQ(kennung(d, 36), "data");
    // The data chunk covers everything after the header, for standard 9830 - 44 = 9786 bytes.
    EXPECT_EQ(lese32(d, 40), art.dateiBytes - Kopf);
    // Only whole frames are allowed; for the 16-bit mono standard, 9786 % 2 = 0.
    EXPECT_EQ((art.dateiBytes - Kopf) % block, 0u);
}

TEST_P(EingebauterTon, BeginntUndEndetStillOhneKnacken) {
    const TonArt art = GetParam();
    const std::vector<std::uint8_t> d = erzeugeEingebautenTon(art.name);
    ASSERT_EQ(d.size(), art.dateiBytes);
    // Silence is byte 0 in signed 16-bit samples and 128 in unsigned 8-bit samples.
    const std::uint8_t still = art.bits == 16 ? 0 : 128;
    const std::size_t frameBytes = art.kanaele * art.bits / 8;
    for (std::size_t i = 0; i < frameBytes; ++i) {
        EXPECT_EQ(d[Kopf + i], still) << "erster Frame, Byte " << i;
        EXPECT_EQ(d[d.size() - frameBytes + i], still) << "letzter Frame, Byte " << i;
    }
    // The first and the last millisecond only lead into and out of the sound: no hard edge.
    const std::vector<double> werte = proben(d, static_cast<int>(art.bits));
    // Samples in one millisecond across all channels, using integer division: 22050 / 1000 = 22,
    // and for speichern 12000 / 1000 × 2 = 24.
    const std::size_t millisekunde = art.abtastrate / 1000 * art.kanaele;
    const double ganz = spitze(werte, 0, werte.size());
    EXPECT_LE(spitze(werte, 0, millisekunde), 0.25 * ganz);
    EXPECT_LE(spitze(werte, werte.size() - millisekunde, werte.size()), 0.25 * ganz);
}

TEST_P(EingebauterTon, IstHoerbarAberWeitUnterVollaussteuerung) {
    const TonArt art = GetParam();
    const std::vector<std::uint8_t> d = erzeugeEingebautenTon(art.name);
    ASSERT_EQ(d.size(), art.dateiBytes);
    const std::vector<double> werte = proben(d, static_cast<int>(art.bits));
    // Peak level in dB of full scale: a peak of 0.5 gives about -6.02 dB, which lies inside the
    // allowed -12 to -4.
    const double pegelDb = 20.0 * std::log10(spitze(werte, 0, werte.size()));
    EXPECT_GE(pegelDb, -12.0);
    EXPECT_LE(pegelDb, -4.0);
    // Nothing sits at the rails, so nothing was clipped.
    const double schiene = art.bits == 16 ? 32767.0 / 32768.0 : 127.0 / 128.0;
    EXPECT_LT(spitze(werte, 0, werte.size()), schiene);
    // The sound fills its length instead of a blip followed by silence: some sound in every quarter.
    const std::size_t viertel = werte.size() / 4;
    for (std::size_t v = 0; v < 4; ++v) {
        EXPECT_GT(spitze(werte, v * viertel, (v + 1) * viertel), 0.0) << "Viertel " << v;
    }
}

TEST_P(EingebauterTon, IstBeiJedemAufrufGleich) {
    // Compares the whole byte vectors, so any random or time-dependent part in the generator would
    // fail this case.
    EXPECT_EQ(erzeugeEingebautenTon(GetParam().name), erzeugeEingebautenTon(GetParam().name));
}

// The name generator makes each case appear under its sound name, for example
// Alle/EingebauterTon.HatDenKanonischenKopfUndDieGenaueGroesse/standard.
INSTANTIATE_TEST_SUITE_P(Alle, EingebauterTon, ::testing::ValuesIn(Arten),
                         [](const ::testing::TestParamInfo<TonArt>& info) {
                             return std::string(info.param.name);
                         });

TEST(EingebauteToene, ListeNenntDieSiebenToene) {
    std::vector<std::string> erwartet;
    for (const TonArt& art : Arten) {
        erwartet.emplace_back(art.name);
    }
    // The list must match Arten element by element and in the same order.
    EXPECT_EQ(eingebauteToene(), erwartet);
}

TEST(EingebauteToene, UnbekannteNamenHabenKeinenTon) {
    // An empty name, a name with a file ending and a prefix of speichern must all give nothing, so
    // only an exact name finds a sound.
    for (const char* name : {"papierkorb", "", "blubb.wav", "speicher"}) {
        EXPECT_TRUE(erzeugeEingebautenTon(name).empty()) << name;
    }
}

} // namespace
} // namespace tintora
