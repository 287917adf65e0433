// The seven switch sounds. Each one is computed in floating point from its name alone (the noise comes
// from a fixed-seed xorshift generator, never from a random device or the clock), faded in and out to
// exact silence, scaled to its peak level and then written as 8- or 16-bit PCM.
#include "system/eingebaute_toene.h"

#include "system/bytes_schreiben.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace tintora {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr std::uint32_t WavKopfBytes = 44;

// xorshift32: small, fast and the same on every machine.
class Zufall {
public:
    explicit Zufall(std::uint32_t startwert) : zustand_(startwert != 0 ? startwert : 1) {}

    std::uint32_t naechste() {
        zustand_ ^= zustand_ << 13;
        zustand_ ^= zustand_ >> 17;
        zustand_ ^= zustand_ << 5;
        return zustand_;
    }

    // Evenly spread in [0, 1).
    double gleich() { return static_cast<double>(naechste() >> 8) / 16777216.0; }

    // White noise in [-1, 1).
    double rauschen() { return 2.0 * gleich() - 1.0; }

private:
    std::uint32_t zustand_;
};

struct Tonart {
    std::string_view name;
    int kanaele;
    int abtastrate;
    int bits;
    std::uint32_t dateiBytes;                              // the whole file, header included
    double spitzeDb;                                       // peak level in dBFS
    double ausblendenSek;                                  // length of the fade to silence at the end
    std::uint32_t startwert;                               // seed of the noise generator
    std::vector<double> (*rechne)(const Tonart&, Zufall&); // samples, channels interleaved

    constexpr std::uint32_t bytesProFrame() const { return static_cast<std::uint32_t>(kanaele * bits / 8); }
    constexpr std::size_t frames() const { return (dateiBytes - WavKopfBytes) / bytesProFrame(); }
};

// State-variable filter, band-pass output. It runs twice per sample, which keeps it stable up to about a
// quarter of the sample rate. `daempfung` is 1/Q.
class Bandpass {
public:
    double schritt(double ein, double mitte, double abtastrate, double daempfung) {
        const double f = 2.0 * std::sin(Pi * mitte / (2.0 * abtastrate));
        for (int i = 0; i < 2; ++i) {
            tief_ += f * band_;
            const double hoch = ein - tief_ - daempfung * band_;
            band_ += f * hoch;
        }
        return band_;
    }

private:
    double tief_ = 0;
    double band_ = 0;
};

// Rises from 0 to 1 along half a cosine while `anteil` goes from 0 to 1.
double anstieg(double anteil) {
    return 0.5 - 0.5 * std::cos(Pi * std::clamp(anteil, 0.0, 1.0));
}

// Exponential sweep from `von` to `bis` while `anteil` goes from 0 to 1.
double gleiten(double von, double bis, double anteil) {
    return von * std::pow(bis / von, std::clamp(anteil, 0.0, 1.0));
}

// A voice whose pitch may change from sample to sample: the phase is summed up so that the waveform never
// jumps.
class Stimme {
public:
    double schritt(double frequenz, double abtastrate) {
        const double wert = phase_;
        phase_ += 2.0 * Pi * frequenz / abtastrate;
        if (phase_ > 2.0 * Pi) {
            phase_ -= 2.0 * Pi;
        }
        return wert;
    }

private:
    double phase_ = 0;
};

// A short tone that starts at `beginn`, glides from `von` to `bis`, dies away with time constant `abklingen`
// and is back at zero `dauer` seconds after its start.
struct GleitTon {
    double beginn;
    double dauer;
    double von;
    double bis;
    double abklingen;
};

