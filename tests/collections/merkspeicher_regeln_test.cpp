// Rules of the palette memories on plain values.
#include "collections/merkspeicher_regeln.h"

#include <gtest/gtest.h>

namespace tintora {
namespace {

TEST(GezeigteTopfzahl, EinsMehrAlsDerHoechsteGespeicherteTopf) {
    struct Fall {
        std::vector<std::string> gespeichert;
        int erwartet;
    };
    std::vector<std::string> nurDerLetzte(HoechsteMerkTopfnummer + 1);
    nurDerLetzte.back() = "255";
    for (const Fall& f : {
             Fall{{}, 0},
             Fall{std::vector<std::string>(HoechsteMerkTopfnummer + 1), 0},
             Fall{{"0"}, 1},
             Fall{{"1", "2", "3", "", "", ""}, 3},
             // A gap below the highest stored pot is a pot of its own.
             Fall{{"1", "2", "3", "4", "", "", "", "8", "", ""}, 8},
             Fall{{"", "", "7"}, 3},
             // Any text counts as stored, also one that is no number or only a blank.
             Fall{{"abc"}, 1},
             Fall{{"", " "}, 2},
             Fall{nurDerLetzte, HoechsteMerkTopfnummer + 1},
         }) {
        EXPECT_EQ(gezeigteTopfzahl(f.gespeichert), f.erwartet) << ::testing::PrintToString(f.gespeichert);
    }
}

TEST(Merkspeicher, TexteDerFrageUndDerLeerMeldung) {
    EXPECT_EQ(merkspeicherAufforderung(), "Farbtöpfe speichern unter...\r\nTitel bestätigen oder ändern:");
    EXPECT_EQ(leerMeldung("3. Merkspeicher"), "Leer\r\n3. Merkspeicher");
    EXPECT_EQ(leerMeldung(""), "Leer\r\n");
}

} // namespace
} // namespace tintora
