// The switch sounds setting through its menu entry, and the leading-number reading of stored values.
#include "support/form1_fixture.h"
#include "system/einstellungen.h"

namespace tintora::test {
namespace {

using EinstellungenTest = Form1Test;

// Each case starts from an empty store, triggers the menu entry once and checks what is stored. A
// stored 1 (also 1xyz) or no value at all turns into 0, while 0, 2 and abc all turn into 1.
TEST_F(EinstellungenTest, SchaltertoeneUmschalten) {
    struct Fall {
        const char* gespeichert; // nullptr: nothing stored
        const char* danach;
    } faelle[] = {{nullptr, "0"}, {"1", "0"}, {"0", "1"}, {"2", "1"}, {"abc", "1"}, {"1xyz", "0"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gespeichert ? f.gespeichert : "(leer)");
        // Resets the fixture's store so that one case's value does not carry over into the next.
        platform.einstellungen.clear();
        if (f.gespeichert)
            platform.einstellungen.insert(QStringLiteral("Schaltertöne"), QString::fromLatin1(f.gespeichert));
        s->mnuSchaltertöne->trigger();
        EXPECT_EQ(platform.einstellungen.value(QStringLiteral("Schaltertöne")),
                  QString::fromLatin1(f.danach));
    }
}

TEST_F(EinstellungenTest, ZahlenWerdenMitFuehrenderZahlGelesen) {
    // zahl reads the leading number of the stored text: "12 Töpfe" gives 12, "viele" gives 0, and
    // only a missing key gives the default 10.
    Einstellungen e(platform);
    platform.einstellungen.insert(QStringLiteral("AnzahlFarben"), QStringLiteral("12 Töpfe"));
    EXPECT_EQ(e.zahl(schluessel::AnzahlFarben), 12);
    platform.einstellungen.insert(QStringLiteral("AnzahlFarben"), QStringLiteral("viele"));
    EXPECT_EQ(e.zahl(schluessel::AnzahlFarben), 0);
    platform.einstellungen.remove(QStringLiteral("AnzahlFarben"));
    EXPECT_EQ(e.zahl(schluessel::AnzahlFarben), 10);
    // Textbeispiel is not inserted in this test, and text gives "Textbeispiel 123" for it.
    EXPECT_EQ(e.text(schluessel::Textbeispiel), "Textbeispiel 123");
}

} // namespace
} // namespace tintora::test
