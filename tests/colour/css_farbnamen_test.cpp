// The CSS colour names and the nearest name to a colour.
#include "colour/css_farbnamen.h"

#include "colour/farbmodelle.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace tintora {
namespace {

TEST(CssFarbnamen, Tabelle) {
    const auto namen = cssFarbnamen();
    ASSERT_EQ(namen.size(), 148U);
    std::set<std::string> farben;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        const CssFarbname& n = namen[i];
        if (i > 0) {
            EXPECT_LT(namen[i - 1].name, n.name) << "alphabetical and without repeats";
        }
        for (const char c : n.name)
            EXPECT_TRUE(c >= 'a' && c <= 'z') << n.name;
        farben.insert(cssHex(n.farbe));
    }
    // 148 names for 139 colours: aqua/cyan, fuchsia/magenta and seven gray/grey pairs. A mistyped value
    // shows here as one colour too many or too few.
    EXPECT_EQ(farben.size(), 139U);

    const std::map<std::string, std::string> stichproben = {
        {"aliceblue", "#f0f8ff"},
        {"black", "#000000"},
        {"cyan", "#00ffff"},
        {"darkslategrey", "#2f4f4f"},
        {"gray", "#808080"},
        {"green", "#008000"},
        {"lightgoldenrodyellow", "#fafad2"},
        {"lime", "#00ff00"},
        {"mediumspringgreen", "#00fa9a"},
        {"navajowhite", "#ffdead"},
        {"papayawhip", "#ffefd5"},
        {"rebeccapurple", "#663399"},
        {"red", "#ff0000"},
        {"tan", "#d2b48c"},
        {"white", "#ffffff"},
        {"yellowgreen", "#9acd32"},
    };
    std::map<std::string, std::string> gefunden;
    for (const CssFarbname& n : namen)
        if (stichproben.count(std::string(n.name)))
            gefunden[std::string(n.name)] = cssHex(n.farbe);
    EXPECT_EQ(gefunden, stichproben);
}

TEST(CssFarbnamen, NameLesen) {
    const struct {
        std::string text;
        std::optional<Anteile> farbe;
    } faelle[] = {
        {"red", Anteile{255, 0, 0}},
        {"RED", Anteile{255, 0, 0}},
        {"ReBeCcApUrPlE", Anteile{0x66, 0x33, 0x99}},
        {"LightGoldenrodYellow", Anteile{0xfa, 0xfa, 0xd2}},
        {"aliceblue", Anteile{0xf0, 0xf8, 0xff}},
        {"yellowgreen", Anteile{0x9a, 0xcd, 0x32}},
        {"grey", Anteile{128, 128, 128}},
        {"", std::nullopt},
        {"transparent", std::nullopt},
        {"currentcolor", std::nullopt},
        {" red", std::nullopt},
        {"red ", std::nullopt},
        {"re", std::nullopt},
        {"redd", std::nullopt},
        {"lightgoldenrodyellowx", std::nullopt},
        {std::string("red\0", 4), std::nullopt},
        {std::string(1 << 20, 'a'), std::nullopt},
        {"r\xc3\xb6t", std::nullopt},
        {"whit\xc3\xa9", std::nullopt},
        {"d\xc4\xb1mgray", std::nullopt}, // a dotless i does not fold to "i"
    };
    for (const auto& f : faelle)
        EXPECT_EQ(cssNameLesen(f.text), f.farbe) << ::testing::PrintToString(f.text.substr(0, 40));
}

// The alphabetically first name of each colour.
std::map<std::string, std::string> ersterNameJeFarbe() {
    std::map<std::string, std::string> erster;
    for (const CssFarbname& n : cssFarbnamen())
        erster.emplace(cssHex(n.farbe), std::string(n.name)); // the first in alphabetical order stays
    return erster;
}

TEST(CssFarbnamen, NaechsterName) {
    const auto erster = ersterNameJeFarbe();
    // A named colour gives its own name, or of synonyms the first ("aqua" for cyan, "darkgray" for
    // darkgrey).
    for (const CssFarbname& n : cssFarbnamen())
        EXPECT_EQ(naechsterCssName(n.farbe), erster.at(cssHex(n.farbe))) << n.name;
    EXPECT_EQ(naechsterCssName({0, 255, 255}), "aqua");
    EXPECT_EQ(naechsterCssName({255, 0, 255}), "fuchsia");

    // One step away from a named colour is still nearest to it.
    for (const CssFarbname& n : cssFarbnamen()) {
        Anteile nah = n.farbe;
        nah.gruen += nah.gruen < 255 ? 1 : -1;
        EXPECT_EQ(naechsterCssName(nah), erster.at(cssHex(n.farbe))) << n.name;
    }

    // Distances are measured in OKLab, not in RGB: in RGB olivedrab (#6b8e23) lies nearest to #808040.
    EXPECT_EQ(naechsterCssName({0x80, 0x80, 0x40}), "olive");
    EXPECT_EQ(naechsterCssName({0x33, 0x66, 0x99}), "steelblue");
    EXPECT_EQ(naechsterCssName({0xfe, 0x01, 0x02}), "red");
    EXPECT_EQ(naechsterCssName({0x10, 0x10, 0x10}), "black");
    // Components outside 0..255 count as their nearest end.
    EXPECT_EQ(naechsterCssName({300, 300, 300}), "white");
}

// The names' OKLab positions are worked out once, also when the first calls come at the same time.
TEST(CssFarbnamen, GleichzeitigerErsterAufruf) {
    std::vector<std::string> ergebnis(8);
    std::vector<std::thread> faeden;
    for (std::size_t i = 0; i < ergebnis.size(); ++i)
        faeden.emplace_back([&ergebnis, i] { ergebnis[i] = naechsterCssName({0x66, 0x33, 0x99}); });
    for (std::thread& f : faeden)
        f.join();
    for (const std::string& e : ergebnis)
        EXPECT_EQ(e, "rebeccapurple");
}

} // namespace
} // namespace tintora
