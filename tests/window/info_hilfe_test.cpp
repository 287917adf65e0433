// The "&?" menu on the real window: the info box, the help over the picture view, the web site and the
// update question.
#include "colour/systemfarben.h"
#include "support/form1_fixture.h"
#include "system/hersteller.h"
#include "system/info_texte.h"
#include "widgets/qt_text.h"
#include "window/info_hilfe.h"
#include "window/ressourcen.h"

#include <QFile>
#include <QTest>

namespace tintora::test {
namespace {

// The example label's starting caption. A second help click, or a help click on a changed caption,
// puts it back.
const QString Beispiel = QStringLiteral("Textbeispiel 123");

class InfoHilfeTest : public Form1Test {
protected:
    // The fake program file with `bytes` bytes, last changed at `geaendert`.
    void programmdateiAnlegen(qint64 bytes, const QDateTime& geaendert) {
        // Opening write-only creates or empties the program file the platform reports. resize pads
        // it with zero bytes up to `bytes`. The time is set after resize because resizing itself
        // changes the modification time. A failed step ends only this helper.
        QFile datei(platform.programmDatei());
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_TRUE(datei.resize(bytes));
        ASSERT_TRUE(datei.setFileTime(geaendert, QFileDevice::FileModificationTime));
        datei.close();
    }

    // Line `n` (from 0) of a text, without its line end.
    static QString zeile(const QString& text, int n) {
        return text.split(QLatin1Char('\n')).value(n).remove(QLatin1Char('\r'));
    }

