#include "system/fensterposition_regel.h"

#include "system/einstellungen_schluessel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tintora {
namespace {

using Zustand = Fensterziel::Zustand;

// A 1920 x 1080 pixel screen in twips.
constexpr float BildschirmBreite = 28800.0f;
constexpr float BildschirmHoehe = 16200.0f;

// What a store without any key gives: every reader's default.
GespeicherteFensterposition leererSpeicher() {
    return {schluessel::FensterPositionEinschalten.standard, schluessel::FensterPosLinks.standard,
            schluessel::FensterPosOben.standard, schluessel::FensterPosRechts.standard,
            schluessel::FensterPosUnten.standard};
}

GespeicherteFensterposition eingeschaltet(std::string_view links, std::string_view oben,
                                          std::string_view breite, std::string_view hoehe) {
    return {"1", links, oben, breite, hoehe};
}

void erwarteRechteck(const Fensterziel& ziel, float links, float oben, float breite, float hoehe) {
    ASSERT_TRUE(ziel.links && ziel.oben && ziel.breite && ziel.hoehe);
    EXPECT_FLOAT_EQ(*ziel.links, links);
    EXPECT_FLOAT_EQ(*ziel.oben, oben);
    EXPECT_FLOAT_EQ(*ziel.breite, breite);
    EXPECT_FLOAT_EQ(*ziel.hoehe, hoehe);
}

TEST(Fensterziel, LeererSpeicherGibtDenStandardplatz) {
    const Fensterziel ziel = fensterzielBerechnen(leererSpeicher(), BildschirmBreite, BildschirmHoehe);
    EXPECT_EQ(ziel.zustand, Zustand::Normal);
    erwarteRechteck(ziel, 0, 0, 5100, 8600);
}

TEST(Fensterziel, AusgeschaltetGibtDenStandardplatzTrotzGespeicherterWerte) {
    for (std::string_view aus : {"0", "", "abc", "0.0", "  0x", "-0"}) {
        GespeicherteFensterposition g = eingeschaltet("-60", "300", "9000", "7000");
        g.einschalten = aus;
        const Fensterziel ziel = fensterzielBerechnen(g, BildschirmBreite, BildschirmHoehe);
        EXPECT_EQ(ziel.zustand, Zustand::Normal) << '"' << aus << '"';
        erwarteRechteck(ziel, 0, 0, 5100, 8600);
    }
}

TEST(Fensterziel, JedeZahlAusserNullSchaltetEin) {
    for (std::string_view an : {"1", "2", "-1", " 1", "1abc", "0.5"}) {
        GespeicherteFensterposition g = eingeschaltet("100", "200", "6000", "7000");
        g.einschalten = an;
        const Fensterziel ziel = fensterzielBerechnen(g, BildschirmBreite, BildschirmHoehe);
        EXPECT_EQ(ziel.zustand, Zustand::Unveraendert) << '"' << an << '"';
        erwarteRechteck(ziel, 100, 200, 6000, 7000);
    }
}

TEST(Fensterziel, NegativerLinkerRandMaximiert) {
    for (std::string_view links : {"-60", "-0.5", "-120", "-1e3"}) {
        const Fensterziel ziel = fensterzielBerechnen(eingeschaltet(links, "-60", "29000", "16000"),
                                                      BildschirmBreite, BildschirmHoehe);
        EXPECT_EQ(ziel.zustand, Zustand::Maximiert) << links;
        EXPECT_FALSE(ziel.links || ziel.oben || ziel.breite || ziel.hoehe) << "only the state changes";
    }
}

TEST(Fensterziel, GespeichertePositionOhneRandkorrektur) {
    const Fensterziel ziel = fensterzielBerechnen(eingeschaltet("1234.5", "300", "12200", "8600"),
                                                  BildschirmBreite, BildschirmHoehe);
    EXPECT_EQ(ziel.zustand, Zustand::Unveraendert);
    erwarteRechteck(ziel, 1234.5f, 300, 12200, 8600);
}

TEST(Fensterziel, RaenderWerdenAufDenBildschirmZurueckgeholt) {
    const struct {
        const char *links, *oben, *breite, *hoehe;
        float erwLinks, erwOben;
    } faelle[] = {
        // sticks out on the right: right edge on the screen edge
        {"25000", "100", "5100", "8600", 23700, 100},
        // sticks out at the bottom
        {"100", "10000", "5100", "8600", 100, 7600},
        // both
        {"28000", "16000", "5100", "8600", 23700, 7600},
        // exactly on the edge stays
        {"23700", "7600", "5100", "8600", 23700, 7600},
        // larger than the screen: negative left and top
        {"0", "0", "30000", "17000", -1200, -800},
        // a negative top is not raised
        {"0", "-500", "5100", "8600", 0, -500},
    };
    for (const auto& f : faelle) {
        const Fensterziel ziel = fensterzielBerechnen(eingeschaltet(f.links, f.oben, f.breite, f.hoehe),
                                                      BildschirmBreite, BildschirmHoehe);
        SCOPED_TRACE(std::string(f.links) + "," + f.oben + "," + f.breite + "," + f.hoehe);
        EXPECT_EQ(ziel.zustand, Zustand::Unveraendert);
        erwarteRechteck(ziel, f.erwLinks, f.erwOben, std::stof(f.breite), std::stof(f.hoehe));
    }
}

// Hand-edited values far off the screen: a size more than a tenth larger than the screen becomes the screen's
// size, and a corner more than a tenth of the screen off its edge comes back, so the title bar can be
// reached. A window up to a tenth larger, and a corner up to a tenth off, stay as stored.
TEST(Fensterziel, UnsinnigeWerteKommenAufDenBildschirm) {
    const struct {
        const char *links, *oben, *breite, *hoehe;
        float erwLinks, erwOben, erwBreite, erwHoehe;
    } faelle[] = {
        {"100", "200", "1e9", "8600", 0, 200, 28800, 8600},
        {"100", "200", "5100", "1e9", 100, 0, 5100, 16200},
        {"1e9", "1e9", "1e9", "1e9", 0, 0, 28800, 16200},
        {"100", "200", "3e38", "-3e38", 0, 200, 28800, 0},
        {"100", "-1e9", "5100", "8600", 100, 0, 5100, 8600},
        {"100", "-1621", "5100", "8600", 100, 0, 5100, 8600},
        {"100", "200", "-1e9", "-5", 100, 200, 0, 0},
        // the largest window that keeps its size, and one just beyond it
        {"0", "0", "31680", "17820", -2880, -1620, 31680, 17820},
        {"0", "0", "31681", "17821", 0, 0, 28800, 16200},
        // a top just a tenth of the screen above it stays
        {"100", "-1620", "5100", "8600", 100, -1620, 5100, 8600},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.links) + "," + f.oben + "," + f.breite + "," + f.hoehe);
        const Fensterziel ziel = fensterzielBerechnen(eingeschaltet(f.links, f.oben, f.breite, f.hoehe),
                                                      BildschirmBreite, BildschirmHoehe);
        EXPECT_EQ(ziel.zustand, Zustand::Unveraendert);
        erwarteRechteck(ziel, f.erwLinks, f.erwOben, f.erwBreite, f.erwHoehe);
    }
    // A corner whose window size is unknown keeps a tenth of the screen beside and below it.
    const Fensterziel ziel =
        fensterzielBerechnen(eingeschaltet("1e9", "1e9", "x", "y"), BildschirmBreite, BildschirmHoehe);
    ASSERT_TRUE(ziel.links && ziel.oben);
    EXPECT_FLOAT_EQ(*ziel.links, 25920);
    EXPECT_FLOAT_EQ(*ziel.oben, 14580);
    // A stored left edge far below 0 still means a maximized window.
    EXPECT_EQ(
        fensterzielBerechnen(eingeschaltet("-1e9", "1e9", "1e9", "1e9"), BildschirmBreite, BildschirmHoehe)
            .zustand,
        Zustand::Maximiert);
}

