// The first menu shows the state of the options each time it opens, and no entry keeps a tick of its own.
#include "support/form1_fixture.h"
#include "system/verknuepfungen.h"

#include <QDir>
#include <QFile>

namespace tintora::test {
namespace {

class Menuezustand : public Form1Test {
protected:
    void oeffnen() { Q_EMIT s->mnuDatei->aboutToShow(); }
    void anlegen(Platform::Ordner ordner) {
        const QString o = platform.spezialOrdner(ordner);
        ASSERT_TRUE(QDir().mkpath(o));
        QFile f(verknuepfungsdatei(o));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

TEST_F(Menuezustand, LeererSpeicherZeigtDieStandardwerte) {
    oeffnen();
    EXPECT_FALSE(s->mnuFensterPositionEinschalten->isChecked());
    EXPECT_TRUE(s->mnuSchaltertöne->isChecked()) << "the sounds are on by default";
    EXPECT_FALSE(s->mnuStartProgramme->isChecked());
    EXPECT_FALSE(s->mnuSymbolAutostart->isChecked());
    EXPECT_FALSE(s->mnuSymbolDesktop->isChecked());
    EXPECT_EQ(s->mnuAnzahlBildtöpfe->text(), "Anzahl Bildtöpfe ... 10");
    EXPECT_EQ(s->mnuAnzahlFarbtöpfe->text(), "Anzahl Farbtöpfe ... 10");
}

TEST_F(Menuezustand, HaekchenUndZahlenKommenAusDemSpeicher) {
    platform.einstellungen.insert(QStringLiteral("Schaltertöne"), QStringLiteral("0"));
    platform.einstellungen.insert(QStringLiteral("FensterPositionEinschalten"), QStringLiteral("1"));
    platform.einstellungen.insert(QStringLiteral("AnzahlBilder"), QStringLiteral("15"));
    platform.einstellungen.insert(QStringLiteral("AnzahlFarben"), QStringLiteral("4"));
    starten();
    oeffnen();
    EXPECT_TRUE(s->mnuFensterPositionEinschalten->isChecked());
    EXPECT_FALSE(s->mnuSchaltertöne->isChecked());
    EXPECT_EQ(s->mnuAnzahlBildtöpfe->text(), "Anzahl Bildtöpfe ... 15");
    EXPECT_EQ(s->mnuAnzahlFarbtöpfe->text(), "Anzahl Farbtöpfe ... 4");

    // Changed behind the menu's back: the next opening shows it.
    platform.einstellungen.insert(QStringLiteral("Schaltertöne"), QStringLiteral("1"));
    oeffnen();
    EXPECT_TRUE(s->mnuSchaltertöne->isChecked());
}

TEST_F(Menuezustand, EinKlickZeigtDenNeuenZustandNichtEinUmgeschaltetesHaekchen) {
    oeffnen();
    ASSERT_TRUE(s->mnuSchaltertöne->isChecked());
    s->mnuSchaltertöne->trigger();
    EXPECT_EQ(platform.einstellungen.value(QStringLiteral("Schaltertöne")), "0");
    EXPECT_FALSE(s->mnuSchaltertöne->isChecked());
    s->mnuSchaltertöne->trigger();
    EXPECT_EQ(platform.einstellungen.value(QStringLiteral("Schaltertöne")), "1");
    EXPECT_TRUE(s->mnuSchaltertöne->isChecked());
    oeffnen();
    EXPECT_TRUE(s->mnuSchaltertöne->isChecked());

    s->mnuFensterPositionEinschalten->trigger();
    EXPECT_EQ(platform.einstellungen.value(QStringLiteral("FensterPositionEinschalten")), "1");
    EXPECT_TRUE(s->mnuFensterPositionEinschalten->isChecked());

    // Each click on a shortcut entry creates or removes its file (the questions of the applications entry
    // answered with OK): the tick shows the file, not a toggled tick.
    for (QAction* a : {s->mnuStartProgramme, s->mnuSymbolAutostart, s->mnuSymbolDesktop}) {
        a->trigger();
        EXPECT_TRUE(a->isChecked()) << a->objectName().toStdString();
        a->trigger();
        EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();
    }
}

TEST_F(Menuezustand, VerknuepfungsdateienSetzenIhrHaekchen) {
    anlegen(Platform::Ordner::Desktop);
    anlegen(Platform::Ordner::Autostart);
    oeffnen();
    EXPECT_TRUE(s->mnuSymbolDesktop->isChecked());
    EXPECT_TRUE(s->mnuSymbolAutostart->isChecked());
    EXPECT_FALSE(s->mnuStartProgramme->isChecked());

    // A folder of that name is no shortcut.
    ASSERT_TRUE(QDir().mkpath(verknuepfungsdatei(platform.spezialOrdner(Platform::Ordner::Programme))));
    oeffnen();
    EXPECT_FALSE(s->mnuStartProgramme->isChecked());
}

} // namespace
} // namespace tintora::test