    static QString firma() { return qText(firmenname(hersteller::Webadresse)); }
    // The point size as a double, compared with the whole numbers 10 and 36 below.
    double schrift(const Bezeichnung* b) const { return b->font().pointSizeF(); }
};

TEST_F(InfoHilfeTest, F1ZeigtDieInfoMitJahrPfadDatumUndGroesse) {
    // Worked numbers: 2,500,000 bytes / 1024 = 2441.4, shown as "2.441 KB" with a German thousands
    // dot. The 23:30 time on 7 March 2025 gives the date line "07.03.2025".
    programmdateiAnlegen(2500000, QDateTime(QDate(2025, 3, 7), QTime(23, 30)));
    form->activateWindow();
    // F1 reaches the form only once it is the active window, so the test waits for that before
    // pressing the key.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_F1);

    ASSERT_EQ(platform.meldungen.size(), 1u);
    const FakePlatform::Meldung& m = platform.meldungen.front();
    EXPECT_EQ(m.titel, "Info");
    EXPECT_EQ(m.knoepfe, Platform::Knoepfe::Ok);
    EXPECT_EQ(m.symbol, Platform::Symbol::Information);
    EXPECT_EQ(m.standardKnopf, 0);

    // The path in lower case: the fake program file is called "Tintora".
    const QString pfad = platform.programmDatei().toLower();
    // This guard shows that the path has upper-case letters, so the line-13 check really proves
    // the lower-casing.
    ASSERT_NE(pfad, platform.programmDatei());
    EXPECT_EQ(zeile(m.text, 1), "Tintora  V. 2.0.46  Freeware (kostenlos)");
    EXPECT_EQ(zeile(m.text, 3), "Entwickelt seit 2026 von " + firma());
    // The year of the clock, not of the program file.
    EXPECT_EQ(zeile(m.text, 5), "AD, Anno Domini, im Jahre des Herrn, 2026 n. Chr.");
    EXPECT_EQ(zeile(m.text, 13), pfad);
    EXPECT_EQ(zeile(m.text, 15), "Letzte Änderung: 07.03.2025");
    EXPECT_EQ(zeile(m.text, 16), "Dateigröße: 2.441 KB");
    // The same values go into infoText, so the whole message is checked, not just the sampled
    // lines.
    const Programmdatei datei{pfad.toStdString(), Datum{7, 3, 2025}, 2500000};
    EXPECT_EQ(m.text, qText(infoText(2026, firma().toStdString(), datei)));
    EXPECT_TRUE(platform.toene.empty());
}

TEST_F(InfoHilfeTest, OhneProgrammdateiErscheintDieInfoMitLeerenDateizeilen) {
    // This test writes no program file, so the file lines of the info stay empty.
    ASSERT_FALSE(QFile::exists(platform.programmDatei()));
    s->mnuInfo->trigger();
    ASSERT_EQ(platform.meldungen.size(), 1u);
    const QString& text = platform.meldungen.front().text;
    EXPECT_EQ(text, qText(infoText(2026, firma().toStdString(), Programmdatei{})));
    // After "Verzeichnis: " there are six empty CRLF line ends.
    EXPECT_TRUE(text.endsWith(QStringLiteral("Verzeichnis: \r\n\r\n\r\n\r\n\r\n\r\n")));
    EXPECT_TRUE(form->isVisible());
}

TEST_F(InfoHilfeTest, HilfeZeigtDenHilfetextUndDerZweiteKlickDasTextbeispiel) {
    ASSERT_EQ(s->Label4->text(), Beispiel);
    ASSERT_TRUE(s->Pfeil->isVisible());
    const QImage hilfebild = eingebautesBild(107);
    ASSERT_FALSE(hilfebild.isNull());
    // The view must not show the help picture yet, so the check after the click proves a change.
    ASSERT_NE(s->Picture2->bild(), hilfebild);

    s->mnuHilfe2->trigger();
    EXPECT_EQ(s->Picture2->bild(), hilfebild);
    EXPECT_EQ(s->Label4->text(), qText(hilfeText()));
    EXPECT_EQ(schrift(s->Label4), 10);
    EXPECT_EQ(s->Label4->vordergrund(), Weiss);
    // The shadow follows caption and size.
    EXPECT_EQ(s->Label4b->text(), s->Label4->text());
    EXPECT_EQ(schrift(s->Label4b), 10);
    // The help shows a white caption in 10 points, mirrored by the shadow, with one sound.
    EXPECT_EQ(platform.toene, std::vector<QString>{QStringLiteral("einblenden")});

    // The second click switches the caption back to the example in 36 points and plays a second
    // sound. The help picture stays in the view.
    s->mnuHilfe2->trigger();
    EXPECT_EQ(s->Label4->text(), Beispiel);
    EXPECT_EQ(schrift(s->Label4), 36);
    EXPECT_EQ(s->Label4b->text(), Beispiel);
    EXPECT_EQ(schrift(s->Label4b), 36);
    EXPECT_EQ(s->Picture2->bild(), hilfebild);
    EXPECT_EQ(platform.toene.size(), 2u);
    EXPECT_EQ(platform.toene.back(), "einblenden");
}

// With a caption and size the user changed, the first help click restores the example. Only the
// next click shows the help text.
TEST_F(InfoHilfeTest, HilfeErsetztEinVomNutzerGeaendertesBeispiel) {
    QFont f = s->Label4->font();
    f.setPointSizeF(20);
    s->Label4->setFont(f);
    s->Label4->setzeText(QStringLiteral("Mein eigener Text"));

    s->mnuHilfe2->trigger();
    EXPECT_EQ(s->Label4->text(), Beispiel);
    EXPECT_EQ(schrift(s->Label4), 36);
    EXPECT_EQ(s->Label4b->text(), Beispiel);
    EXPECT_EQ(schrift(s->Label4b), 36);

    s->mnuHilfe2->trigger();
    EXPECT_EQ(s->Label4->text(), qText(hilfeText()));
}

TEST_F(InfoHilfeTest, HilfeFaehrtDasSeitenfeldOhneZweitenTonAus) {
    // With the panel folded in, help also slides it out: the arrow hides, Timer1 starts with tag
    // "+", and pending input is forgotten once.
    s->mnuHilfe2->trigger();
    EXPECT_FALSE(s->Pfeil->isVisible());
    EXPECT_EQ(tag(s->Timer1), "+");
    EXPECT_TRUE(s->Timer1->isActive());
    EXPECT_EQ(platform.eingabeVergessenAufrufe, 1);
    // The timer runs the slide to its end; the help's own sound is the only one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s->Timer1->isActive(); }, 10000));
    EXPECT_EQ(form->platz().fensterTwips().breite, static_cast<float>(m->BreiteAusgefahren));
    EXPECT_EQ(platform.toene, std::vector<QString>{QStringLiteral("einblenden")});
    EXPECT_FALSE(s->Picture2->zeichnung().isNull());
}

// The panel is slid out first, and the drawing and the forget counter are cleared, so only the
// help's own effects are counted.
TEST_F(InfoHilfeTest, HilfeBeiAusgefahrenemSeitenfeldPasstNurDasBildEin) {
    QTest::mouseClick(s->Pfeil, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s->Timer1->isActive(); }, 10000));
    ASSERT_FALSE(s->Pfeil->isVisible());
    s->Picture2->zeichnungLoeschen();
    platform.eingabeVergessenAufrufe = 0;
    const float breite = form->platz().fensterTwips().breite;