TEST(Fensterziel, WertOhneZahlBleibtAus) {
    const Fensterziel ziel =
        fensterzielBerechnen(eingeschaltet("100", "abc", "", "7000x"), BildschirmBreite, BildschirmHoehe);
    EXPECT_EQ(ziel.zustand, Zustand::Unveraendert);
    ASSERT_TRUE(ziel.links);
    EXPECT_FLOAT_EQ(*ziel.links, 100);
    EXPECT_FALSE(ziel.oben);
    EXPECT_FALSE(ziel.breite);
    EXPECT_FALSE(ziel.hoehe);
}

TEST(Fensterziel, LinkerRandOhneZahlMaximiertNicht) {
    const Fensterziel ziel = fensterzielBerechnen(eingeschaltet("-5abc", "100", "5100", "8600"),
                                                  BildschirmBreite, BildschirmHoehe);
    EXPECT_EQ(ziel.zustand, Zustand::Unveraendert);
    EXPECT_FALSE(ziel.links);
    ASSERT_TRUE(ziel.oben);
    EXPECT_FLOAT_EQ(*ziel.oben, 100);
}

TEST(Fensterziel, DezimalkommaWirdGelesen) {
    const Fensterziel ziel = fensterzielBerechnen(eingeschaltet("100,5", "200.25", "6000", "7000"),
                                                  BildschirmBreite, BildschirmHoehe);
    erwarteRechteck(ziel, 100.5f, 200.25f, 6000, 7000);
}

