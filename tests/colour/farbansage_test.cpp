/*
 * Checks that farbansage writes the label, a colon, then red, green and blue, with red taken from
 * the lowest byte. For example, 0x0000FF gives red 255, and an empty label still keeps the colon.
 */
#include "colour/farbansage.h"

#include <gtest/gtest.h>

namespace tintora {
namespace {

TEST(Farbansage, NenntFeldUndAnteileInDerReihenfolgeRotGruenBlau) {
    struct Fall {
        const char* was;
        Farbzahl farbe;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"Topf 3", 200 + 256 * 50 + 65536 * 100, "Topf 3: Rot 200, Grün 50, Blau 100"},
        {"Topf 1", 0xFFFFFF, "Topf 1: Rot 255, Grün 255, Blau 255"},
        {"Merkfarbe 12", 0, "Merkfarbe 12: Rot 0, Grün 0, Blau 0"},
        {"", 0x0000FF, ": Rot 255, Grün 0, Blau 0"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(farbansage(f.was, f.farbe), f.erwartet) << f.was;
}

} // namespace
} // namespace tintora
