// "Einstellungen löschen...": the question, every key gone, the memo-colour file kept, and the window back on
// its defaults.
#include "support/form1_fixture.h"
#include "system/zuruecksetzen.h"
#include "window/ressourcen.h"

#include <QFile>

namespace tintora::test {
namespace {

// Each test fills the store, starts the form, then writes the memo file; merkDatei must run after
// starten() so that the start does not overwrite the path it puts into the model.
class ZuruecksetzenTest : public Form1Test {
protected:
    // A store as a long-used program leaves it: every kind of key of the program.
    void vollerSpeicher() {
        // Counts that differ from an empty store: "AnzahlFarben" 15 and "AnzahlBilder" 12 give 15
        // colour pots and 12 picture pots after the start, against 10 each after the reset.
        const std::pair<const char*, const char*> werte[] = {
            {"FensterPositionEinschalten", "1"},
            {"FensterPosLinks", "1500"},
            {"FensterPosOben", "900"},
            {"FensterPosRechts", "11000"},
            {"FensterPosUnten", "9000"},
            {"Schaltertöne", "0"},
            {"AnzahlFarben", "15"},
            {"AnzahlBilder", "12"},
            {"Textbeispiel", "Mein Text"},
            {"Topf0", "255"},
            {"Topf3", "65280"},
            {"Topf14", "123456"},
            {"NameMerkspeicher4", "Herbst"},
            {"Merkspeicher4 Farbtopf0", "255"},
        };
        for (const auto& [k, w] : werte)
            platform.einstellungen.insert(QString::fromUtf8(k), QString::fromUtf8(w));
    }
    // EXPECT rather than ASSERT, since gtest's ASSERT macros return void and cannot be used in a
    // function that returns a QString.
    QString merkDatei() {
        const QString pfad = platform.ordner.filePath(QStringLiteral("Farben.txt"));
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Inhalt);
        m->MerkDateiPfad = pfad;
        return pfad;
    }
    // A missing file reads as "<fehlt>", so it cannot match Inhalt the way an empty read might.
    static QByteArray gelesen(const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }
    // CRLF line ends, a tab and a byte above 0x7F, so any rewrite or re-encoding of the kept file
    // would show in the raw byte comparison.
    const QByteArray Inhalt = QByteArray("Farben\r\n255\r\n65280\tgr\xfcn\r\n");
};

// The store, the save count, the pot count and the hidden arrow are all checked after Cancel, so
// any partial reset would show.
TEST_F(ZuruecksetzenTest, DieFrageNenntDieMerkdateiUndAbbrechenBehaeltAlles) {
    vollerSpeicher();
    starten();
    const QString datei = merkDatei();
    const auto vorher = platform.einstellungen;
    const int speicherungen = platform.speicherungen;
    s->Pfeil->hide();
    // The queued answer is taken by the one question the menu item asks.
    platform.meldungsAntworten.push_back(Platform::Antwort::Abbrechen);

    s->mnuEinstellungen->trigger();

    ASSERT_EQ(platform.meldungen.size(), 1u);
    const auto& frage = platform.meldungen.front();
    EXPECT_EQ(frage.text,
              QStringLiteral("Alle Einstellungen löschen?\r\n(Fensterposition, Farben, Bilder)\r\nOhne ") +
                  datei + QStringLiteral("\r\n\r\n= Standardeinstellungen. Programm neu starten."));
    EXPECT_EQ(frage.knoepfe, Platform::Knoepfe::OkAbbrechen);
    EXPECT_EQ(frage.symbol, Platform::Symbol::Frage);
    EXPECT_EQ(frage.standardKnopf, 1) << "Abbrechen is the default button";
    EXPECT_TRUE(frage.titel.isEmpty()) << "the application title";

    EXPECT_EQ(platform.einstellungen, vorher);
    EXPECT_EQ(platform.speicherungen, speicherungen);
    EXPECT_EQ(s->Topf.anzahl(), 15);
    EXPECT_FALSE(s->Pfeil->isVisible());
}

TEST_F(ZuruecksetzenTest, OkLoeschtJedenSchluesselUndBehaeltDieMerkdatei) {
    vollerSpeicher();
    starten();
    const QString datei = merkDatei();
    ASSERT_EQ(s->Topf.anzahl(), 15);
    ASSERT_EQ(s->Bild.anzahl(), 12);
    // Picture 105 and the maximized window make the reset visible: afterwards the picture is 100
    // and the window is not maximized.
    s->Picture2->setzeBild(eingebautesBild(105));
    s->Pfeil->hide();
    form->showMaximized();

    s->mnuEinstellungen->trigger();

    EXPECT_TRUE(platform.einstellungen.isEmpty()) << platform.einstellungen.keys().join(u',').toStdString();
    EXPECT_EQ(gelesen(datei), Inhalt);

    // The window on the defaults of an empty store.
    EXPECT_FALSE(form->isMaximized());
    // Defaults of an empty store: at 0,0, with a size of 5100 by 8600 twips.
    const Twips t = form->platz().fensterTwips();
    EXPECT_FLOAT_EQ(t.links, 0);
    EXPECT_FLOAT_EQ(t.oben, 0);
    EXPECT_FLOAT_EQ(t.breite, 5100);
    EXPECT_FLOAT_EQ(t.hoehe, 8600);
    // Ten white pots with their buttons, ten picture pots with their built-in pictures.
    ASSERT_EQ(s->Topf.anzahl(), 10);
    EXPECT_EQ(s->Topfschalter.anzahl(), 10);
    s->Topf.fuerAlle([](Bildbox* topf, int n) { EXPECT_EQ(topf->hintergrund(), Weiss) << "pot " << n; });
    ASSERT_EQ(s->Bild.anzahl(), 10);
    EXPECT_EQ(s->Bild(4)->bild(), eingebautesBild(104));
    EXPECT_EQ(s->Picture2->bild(), eingebautesBild(100));
    EXPECT_TRUE(s->Pfeil->isVisibleTo(form.get()));

    // A second start from the store the reset left gives the same window.
    starten();
    EXPECT_EQ(s->Topf.anzahl(), 10);
    EXPECT_TRUE(s->Topf(0)->hintergrund() == Weiss);
}

TEST_F(ZuruecksetzenTest, DasMenueZeigtDanachDieStandardwerte) {
    // The menu state read right after the reset shows the defaults of an empty store.
    vollerSpeicher();
    starten();
    s->mnuEinstellungen->trigger();
    // The ticks and captions are checked as the Datei menu would show them when opened, right
    // after the reset.
    Q_EMIT s->mnuDatei->aboutToShow();
    EXPECT_FALSE(s->mnuFensterPositionEinschalten->isChecked());
    EXPECT_TRUE(s->mnuSchaltertöne->isChecked());
    // 10 is the default of an empty store, not the 15 from vollerSpeicher.
    EXPECT_EQ(s->mnuAnzahlFarbtöpfe->text(), "Anzahl Farbtöpfe ... 10");
    EXPECT_EQ(s->mnuAnzahlBildtöpfe->text(), "Anzahl Bildtöpfe ... 10");
}

} // namespace
} // namespace tintora::test