    s->mnuHilfe2->trigger();
    // With the panel already out, help starts no slide, forgets no input and keeps the width.
    EXPECT_FALSE(s->Timer1->isActive());
    EXPECT_EQ(platform.eingabeVergessenAufrufe, 0);
    EXPECT_EQ(form->platz().fensterTwips().breite, breite);
    // The help picture, stretched over the view.
    const QImage& zeichnung = s->Picture2->zeichnung();
    ASSERT_FALSE(zeichnung.isNull());
    EXPECT_EQ(zeichnung.size(), s->Picture2->size());
    const QImage hilfebild = eingebautesBild(107);
    // Matching top-left pixels show that the help picture, not some other image, fills the view.
    EXPECT_EQ(zeichnung.pixelColor(0, 0).rgb(), hilfebild.pixelColor(0, 0).rgb());
}

// The menu entry's caption is the firm name taken from the web address. Triggering it opens that
// address directly.
TEST_F(InfoHilfeTest, HomepageOeffnetDieWebadresseOhneFrageUndTon) {
    EXPECT_EQ(s->mnuHomepage->text(), firma());
    s->mnuHomepage->trigger();
    EXPECT_EQ(platform.geoeffnet, std::vector<QString>{qText(hersteller::Webadresse)});
    EXPECT_TRUE(platform.meldungen.empty());
    EXPECT_TRUE(platform.toene.empty());
}

TEST_F(InfoHilfeTest, UpdateAbbrechenLaesstDasProgrammLaufenUndOeffnetNichts) {
    // A 10-byte program file exists, so the path line of the question is filled.
    programmdateiAnlegen(10, QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
    platform.meldungsAntworten = {Platform::Antwort::Abbrechen};
    s->mnuUpdate->trigger();

    ASSERT_EQ(platform.meldungen.size(), 1u);
    const FakePlatform::Meldung& m = platform.meldungen.front();
    EXPECT_EQ(m.titel, "Tintora - neuere Programm-Version installieren...");
    EXPECT_EQ(m.knoepfe, Platform::Knoepfe::OkAbbrechen);
    EXPECT_EQ(m.symbol, Platform::Symbol::Frage);
    // The default button is 1 here, the cancel choice, while the info box uses 0.
    EXPECT_EQ(m.standardKnopf, 1);
    const QString pfad = platform.programmDatei().toLower();
    EXPECT_EQ(zeile(m.text, 1), pfad);
    EXPECT_EQ(zeile(m.text, 3), "Im Jahr 2026 angeboten von " + firma());
    EXPECT_EQ(m.text, qText(updateText(2026, firma().toStdString(), pfad.toStdString())));

    // Cancel keeps the window open and opens neither an address nor a folder.
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(platform.geoeffnet.empty());
    EXPECT_TRUE(platform.imDateimanager.empty());
}

TEST_F(InfoHilfeTest, UpdateOkSchliesstOeffnetDasArchivUndZeigtDieDokumente) {
    platform.meldungsAntworten = {Platform::Antwort::Ok};
    s->mnuUpdate->trigger();

    ASSERT_EQ(platform.meldungen.size(), 1u);
    // Without a program file its line stays empty.
    EXPECT_EQ(zeile(platform.meldungen.front().text, 1), "");
    // OK hides the window, opens the download address with the archive name appended, and shows
    // the documents folder in the file manager.
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(platform.geoeffnet, std::vector<QString>{qText(hersteller::Downloadadresse) +
                                                       QStringLiteral("tintora_entpacken_.zip")});
    EXPECT_EQ(platform.imDateimanager,
              std::vector<QString>{platform.spezialOrdner(Platform::Ordner::Dokumente)});
}

} // namespace
} // namespace tintora::test