TEST(Fensterziel, OhneBisherigesRechteckBleibtEineUnbekannteKanteStehen) {
    // The width does not convert, so whether the right edge sticks out is unknown: left stays as stored.
    const Fensterziel ziel =
        fensterzielBerechnen(eingeschaltet("25000", "16000", "x", "8600"), BildschirmBreite, BildschirmHoehe);
    ASSERT_TRUE(ziel.links && ziel.oben);
    EXPECT_FLOAT_EQ(*ziel.links, 25000);
    EXPECT_FALSE(ziel.breite);
    EXPECT_FLOAT_EQ(*ziel.oben, 7600);
}

TEST(Fensterziel, BisherigesRechteckErsetztFehlendeWerteBeimZurueckholen) {
    const Fensterrechteck bisher{500, 600, 10000, 9000};
    {
        // width absent: the window keeps 10000, so left 28000 sticks out and is pulled to 18800
        const Fensterziel ziel = fensterzielBerechnen(eingeschaltet("28000", "100", "", "8600"),
                                                      BildschirmBreite, BildschirmHoehe, bisher);
        ASSERT_TRUE(ziel.links);
        EXPECT_FLOAT_EQ(*ziel.links, 18800);
        EXPECT_FALSE(ziel.breite) << "the width itself is still not set";
    }
    {
        // top absent: the window keeps 600; with a stored height of 16000 the bottom sticks out
        const Fensterziel ziel = fensterzielBerechnen(eingeschaltet("0", "x", "5100", "16000"),
                                                      BildschirmBreite, BildschirmHoehe, bisher);
        ASSERT_TRUE(ziel.oben);
        EXPECT_FLOAT_EQ(*ziel.oben, 200);
    }
    {
        // top absent and the window's own top keeps it on the screen: top stays absent
        const Fensterziel ziel = fensterzielBerechnen(eingeschaltet("0", "x", "5100", "8600"),
                                                      BildschirmBreite, BildschirmHoehe, bisher);
        EXPECT_FALSE(ziel.oben);
    }
    {
        // stored values win over the window's own ones
        const Fensterziel ziel = fensterzielBerechnen(eingeschaltet("100", "200", "6000", "7000"),
                                                      BildschirmBreite, BildschirmHoehe, bisher);
        erwarteRechteck(ziel, 100, 200, 6000, 7000);
    }
}

TEST(Positionswert, LesenNimmtDenGanzenText) {
    const struct {
        const char* text;
        std::optional<float> erwartet;
    } faelle[] = {
        {"1234.5", 1234.5f},   {"1234,5", 1234.5f},    {"-120", -120.0f},     {" 5100 ", 5100.0f},
        {"1e3", 1000.0f},      {"", std::nullopt},     {"abc", std::nullopt}, {"12abc", std::nullopt},
        {"1 2", std::nullopt}, {"1e40", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(positionswertLesen(f.text), f.erwartet) << '"' << f.text << '"';
    }
}

TEST(Positionswert, TextIstKurzUndGehtVerlustfreiZurueck) {
    EXPECT_EQ(positionswertText(1234.5f), "1234.5");
    EXPECT_EQ(positionswertText(-120.0f), "-120");
    EXPECT_EQ(positionswertText(5100.0f), "5100");
    EXPECT_EQ(positionswertText(0.0f), "0");
    for (float wert : {0.1f, 1.0f / 3.0f, 12345.678f, -98765.43f, 16777217.0f, 3.0e38f, 1.0e-30f}) {
        const std::string text = positionswertText(wert);
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        const std::optional<float> zurueck = positionswertLesen(text);
        ASSERT_TRUE(zurueck.has_value()) << text;
        EXPECT_EQ(*zurueck, wert) << text;
    }
}

} // namespace
} // namespace tintora
