// The simulated colour visions on plain colour values: known colours in every view, the fixed points, the
// fast way against the direct double computation, and the names as the settings store keeps them.
#include "colour/farbsehen.h"

#include <gtest/gtest.h>
#include <string>

namespace tintora {
namespace {

struct Fall {
    Anteile farbe;
    Sehweise weise;
    Anteile erwartet;
};

// Expected values computed separately, not with this code: a few lines of Python (/usr/bin/python3) run by
// hand that decode sRGB with the standard curve, multiply by the published matrix (or the WCAG luminance
// weights), hold to 0..1, encode and round half up.
const Fall Faelle[] = {
    {{255, 0, 0}, Sehweise::Protanopie, {109, 95, 0}},
    {{255, 0, 0}, Sehweise::Deuteranopie, {163, 144, 0}},
    {{255, 0, 0}, Sehweise::Tritanopie, {255, 0, 15}},
    {{255, 0, 0}, Sehweise::Graustufen, {127, 127, 127}},
    {{0, 255, 0}, Sehweise::Protanopie, {255, 229, 0}},
    {{0, 255, 0}, Sehweise::Deuteranopie, {239, 214, 58}},
    {{0, 255, 0}, Sehweise::Tritanopie, {0, 247, 217}},
    {{0, 255, 0}, Sehweise::Graustufen, {220, 220, 220}},
    {{0, 0, 255}, Sehweise::Protanopie, {0, 89, 255}},
    {{0, 0, 255}, Sehweise::Deuteranopie, {0, 61, 251}},
    {{0, 0, 255}, Sehweise::Tritanopie, {0, 107, 150}},
    {{0, 0, 255}, Sehweise::Graustufen, {76, 76, 76}},
    {{0x33, 0x66, 0x99}, Sehweise::Protanopie, {80, 105, 155}},
    {{0x33, 0x66, 0x99}, Sehweise::Deuteranopie, {66, 95, 152}},
    {{0x33, 0x66, 0x99}, Sehweise::Tritanopie, {0, 114, 120}},
    {{0x33, 0x66, 0x99}, Sehweise::Graustufen, {99, 99, 99}},
    {{255, 255, 0}, Sehweise::Protanopie, {255, 244, 0}},
    {{255, 255, 0}, Sehweise::Deuteranopie, {255, 250, 49}},
    {{255, 255, 0}, Sehweise::Tritanopie, {255, 238, 217}},
    {{255, 255, 0}, Sehweise::Graustufen, {247, 247, 247}},
};

std::string text(Anteile a) {
    return std::to_string(a.rot) + "," + std::to_string(a.gruen) + "," + std::to_string(a.blau);
}

TEST(Farbsehen, BekannteFarbenInJederSehweise) {
    for (const Fall& f : Faelle) {
        const std::string was = text(f.farbe) + " " + std::string(sehweiseName(f.weise));
        EXPECT_EQ(simuliert(f.farbe, f.weise), f.erwartet)
            << was << " gave " << text(simuliert(f.farbe, f.weise));
        EXPECT_EQ(simuliertGenau(f.farbe, f.weise), f.erwartet) << was;
    }
}

TEST(Farbsehen, WeissUndSchwarzBleibenInJederSehweise) {
    for (Sehweise w : AlleSehweisen) {
        EXPECT_EQ(simuliert({255, 255, 255}, w), (Anteile{255, 255, 255})) << sehweiseName(w);
        EXPECT_EQ(simuliert({0, 0, 0}, w), (Anteile{0, 0, 0})) << sehweiseName(w);
    }
}

TEST(Farbsehen, NormalIstDieFarbeSelbstUndGrauBleibtGrau) {
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 3)
            for (int b = 0; b < 256; b += 7)
                ASSERT_EQ(simuliert({r, g, b}, Sehweise::Normal), (Anteile{r, g, b})) << text({r, g, b});
    for (int v = 0; v < 256; ++v)
        EXPECT_EQ(simuliert({v, v, v}, Sehweise::Graustufen), (Anteile{v, v, v})) << v;
}

TEST(Farbsehen, AnteileAusserhalbZaehlenAlsDasNaechsteEnde) {
    for (Sehweise w : AlleSehweisen) {
        EXPECT_EQ(simuliert({300, -4, 1000}, w), simuliert({255, 0, 255}, w)) << sehweiseName(w);
        EXPECT_EQ(simuliertGenau({300, -4, 1000}, w), simuliert({255, 0, 255}, w)) << sehweiseName(w);
    }
}

// The tables must round exactly as the direct computation: every component value on a stride of 3 (0 and 255
// included), and every value of one component with the others at their ends.
TEST(Farbsehen, SchnellerWegGleichtDerDirektenRechnung) {
    int abweichungen = 0;
    for (Sehweise w : AlleSehweisen) {
        for (int r = 0; r < 256; r += 3)
            for (int g = 0; g < 256; g += 3)
                for (int b = 0; b < 256; b += 3) {
                    const Anteile a{r, g, b};
                    if (simuliert(a, w) != simuliertGenau(a, w) && ++abweichungen <= 5)
                        ADD_FAILURE() << text(a) << " " << sehweiseName(w) << ": " << text(simuliert(a, w))
                                      << " against " << text(simuliertGenau(a, w));
                }
        for (int v = 0; v < 256; ++v)
            for (int ende : {0, 255})
                for (const Anteile& a :
                     {Anteile{v, ende, ende}, Anteile{ende, v, ende}, Anteile{ende, ende, v}})
                    EXPECT_EQ(simuliert(a, w), simuliertGenau(a, w)) << text(a) << " " << sehweiseName(w);
    }
    EXPECT_EQ(abweichungen, 0);
}

TEST(Farbsehen, NamenUndRueckweg) {
    const std::pair<Sehweise, const char*> namen[] = {{Sehweise::Normal, "Normal"},
                                                      {Sehweise::Protanopie, "Protanopie"},
                                                      {Sehweise::Deuteranopie, "Deuteranopie"},
                                                      {Sehweise::Tritanopie, "Tritanopie"},
                                                      {Sehweise::Graustufen, "Graustufen"}};
    for (const auto& [weise, name] : namen) {
        EXPECT_EQ(sehweiseName(weise), name);
        EXPECT_EQ(sehweiseAusText(name), weise) << name;
    }
}

TEST(Farbsehen, TexteOhneSehweiseGebenNormal) {
    const std::string mitNul("Protanopie\0", 11);
    const std::string nulVorn("\0Tritanopie", 11);
    const std::string riesig(1 << 20, 'P');
    const std::string riesigMitName = "Deuteranopie" + std::string(1 << 20, ' ');
    const std::string faelle[] = {
        "",     "protanopie",   "PROTANOPIE",   " Protanopie", "Protanopie ", "Protan", "Protanopie\n",
        "Grau", "deuteranopie", "Farbsehen",    "0",           "1",           mitNul,   nulVorn,
        riesig, riesigMitName,  "Protanopie\r", "Tritanopie;"};
    for (const std::string& t : faelle)
        EXPECT_EQ(sehweiseAusText(t), Sehweise::Normal)
            << "\"" << t.substr(0, 40) << "\" (" << t.size() << ")";
}

} // namespace
} // namespace tintora