std::vector<double> abgebrochen(const Tonart& art, Zufall& /*zufall*/) {
    const double rate = art.abtastrate;
    constexpr std::array<GleitTon, 2> Teile{
        {{0.0, 0.24, 740.0, 660.0, 0.10}, {0.25, 0.30, 587.0, 494.0, 0.11}}};
    std::vector<double> werte(art.frames(), 0.0);
    for (const GleitTon& ton : Teile) {
        Stimme stimme;
        for (std::size_t i = 0; i < werte.size(); ++i) {
            const double t = static_cast<double>(i) / rate - ton.beginn;
            if (t < 0 || t >= ton.dauer) {
                continue;
            }
            const double phase = stimme.schritt(gleiten(ton.von, ton.bis, t / ton.dauer), rate);
            const double klang = std::sin(phase) + 0.22 * std::sin(2 * phase) + 0.06 * std::sin(3 * phase);
            const double huelle =
                anstieg(t / 0.008) * std::exp(-t / ton.abklingen) * anstieg((ton.dauer - t) / 0.04);
            werte[i] += klang * huelle;
        }
    }
    return werte;
}

std::vector<double> standard(const Tonart& art, Zufall& zufall) {
    const double rate = art.abtastrate;
    std::vector<double> werte(art.frames(), 0.0);
    Stimme stimme;
    Bandpass knacks;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double phase = stimme.schritt(1046.5, rate);
        const double ton = (std::sin(phase) + 0.18 * std::sin(2 * phase)) * std::exp(-t / 0.045);
        // A soft tick at the start: a few milliseconds of band-limited noise.
        const double tick = knacks.schritt(zufall.rauschen(), 2500.0, rate, 1.2) * std::exp(-t / 0.004);
        werte[i] = ton + 0.6 * tick;
    }
    return werte;
}

std::vector<double> blubb(const Tonart& art, Zufall& /*zufall*/) {
    const double rate = art.abtastrate;
    std::vector<double> werte(art.frames(), 0.0);
    Stimme stimme;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double phase = stimme.schritt(gleiten(180.0, 900.0, t / 0.09), rate);
        const double huelle = (1.0 - std::exp(-t / 0.004)) * std::exp(-t / 0.03);
        werte[i] = (std::sin(phase) + 0.1 * std::sin(2 * phase)) * huelle;
    }
    return werte;
}

// Noise through two band-pass filters a fifth apart whose centre follows `mitte` over the duration; the
// loudness follows `lautheit`.
template <typename Mitte, typename Lautheit>
std::vector<double> rauschfahrt(const Tonart& art, Zufall& zufall, Mitte mitte, Lautheit lautheit) {
    const double rate = art.abtastrate;
    const double dauer = static_cast<double>(art.frames()) / rate;
    std::vector<double> werte(art.frames(), 0.0);
    Bandpass unten;
    Bandpass oben;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const double anteil = static_cast<double>(i) / rate / dauer;
        const double rauschen = zufall.rauschen();
        const double f = mitte(anteil);
        const double klang =
            unten.schritt(rauschen, f, rate, 0.45) + 0.6 * oben.schritt(rauschen, 1.5 * f, rate, 0.6);
        werte[i] = klang * lautheit(anteil);
    }
    return werte;
}

std::vector<double> einblenden(const Tonart& art, Zufall& zufall) {
    return rauschfahrt(
        art, zufall, [](double anteil) { return gleiten(350.0, 3200.0, anteil); },
        [](double anteil) {
            // swells up to 85 % of the way, then settles quickly
            return anteil < 0.85 ? std::pow(anteil / 0.85, 2.0) : anstieg((1.0 - anteil) / 0.15);
        });
}

std::vector<double> ausblenden(const Tonart& art, Zufall& zufall) {
    return rauschfahrt(
        art, zufall, [](double anteil) { return gleiten(2800.0, 380.0, anteil); },
        [](double anteil) { return anstieg(anteil / 0.1) * std::pow(1.0 - anteil, 2.0); });
}

