// The order of the ways to pick a colour from the screen: the desktop portal, then the loupe on X11, then a
// reason; every way scripted.
#include "system/bildschirmfarbe.h"

#include <gtest/gtest.h>

namespace tintora {
namespace {

using Ergebnis = Bildschirmaufnahme::Ergebnis;

// Scripts the four ways: a hindrance is what the check for a way returns, where nullopt means the
// way is open; a result is what taking that way returns; the counters record how often each way
// was taken.
struct Skript {
    std::optional<QString> portalHindernis;
    Bildschirmaufnahme portal;
    std::optional<QString> lupeHindernis;
    Bildschirmaufnahme lupe;
    int portalAufrufe = 0;
    int lupenAufrufe = 0;

    // The lambdas capture this and read the fields at call time, so the returned ways must not
    // outlive the script, and fields changed after this call still count.
    Aufnahmewege wege() {
        return {[this] { return portalHindernis; },
                [this] {
                    ++portalAufrufe;
                    return portal;
                },
                [this] { return lupeHindernis; },
                [this] {
                    ++lupenAufrufe;
                    return lupe;
                }};
    }
};

// The same text reappears inside the joined reason expected in
// WederPortalNochX11NenntBeideGruende.
const QString KeinPortal = QStringLiteral("kein Desktop-Portal auf dem Sitzungsbus läuft");

TEST(Bildschirmfarbe, PortalZuerst) {
    Skript s{std::nullopt, Bildschirmaufnahme::farbe(51, 102, 153), std::nullopt,
             Bildschirmaufnahme::farbe(1, 1, 1)};
    const Bildschirmaufnahme a = farbeAufnehmen(s.wege());
    EXPECT_EQ(a.ergebnis, Ergebnis::Farbe);
    EXPECT_EQ(std::tie(a.rot, a.gruen, a.blau), std::make_tuple(51, 102, 153));
    // The loupe would give 1, 1, 1, so the result and the zero count together show that the
    // portal's answer ends the search.
    EXPECT_EQ(s.lupenAufrufe, 0);
}

TEST(Bildschirmfarbe, AbbruchImPortalIstEinAbbruch) {
    Skript s{std::nullopt, Bildschirmaufnahme::abgebrochen(), std::nullopt,
             Bildschirmaufnahme::farbe(1, 1, 1)};
    // A cancel in the portal is final and does not fall back to the loupe.
    EXPECT_EQ(farbeAufnehmen(s.wege()).ergebnis, Ergebnis::Abgebrochen);
    EXPECT_EQ(s.lupenAufrufe, 0);
}

TEST(Bildschirmfarbe, OhnePortalOderWennEsScheitertDieLupeUnterX11) {
    for (const bool portalDa : {false, true}) {
        // With portalDa false the portal is blocked and never taken; with true it is taken but
        // answers with a failure; in both cases the loupe's 7, 8, 9 is the result.
        Skript s{portalDa ? std::nullopt : std::optional(KeinPortal),
                 Bildschirmaufnahme::unmoeglich(QStringLiteral("Antwort 2")), std::nullopt,
                 Bildschirmaufnahme::farbe(7, 8, 9)};
        const Bildschirmaufnahme a = farbeAufnehmen(s.wege());
        EXPECT_EQ(a.ergebnis, Ergebnis::Farbe) << portalDa;
        EXPECT_EQ(a.blau, 9);
        EXPECT_EQ(s.portalAufrufe, portalDa ? 1 : 0);
        EXPECT_EQ(s.lupenAufrufe, 1);
    }
}

// The portal gives one pixel's colour: the average of a larger square goes to the loupe, and without X11 it
// cannot be taken at all, even where the portal works.
TEST(Bildschirmfarbe, MittelwertNurMitDerLupe) {
    for (const bool x11 : {true, false}) {
        Skript s{std::nullopt, Bildschirmaufnahme::farbe(51, 102, 153),
                 x11 ? std::nullopt : std::optional(QStringLiteral("wayland")),
                 Bildschirmaufnahme::farbe(7, 8, 9)};
        Aufnahmewege wege = s.wege();
        // A side of 5 asks for the mean over a 5 × 5 square, which only the loupe takes, so the
        // open portal is skipped.
        wege.seite = 5;
        const Bildschirmaufnahme a = farbeAufnehmen(wege);
        EXPECT_EQ(s.portalAufrufe, 0) << x11;
        if (x11) {
            EXPECT_EQ(a.ergebnis, Ergebnis::Farbe);
            EXPECT_EQ(std::tie(a.rot, a.gruen, a.blau), std::make_tuple(7, 8, 9));
            EXPECT_EQ(s.lupenAufrufe, 1);
        } else {
            // The reason names the square's side and quotes the loupe's hindrance text.
            EXPECT_EQ(a.ergebnis, Ergebnis::Unmoeglich);
            EXPECT_EQ(a.grund,
                      "Den Mittelwert über 5 × 5 Bildschirmpixel nimmt nur die eigene Bildschirmlupe des "
                      "Programms auf, und die gibt es nur unter X11; diese Sitzung läuft mit „wayland“.");
            EXPECT_EQ(s.lupenAufrufe, 0);
        }
    }
    // A side of 1 is the plain pick: the portal first.
    Skript eins{std::nullopt, Bildschirmaufnahme::farbe(51, 102, 153), std::nullopt, {}};
    Aufnahmewege wege = eins.wege();
    wege.seite = 1;
    EXPECT_EQ(farbeAufnehmen(wege).blau, 153);
    EXPECT_EQ(eins.portalAufrufe, 1);
}

TEST(Bildschirmfarbe, WederPortalNochX11NenntBeideGruende) {
    // Both ways blocked: neither is taken, and the reason puts the portal's hindrance after "weil"
    // and the loupe's hindrance in a second sentence.
    Skript ohne{KeinPortal, {}, QStringLiteral("wayland"), {}};
    const Bildschirmaufnahme a = farbeAufnehmen(ohne.wege());
    EXPECT_EQ(a.ergebnis, Ergebnis::Unmoeglich);
    EXPECT_EQ(a.grund,
              "Die Farbe kann nicht vom Bildschirm aufgenommen werden, weil kein Desktop-Portal auf dem "
              "Sitzungsbus läuft. Die eigene Bildschirmlupe des Programms gibt es nur unter X11, diese "
              "Sitzung läuft mit „wayland“.");
    EXPECT_EQ(ohne.lupenAufrufe, 0);

    // A portal that is open but fails puts its own failure text into the same "weil" clause.
    Skript gescheitert{
        std::nullopt,
        Bildschirmaufnahme::unmoeglich(QStringLiteral("die Farbwahl des Desktop-Portals gescheitert ist")),
        QStringLiteral("wayland"),
        {}};
    const Bildschirmaufnahme b = farbeAufnehmen(gescheitert.wege());
    EXPECT_EQ(b.ergebnis, Ergebnis::Unmoeglich);
    EXPECT_TRUE(b.grund.startsWith(QStringLiteral("Die Farbe kann nicht vom Bildschirm aufgenommen werden, "
                                                  "weil die Farbwahl des Desktop-Portals gescheitert ist. ")))
        << b.grund.toStdString();
}

TEST(Bildschirmfarbe, LupeOhneBildschirmbild) {
    // Portal blocked and loupe open but failing: the loupe's failure is the answer.
    Skript s{KeinPortal,
             {},
             std::nullopt,
             Bildschirmaufnahme::unmoeglich(
                 QStringLiteral("Das Bild des Bildschirms konnte nicht aufgenommen werden."))};
    EXPECT_EQ(farbeAufnehmen(s.wege()).ergebnis, Ergebnis::Unmoeglich);
}

// Offscreen there is no X11: without a portal the real ways end in the reason, and nothing blocks.
TEST(Bildschirmfarbe, EchteWegeOffscreen) {
    // Only the loupe's check is called here, never the taking, so the test needs no screen; the
    // check answers with the text "offscreen".
    Aufnahmewege wege = echteAufnahmewege(nullptr);
    EXPECT_EQ(wege.lupeHindernis(), QStringLiteral("offscreen"));
}

} // namespace
} // namespace tintora