std::vector<double> loeschen(const Tonart& art, Zufall& zufall) {
    const double rate = art.abtastrate;
    const double dauer = static_cast<double>(art.frames()) / rate;
    std::vector<double> knistern(art.frames(), 0.0);
    // Crackles: short grains of noise, dense at first and ever rarer.
    for (std::size_t i = 0; i < knistern.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double dichte = 260.0 * std::pow(1.0 - t / dauer, 1.5) + 15.0; // grains per second
        if (zufall.gleich() >= dichte / rate) {
            continue;
        }
        const auto laenge = static_cast<std::size_t>((0.0015 + 0.0065 * zufall.gleich()) * rate);
        const double staerke = 0.3 + 0.7 * zufall.gleich();
        for (std::size_t k = 0; k < laenge && i + k < knistern.size(); ++k) {
            const double fenster = std::sin(Pi * static_cast<double>(k) / static_cast<double>(laenge));
            knistern[i + k] += staerke * fenster * zufall.rauschen();
        }
    }
    std::vector<double> werte(art.frames(), 0.0);
    Bandpass filter;
    Stimme stimme;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double anteil = t / dauer;
        const double knacks = filter.schritt(knistern[i], gleiten(3500.0, 500.0, anteil), rate, 0.8);
        // Underneath, a soft tone that sinks with the paper.
        const double ton = std::sin(stimme.schritt(gleiten(320.0, 110.0, anteil), rate)) * anstieg(t / 0.03) *
                           std::exp(-t / 0.45);
        werte[i] = (knacks + 0.25 * ton) * std::exp(-t / 0.6);
    }
    return werte;
}

std::vector<double> speichern(const Tonart& art, Zufall& /*zufall*/) {
    const double rate = art.abtastrate;
    struct Glocke {
        double beginn;
        double grundton;
        double links;
        double rechts;
    };
    // A major third (A5, C#6) struck one after the other, slightly apart in the stereo picture, on a soft
    // A4 in the middle.
    constexpr std::array<Glocke, 3> Glocken{{
        {0.0, 880.0, 0.62, 0.38},
        {0.11, 1108.73, 0.38, 0.62},
        {0.0, 440.0, 0.35, 0.35},
    }};
    struct Teilton {
        double verhaeltnis;
        double staerke;
        double abklingen;
    };
    // Bell partials; the highest stays below half the sample rate for every note.
    constexpr std::array<Teilton, 4> Teiltoene{{
        {1.0, 1.0, 0.9},
        {2.0, 0.25, 0.45},
        {2.76, 0.12, 0.25},
        {4.07, 0.05, 0.1},
    }};
    std::vector<double> werte(art.frames() * 2, 0.0);
    for (const Glocke& glocke : Glocken) {
        for (const Teilton& teil : Teiltoene) {
            const double kreisfrequenz = 2.0 * Pi * glocke.grundton * teil.verhaeltnis;
            for (std::size_t i = 0; i < art.frames(); ++i) {
                const double t = static_cast<double>(i) / rate - glocke.beginn;
                if (t < 0) {
                    continue;
                }
                const double wert = teil.staerke * std::sin(kreisfrequenz * t) * anstieg(t / 0.003) *
                                    std::exp(-t / teil.abklingen);
                werte[2 * i] += glocke.links * wert;
                werte[2 * i + 1] += glocke.rechts * wert;
            }
        }
    }
    return werte;
}

constexpr std::array<Tonart, 7> Toene{{
    {"abgebrochen", 1, 22050, 16, 24480, -7.0, 0.030, 0x5EED0000u, abgebrochen}, // 0.554 s
    {"standard", 1, 22050, 16, 9830, -7.5, 0.020, 0x5EED0001u, standard},        // 0.222 s
    {"blubb", 1, 22050, 16, 5708, -6.5, 0.015, 0x5EED0002u, blubb},              // 0.128 s
    {"einblenden", 1, 22050, 16, 15258, -8.0, 0.040, 0x5EED0003u, einblenden},   // 0.345 s
    {"ausblenden", 1, 22050, 8, 5004, -8.0, 0.020, 0x5EED0004u, ausblenden},     // 0.225 s
    {"loeschen", 1, 22050, 8, 28304, -7.5, 0.060, 0x5EED0005u, loeschen},        // 1.282 s
    {"speichern", 2, 12000, 16, 149200, -6.0, 0.400, 0x5EED0006u, speichern},    // 3.107 s
}};

// Every file holds a whole number of sample frames.
static_assert(std::all_of(Toene.begin(), Toene.end(), [](const Tonart& art) {
    return art.dateiBytes > WavKopfBytes && (art.dateiBytes - WavKopfBytes) % art.bytesProFrame() == 0;
}));

// Fades in over a few milliseconds and out to exact silence in the last frame, then scales to the peak
// level of the sound.
void blendeUndPegel(const Tonart& art, std::vector<double>& werte) {
    constexpr double EinblendenSek = 0.004;
    const std::size_t frames = art.frames();
    const auto kanaele = static_cast<std::size_t>(art.kanaele);
    const double ein = EinblendenSek * art.abtastrate;
    const double aus = art.ausblendenSek * art.abtastrate;
    double spitze = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double vomAnfang = static_cast<double>(i);
        const double vomEnde = static_cast<double>(frames - 1 - i);
        const double huelle = anstieg(vomAnfang / ein) * anstieg(vomEnde / aus);
        for (std::size_t k = 0; k < kanaele; ++k) {
            double& wert = werte[i * kanaele + k];
            wert *= huelle;
            spitze = std::max(spitze, std::fabs(wert));
        }
    }
    if (spitze <= 0) {
        return;
    }
    const double faktor = std::pow(10.0, art.spitzeDb / 20.0) / spitze;
    for (double& wert : werte) {
        wert *= faktor;
    }
}

// The canonical 44-byte header and the samples: 16 bit signed little-endian, 8 bit unsigned around 128.
std::vector<std::uint8_t> alsWav(const Tonart& art, const std::vector<double>& werte) {
    const auto datenBytes =
        static_cast<std::uint32_t>(werte.size()) * static_cast<std::uint32_t>(art.bits / 8);
    const auto blockBytes = art.bytesProFrame();
    std::vector<std::uint8_t> datei;
    datei.reserve(WavKopfBytes + datenBytes);
    schreibeKennung(datei, "RIFF");
    schreibe32(datei, WavKopfBytes - 8 + datenBytes);
    schreibeKennung(datei, "WAVE");
    schreibeKennung(datei, "fmt ");
    schreibe32(datei, 16);
    schreibe16(datei, 1); // PCM
    schreibe16(datei, static_cast<std::uint16_t>(art.kanaele));
    schreibe32(datei, static_cast<std::uint32_t>(art.abtastrate));
    schreibe32(datei, static_cast<std::uint32_t>(art.abtastrate) * blockBytes);
    schreibe16(datei, static_cast<std::uint16_t>(blockBytes));
    schreibe16(datei, static_cast<std::uint16_t>(art.bits));
    schreibeKennung(datei, "data");
    schreibe32(datei, datenBytes);
    for (double wert : werte) {
        if (art.bits == 16) {
            const long probe = std::clamp(std::lround(wert * 32767.0), -32768L, 32767L);
            schreibe16(datei, static_cast<std::uint16_t>(static_cast<std::int16_t>(probe)));
        } else {
            const long probe = std::clamp(128L + std::lround(wert * 127.0), 0L, 255L);
            datei.push_back(static_cast<std::uint8_t>(probe));
        }
    }
    return datei;
}

} // namespace

std::vector<std::string> eingebauteToene() {
    std::vector<std::string> namen;
    for (const Tonart& art : Toene) {
        namen.emplace_back(art.name);
    }
    return namen;
}

std::vector<std::uint8_t> erzeugeEingebautenTon(std::string_view name) {
    const auto art =
        std::find_if(Toene.begin(), Toene.end(), [&](const Tonart& a) { return a.name == name; });
    if (art == Toene.end()) {
        return {};
    }
    Zufall zufall(art->startwert);
    std::vector<double> werte = art->rechne(*art, zufall);
    blendeUndPegel(*art, werte);
    return alsWav(*art, werte);
}

} // namespace tintora
