// The memo colours on the real window: remembering into the memo file, the palette with its pick and remove
// modes, saving, and what a hand-edited or damaged file gives.
#include "collections/merkfarben.h"
#include "support/form1_fixture.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <filesystem>

namespace tintora::test {
namespace {

// The header the program writes at the fake platform's time (Saturday, 12.12.2026, 12:00), in Windows-1252.
const QByteArray Kopf =
    "Tintora Sa 12.12.2026 12:00:00  Der Inhalt dieser Datei kann ge\xe4ndert werden. Form "
    "beachten: Drei Zahlen von 0 - 256 pro Zeile, getrennt durch ein Komma. Text = beliebige "
    "Notiz.";

// Test fixture for the memo colours: its helpers drive the window's controls through `s`, read
// model state through `m`, and script or inspect the fake `platform`, which holds queued message
// answers, recorded messages and sounds, and switches that make writing fail.
class Merkfarben : public Form1Test {
protected:
    // Read from the model on every call, so after a test points `MerkDateiPfad` elsewhere, every
    // helper follows the new path.
    QString pfad() const { return m->MerkDateiPfad.toString(); }
    QByteArray inhalt() const {
        QFile f(pfad());
        // A file that cannot be opened yields the text "(fehlt)" rather than an empty array, so an
        // expected content never matches a missing file by accident.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
    }
    // Writes exactly these bytes and truncates any earlier content; a failed ASSERT here only
    // leaves this helper, though gtest still records the failure for the test.
    void schreibe(const QByteArray& bytes) const {
        QFile f(pfad());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    void farbe(int rot, int gruen, int blau) {
        // Packs the three channels into one decimal number, red + 256·green + 65536·blue; for
        // (255, 128, 0) that is 255 + 32768 = 33023.
        s->Text8->setText(QString::number(rot + 256 * gruen + 65536 * blau));
    }
    void merken() { s->mnuFarbeMerken->trigger(); }
    void oeffnen() { s->mnuMFarben->trigger(); }
    // Fields are numbered from 1, as the loops over `anzahl()` show; the click lands on the centre
    // of the field's rectangle.
    void klicke(std::size_t i, Qt::MouseButton knopf = Qt::LeftButton) {
        QTest::mouseClick(s->MFarbe, knopf, {}, s->MFarbe->feldRechteck(i).center());
    }
    // Saves the palette, answering the question with OK.
    void speichern() {
        // The answer goes into the queue before the click, because the save question is asked
        // during the click and takes the next queued answer.
        platform.meldungsAntworten.push_back(Platform::Antwort::Ok);
        s->Command1(2)->click();
    }
    // Lists each visible field by its number, or "?" when it is visible but has an empty
    // rectangle.
    std::vector<QString> beschriftungen() const {
        std::vector<QString> t;
        for (std::size_t i = 1; i <= s->MFarbe->anzahl(); ++i)
            if (s->MFarbe->feld(i).sichtbar)
                t.push_back(s->MFarbe->feldRechteck(i).isEmpty() ? QStringLiteral("?") : QString::number(i));
        return t;
    }
    QString tooltip(std::size_t i) {
        // The caption on pointing ends with the field's tooltip.
        s->MFarbe->bewegt(i);
        // Read right after `bewegt`, the frame title is the text shown for that field, e.g. "M 3
        // -  RGB (0, 0,  255)".
        return s->Frame3->titel();
    }
};

// The first remembered colour creates the file with the header, then one "r,g,b,RGB-Farbe" line
// ended by CR LF; `Label9` counts the colours remembered as "+n", the circle takes the colour and
// the sound "blubb" plays.
TEST_F(Merkfarben, DieErsteFarbeLegtDieDateiMitKopfzeileAn) {
    ASSERT_FALSE(QFile::exists(pfad()));
    EXPECT_EQ(s->Label9->text(), QString());
    farbe(255, 128, 0);
    merken();
    EXPECT_EQ(inhalt(), Kopf + "\r\n255,128,0,RGB-Farbe\r\n");
    EXPECT_EQ(s->Label9->text(), "+1");
    // 255 + 128·256 = 33023, the same number `farbe` wrote into `Text8`.
    EXPECT_EQ(s->Labelmerkfarbe->fuellfarbe(), 255 + 128 * 256);
    ASSERT_FALSE(platform.toene.empty());
    EXPECT_EQ(platform.toene.back(), "blubb");

    // A second colour is appended below the first, with no second header.
    farbe(1, 2, 3);
    merken();
    EXPECT_EQ(inhalt(), Kopf + "\r\n255,128,0,RGB-Farbe\r\n1,2,3,RGB-Farbe\r\n");
    EXPECT_EQ(s->Label9->text(), "+2");
    EXPECT_EQ(m->NeueMerkfarben, 2);
    EXPECT_TRUE(platform.meldungen.empty());
}

// Remembering a colour already in the file asks an OK/Cancel question with a question symbol and
// OK as default button 1; Cancel writes and counts nothing, OK appends the same line a second
// time.
TEST_F(Merkfarben, DieselbeFarbeZweimalFragtNach) {
    farbe(10, 20, 30);
    merken();
    platform.meldungsAntworten.push_back(Platform::Antwort::Abbrechen);
    merken();
    ASSERT_EQ(platform.meldungen.size(), 1u);
    EXPECT_EQ(platform.meldungen[0].text, "Die Farbe wurde schon gespeichert.\r\n\r\nWiederholen?\r\n");
    EXPECT_EQ(platform.meldungen[0].knoepfe, Platform::Knoepfe::OkAbbrechen);
    EXPECT_EQ(platform.meldungen[0].symbol, Platform::Symbol::Frage);
    EXPECT_EQ(platform.meldungen[0].standardKnopf, 1);
    EXPECT_EQ(s->Label9->text(), "+1");

    platform.meldungsAntworten.push_back(Platform::Antwort::Ok);
    merken();
    EXPECT_EQ(inhalt(), Kopf + "\r\n10,20,30,RGB-Farbe\r\n10,20,30,RGB-Farbe\r\n");
    EXPECT_EQ(s->Label9->text(), "+2");
}

// The line "110,20,30,RGB-Farbe" holds "10,20,30" as a substring, so only a whole-line comparison
// lets the second colour through without a question.
TEST_F(Merkfarben, NurGanzeZeilenGeltenAlsSchonGemerkt) {
    // Red 10 after red 110 with the same green and blue is another colour.
    farbe(110, 20, 30);
    merken();
    farbe(10, 20, 30);
    merken();
    EXPECT_TRUE(platform.meldungen.empty());
    EXPECT_EQ(s->Label9->text(), "+2");
}

// When appending fails, a critical message names the path, and the counter, the sound list and the
// circle colour all stay as they were.
TEST_F(Merkfarben, EinSchreibfehlerWirdGemeldetUndNichtsGezaehlt) {
    farbe(1, 2, 3);
    merken();
    // Sound count and circle colour are taken before the failing try, so the test can show that
    // neither changed.
    const auto toene = platform.toene.size();
    const Farbzahl kreis = s->Labelmerkfarbe->fuellfarbe();
    platform.anhaengenScheitert = true;
    farbe(4, 5, 6);
    merken();
    ASSERT_EQ(platform.meldungen.size(), 1u);
    EXPECT_TRUE(platform.meldungen[0].text.contains(pfad()));
    EXPECT_TRUE(platform.meldungen[0].text.startsWith("Die Farbe wurde nicht gemerkt."));
    EXPECT_EQ(platform.meldungen[0].symbol, Platform::Symbol::Kritisch);
    EXPECT_EQ(s->Label9->text(), "+1");
    EXPECT_EQ(platform.toene.size(), toene);
    EXPECT_EQ(s->Labelmerkfarbe->fuellfarbe(), kreis);

    // Not counted as remembered either: the next try asks no question.
    platform.anhaengenScheitert = false;
    // With appending working again, 4,5,6 is written without the duplicate question; the message
    // count stays at 1, so the failed try left no trace of being remembered.
    merken();
    EXPECT_EQ(platform.meldungen.size(), 1u);
    EXPECT_EQ(inhalt(), Kopf + "\r\n1,2,3,RGB-Farbe\r\n4,5,6,RGB-Farbe\r\n");
}

TEST_F(Merkfarben, EinPfadUnterEinerDateiLaesstSichNichtSchreiben) {
    // Fails for root too: a file cannot hold a folder.
    const QString datei = platform.ordner.filePath(QStringLiteral("keinOrdner"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    m->MerkDateiPfad = datei + QStringLiteral("/Farben.txt");
    merken();
    ASSERT_EQ(platform.meldungen.size(), 1u);
    EXPECT_TRUE(platform.meldungen[0].text.contains(datei + QStringLiteral("/Farben.txt")));
    // The counter stays empty, not "+0", because nothing was counted.
    EXPECT_EQ(s->Label9->text(), QString());
}

// The existing last line lacks CR LF; the new line must not be glued to it, and a file that
// already exists gets no header.
TEST_F(Merkfarben, EineLetzteZeileOhneZeilenendeBleibtGanz) {
    schreibe("12,200,7,Flur");
    farbe(1, 2, 3);
    merken();
    EXPECT_EQ(inhalt(), "12,200,7,Flur\r\n1,2,3,RGB-Farbe\r\n");
}

// Five fields come from this file; field 1 is 12 + 200·256 + 7·65536 = 509964. The colour is
// clamped to 0..255 while the tooltip shows the values as read: "-5,1e30,2.5" gives red 0, green
// 255, blue 2, that is 65280 + 131072 = 196352, and a tooltip of "(-5, 1E+30, 2)". Field 5 has no
// colour and takes the background of `MFarbe0`.
TEST_F(Merkfarben, DiePaletteZeigtJedeFarbzeile) {
    schreibe(Kopf + "\r\n12,200,7,Flur, Bad und Küche\r\n300,0,0,zu rot\r\nGrün,0,255,0\r\n\r\n"
                    "3 Farben für den Flur\r\n0,0,255,RGB-Farbe\r\n-5,1e30,2.5,x\r\n7,8\r\n");
    oeffnen();
    EXPECT_TRUE(s->Frame3->isVisible());
    EXPECT_TRUE(s->Picture3->isVisible());
    // The tag of `Picture3` holds the mode: "1" after opening, where a click picks, and "0" after
    // `Command1(0)`, where a click removes.
    EXPECT_EQ(tag(s->Picture3), "1");
    ASSERT_EQ(s->MFarbe->anzahl(), 5u);
    EXPECT_EQ(s->MFarbe->feld(1).farbe, 12 + 200 * 256 + 7 * 65536);
    EXPECT_EQ(s->MFarbe->feld(2).farbe, 255);
    EXPECT_EQ(s->MFarbe->feld(3).farbe, 255 * 65536);
    EXPECT_EQ(s->MFarbe->feld(4).farbe, 255 * 256 + 2 * 65536) << "below 0 is 0, above 255 is 255";
    EXPECT_FALSE(s->MFarbe->feld(5).hatFarbe);
    EXPECT_EQ(s->MFarbe->feld(5).farbe, s->MFarbe0->hintergrund());
    EXPECT_EQ(tooltip(2), "M 2  -  RGB (300, 0,  0)");
    EXPECT_EQ(tooltip(4), "M 4  -  RGB (-5, 1E+30,  2)");
    EXPECT_EQ(tooltip(3), "M 3  -  RGB (0, 0,  255)");
    for (std::size_t i = 1; i <= 5; ++i)
        EXPECT_FALSE(s->MFarbe->feldRechteck(i).isEmpty()) << i;
    // 5 fields: 2 columns, 3 rows.
    EXPECT_EQ(s->MFarbe->gitter().spalten, 2);
    EXPECT_EQ(s->MFarbe->gitter().zeilen, 3);
}

// A click in pick mode closes the palette and makes the field current: `Text8` gets 509964, and
// the red, green and blue values are split back out as 12, 200 and 7.
TEST_F(Merkfarben, EinKlickMachtDieFarbeZurAktuellen) {
    schreibe("12,200,7,Flur\r\n0,0,255,RGB-Farbe\r\n");
    oeffnen();
    klicke(1);
    EXPECT_FALSE(s->Frame3->isVisible());
    EXPECT_EQ(s->Text8->text(), QString::number(12 + 200 * 256 + 7 * 65536));
    EXPECT_EQ(m->RotWert, 12);
    EXPECT_EQ(m->GruenWert, 200);
    EXPECT_EQ(m->BlauWert, 7);

    // The same field again after the colour was changed elsewhere: it is taken over all the same, although
    // the decimal input still holds its number.
    s->Text1->setText(QStringLiteral("99"));
    ASSERT_EQ(m->RotWert, 99);
    oeffnen();
    klicke(1);
    EXPECT_EQ(m->RotWert, 12);
}

// The file starts with a cut-off header. Removing fields 2 and 4 (b and d) and saving writes a
// full new header in place of that first line, keeps the note line where it was, and appends the
// colour remembered while the palette was open; no `farbe` call came before it, so that colour is
// 0,0,0.
TEST_F(Merkfarben, EntfernenSpeichernUndNeuNummerieren) {
    schreibe(Kopf.left(20) + "\r\n1,0,0,a\r\n2,0,0,b\r\nmeine Notiz\r\n3,0,0,c\r\n4,0,0,d\r\n5,0,0,e");
    oeffnen();
    ASSERT_EQ(s->MFarbe->anzahl(), 5u);
    s->Command1(0)->click();
    EXPECT_EQ(tag(s->Picture3), "0");
    // In remove mode the palette shows the same cursor as the remove button.
    EXPECT_EQ(s->Picture3->cursor().shape(), s->Command1(0)->cursor().shape());
    klicke(2);
    klicke(4);
    EXPECT_FALSE(s->MFarbe->feld(2).sichtbar);
    EXPECT_TRUE(s->Frame3->isVisible()) << "removing does not close the palette";
    // A removed field is no longer hit: `feldBei` at its centre gives 0, the value for no field.
    EXPECT_EQ(s->MFarbe->feldBei(s->MFarbe->feldRechteck(2).center()), 0u);

    merken(); // remembered while the palette is open: no field, but kept by the save
    speichern();
    const auto& frage = platform.meldungen.front();
    EXPECT_EQ(frage.text, "Farbpalette speichern?\r\n" + pfad() + "\r\nDie Datei wird überschrieben.\r\n");
    EXPECT_EQ(frage.standardKnopf, 1);
    EXPECT_EQ(inhalt(), Kopf + "\r\n1,0,0,a\r\nmeine Notiz\r\n3,0,0,c\r\n5,0,0,e\r\n0,0,0,RGB-Farbe\r\n");
    // A successful save resets the count of new colours to zero.
    EXPECT_EQ(s->Label9->text(), "+0");
    EXPECT_EQ(m->NeueMerkfarben, 0);
    EXPECT_EQ(platform.toene.back(), "speichern");
    // Reopened: the kept colours numbered afresh.
    EXPECT_TRUE(s->Frame3->isVisible());
    ASSERT_EQ(s->MFarbe->anzahl(), 4u);
    EXPECT_EQ(s->MFarbe->feld(3).farbe, 5);
    EXPECT_EQ(tooltip(3), "M 3  -  RGB (5, 0,  0)");
}

// `Command1(3)` closes the palette without writing; fields removed before come back on reopening,
// and the mode returns to picking.
TEST_F(Merkfarben, AbbrechenLaesstDieDateiUnveraendert) {
    const QByteArray vorher = "1,0,0,a\r\n2,0,0,b\r\n";
    schreibe(vorher);
    oeffnen();
    s->Command1(0)->click();
    klicke(1);
    s->Command1(3)->click();
    EXPECT_FALSE(s->Frame3->isVisible());
    EXPECT_EQ(inhalt(), vorher);
    oeffnen();
    EXPECT_TRUE(s->MFarbe->feld(1).sichtbar) << "removed fields come back";
    EXPECT_EQ(tag(s->Picture3), "1");

    // A save answered with Cancel writes nothing either.
    s->Command1(0)->click();
    klicke(1);
    // Cancel to the save question leaves the file as it was.
    platform.meldungsAntworten.push_back(Platform::Antwort::Abbrechen);
    s->Command1(2)->click();
    EXPECT_EQ(inhalt(), vorher);
}

// With no file and no fields, saving writes the header and one empty line; a second save gives the
// same bytes, so the header is rewritten, not added.
TEST_F(Merkfarben, EineLeerePaletteSpeichertKopfUndEineLeereZeile) {
    oeffnen();
    EXPECT_EQ(s->MFarbe->anzahl(), 0u);
    speichern();
    EXPECT_EQ(inhalt(), Kopf + "\r\n\r\n");
    speichern();
    EXPECT_EQ(inhalt(), Kopf + "\r\n\r\n") << "saving again adds nothing";
}

// When replacing the file fails, the file keeps its old bytes, a second message after the save
// question names the path, the count is not reset and field 1 stays hidden. A later save with
// replacing working then writes only b under the new header.
TEST_F(Merkfarben, EinFehlgeschlagenesSpeichernBehaeltAlles) {
    const QByteArray vorher = "1,0,0,a\r\n2,0,0,b\r\n";
    schreibe(vorher);
    oeffnen();
    s->Command1(0)->click();
    klicke(1);
    platform.ersetzenScheitert = true;
    speichern();
    EXPECT_EQ(inhalt(), vorher);
    ASSERT_EQ(platform.meldungen.size(), 2u);
    EXPECT_TRUE(platform.meldungen[1].text.startsWith("Die Farbpalette wurde nicht gespeichert."));
    EXPECT_TRUE(platform.meldungen[1].text.contains(pfad()));
    EXPECT_NE(s->Label9->text(), "+0");
    EXPECT_FALSE(s->MFarbe->feld(1).sichtbar) << "the user's edit is still there to save again";
    platform.ersetzenScheitert = false;
    speichern();
    EXPECT_EQ(inhalt(), Kopf + "\r\n2,0,0,b\r\n");
}

// With `lesenGrenze` set, the fake platform stops reading early, so only two of the three lines
// become fields. Saving is then disabled and a message names the path, and a click on the disabled
// button leaves the file whole; reading it fully again enables saving.
TEST_F(Merkfarben, EineNichtGanzGeleseneDateiWirdNichtGespeichert) {
    schreibe("1,0,0,a\r\n2,0,0,b\r\n3,0,0,c\r\n");
    platform.lesenGrenze = 12;
    oeffnen();
    EXPECT_EQ(s->MFarbe->anzahl(), 2u);
    EXPECT_FALSE(s->Command1(2)->isEnabled());
    ASSERT_EQ(platform.meldungen.size(), 1u);
    EXPECT_TRUE(platform.meldungen[0].text.contains(pfad()));
    s->Command1(2)->click();
    EXPECT_EQ(inhalt(), "1,0,0,a\r\n2,0,0,b\r\n3,0,0,c\r\n");
    platform.lesenGrenze.reset();
    oeffnen();
    EXPECT_TRUE(s->Command1(2)->isEnabled());
}

// Outside input: whatever the file holds, the palette opens with what can be read, and a save writes every
// kept line exactly as it was read.
TEST_F(Merkfarben, SchlechteDateienBleibenBeimSpeichernErhalten) {
    // 50 << 20 bytes is 50 MiB; `fillRange` counts 32-bit words, so size / 4 = 13107200 words fill
    // it, and seed 7 gives the same bytes on every run.
    QByteArray zufall(50 << 20, '\0');
    QRandomGenerator gen(7);
    gen.fillRange(reinterpret_cast<quint32*>(zufall.data()), zufall.size() / 4);
    // One line made of six bytes plus 1 << 20 = 1048576 'x' characters.
    QByteArray langeZeile = "1,2,3," + QByteArray(1 << 20, 'x');
    struct Fall {
        const char* name;
        QByteArray datei;
        // Expected number of fields; 0 means the loop below does not check the count.
        std::size_t felder;
    };
    // The NUL case passes its length, 22, because a `QByteArray` built from a char pointer alone
    // stops at the first NUL. In the encoding case the literal is split after "\xfc", since a hex
    // escape would otherwise take the following 'c' into itself.
    const Fall faelle[] = {
        {"NUL", QByteArray("1,2,3,a\0b\r\n\0\0\r\n4,5,6\r\n", 22), 2},
        {"lange Zeile", langeZeile + "\r\n7,8,9\r\n", 2},
        {"ein und zwei Felder", "1\r\n2,3\r\n4,5,6\r\n", 3},
        {"nur LF", "1,2,3\n4,5,6\nNotiz\n", 2},
        {"UTF-8 und Windows-1252",
         "1,2,3,Gr\xc3\xbcn\r\n4,5,6,Gr\xfcn\r\nK\xfc"
         "che\r\n",
         2},
        {"riesige Zahlen", "99999999999999999999,-1e400,1e400,x\r\n", 1},
        {"50 MB Zufall", zufall, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        schreibe(f.datei);
        oeffnen();
        if (f.felder) {
            EXPECT_EQ(s->MFarbe->anzahl(), f.felder);
        }
        // Unlike a partly read file, none of these inputs disables saving.
        EXPECT_TRUE(s->Command1(2)->isEnabled());
        speichern();
        // The same lines, each now ended with CR LF, under the new header.
        QByteArray erwartet = Kopf + "\r\n";
        QList<QByteArray> zeilen = f.datei.split('\n');
        if (zeilen.last().isEmpty())
            zeilen.removeLast();
        for (QByteArray z : zeilen) {
            if (z.endsWith('\r'))
                z.chop(1);
            erwartet += z + "\r\n";
        }
        const QByteArray geschrieben = inhalt();
        // Sizes come first and equality sits inside EXPECT_TRUE, so a mismatch reports two numbers
        // instead of printing megabytes of bytes.
        EXPECT_EQ(geschrieben.size(), erwartet.size());
        EXPECT_TRUE(geschrieben == erwartet);
        // Recorded messages are cleared so that each case starts with none.
        platform.meldungen.clear();
    }
}

// A missing file is not an error: the palette is empty, no message appears and saving stays
// enabled.
TEST_F(Merkfarben, FehlendeDateiGibtEineLeerePaletteOhneMeldung) {
    oeffnen();
    EXPECT_EQ(s->MFarbe->anzahl(), 0u);
    EXPECT_TRUE(platform.meldungen.empty());
    EXPECT_TRUE(s->Command1(2)->isEnabled());
}

// A left click on the "M" remembers; a right click on it, or a left click on `W2`, opens the
// palette.
TEST_F(Merkfarben, DasMUndDasWOeffnenDiePalette) {
    farbe(9, 9, 9);
    QTest::mouseClick(s->LabelMerken, Qt::LeftButton);
    EXPECT_EQ(s->Label9->text(), "+1");
    EXPECT_FALSE(s->Frame3->isVisible());
    QTest::mouseClick(s->LabelMerken, Qt::RightButton);
    EXPECT_TRUE(s->Frame3->isVisible());
    EXPECT_EQ(s->MFarbe->anzahl(), 1u);
    s->Command1(3)->click();
    QTest::mouseClick(s->W2, Qt::LeftButton);
    EXPECT_TRUE(s->Frame3->isVisible());
    s->Command1(3)->click();

    // From the keyboard: Return on the "M" remembers, the menu key opens the palette.
    s->LabelMerken->setFocus();
    // 9,9,9 is already in the file, so Return on the "M" raises the duplicate question, which is
    // answered with OK here.
    platform.meldungsAntworten.push_back(Platform::Antwort::Ok);
    QTest::keyClick(s->LabelMerken, Qt::Key_Return);
    EXPECT_EQ(s->Label9->text(), "+2");
    QTest::keyClick(s->LabelMerken, Qt::Key_Menu);
    EXPECT_TRUE(s->Frame3->isVisible());
    // ... and Return in the palette picks its current field.
    QTest::keyClick(s->MFarbe, Qt::Key_Right);
    // Both fields hold 9,9,9, so whichever field is current, picking it sets red to 9.
    QTest::keyClick(s->MFarbe, Qt::Key_Return);
    EXPECT_FALSE(s->Frame3->isVisible());
    EXPECT_EQ(m->RotWert, 9);
}

// Each of these widgets must report the given role, have a non-empty accessible name and take
// focus by Tab.
TEST_F(Merkfarben, BildschirmleserHoerenKnoepfeUndEineListe) {
    // The "M" and the "W" are labels that had their captions before they became buttons.
    const std::pair<QWidget*, QAccessible::Role> faelle[] = {
        {s->LabelMerken, QAccessible::Button}, {s->W2, QAccessible::Button},
        {s->MFarbe, QAccessible::List},        {s->W1(3), QAccessible::Button},
        {s->F1(3), QAccessible::Button},
    };
    for (const auto& [w, rolle] : faelle) {
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(zugang, nullptr) << w->objectName().toStdString();
        EXPECT_EQ(zugang->role(), rolle) << w->objectName().toStdString();
        EXPECT_FALSE(zugang->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
        EXPECT_TRUE(w->focusPolicy() & Qt::TabFocus) << w->objectName().toStdString();
    }
}

// Each field is an accessible list item named "Merkfarbe i: Rot r, Grün g, Blau b", keeps its
// identity between calls, has the list as parent, and has a screen rectangle that `childAt` finds
// again.
TEST_F(Merkfarben, BildschirmleserHoerenJedesFeldAlsEintragMitSeinerFarbe) {
    schreibe(Kopf + "\r\n200,50,100,Notiz\r\n1,2,3,RGB-Farbe\r\n9,9,9,x\r\n");
    oeffnen();
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(s->MFarbe);
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->role(), QAccessible::List);
    EXPECT_EQ(liste->text(QAccessible::Name), QStringLiteral("Merkfarben"));
    ASSERT_EQ(liste->childCount(), 3);
    const QString namen[] = {QStringLiteral("Merkfarbe 1: Rot 200, Grün 50, Blau 100"),
                             QStringLiteral("Merkfarbe 2: Rot 1, Grün 2, Blau 3"),
                             QStringLiteral("Merkfarbe 3: Rot 9, Grün 9, Blau 9")};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* feld = liste->child(i);
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(feld->role(), QAccessible::ListItem);
        EXPECT_EQ(feld->text(QAccessible::Name), namen[i]);
        EXPECT_EQ(liste->indexOfChild(feld), i);
        EXPECT_EQ(feld->parent(), liste);
        EXPECT_EQ(liste->child(i), feld) << "an item keeps its identity";
        const QRect r = s->MFarbe->feldRechteck(static_cast<std::size_t>(i + 1));
        // The item's rectangle is the field's rectangle moved to global screen coordinates.
        EXPECT_EQ(feld->rect(), QRect(s->MFarbe->mapToGlobal(r.topLeft()), r.size()));
        EXPECT_EQ(liste->childAt(feld->rect().center().x(), feld->rect().center().y()), feld);
    }

    // The arrow keys move the focus from item to item.
    s->MFarbe->setFocus();
    // After two presses of Right the focused item is the second one, and only it reports focus.
    QTest::keyClick(s->MFarbe, Qt::Key_Right);
    QTest::keyClick(s->MFarbe, Qt::Key_Right);
    ASSERT_NE(liste->focusChild(), nullptr);
    EXPECT_EQ(liste->focusChild()->text(QAccessible::Name), namen[1]);
    EXPECT_TRUE(liste->focusChild()->state().focused);
    EXPECT_FALSE(liste->child(0)->state().focused);

    // The item's press action is the click: the colour becomes current and the palette closes.
    QAccessibleActionInterface* aktionen = liste->child(2)->actionInterface();
    ASSERT_NE(aktionen, nullptr);
    ASSERT_TRUE(aktionen->actionNames().contains(QAccessibleActionInterface::pressAction()));
    aktionen->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(m->RotWert, 9);
    EXPECT_FALSE(s->Frame3->isVisible());
}

// With 100000 lines the list reports 100000 items. The last, index 99999, comes from i = 99999:
// red is 99999 % 256 = 159, and blue is 99999 / 256 = 390, then 390 % 256 = 134. Indices 100000
// and -1 give no item.
TEST_F(Merkfarben, EineRiesigePaletteMachtEintraegeErstWennSieGefragtSind) {
    QByteArray bytes = Kopf + "\r\n";
    for (int i = 0; i < 100000; ++i)
        bytes += QByteArray::number(i % 256) + ",0," + QByteArray::number(i / 256 % 256) + ",RGB-Farbe\r\n";
    schreibe(bytes);
    oeffnen();
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(s->MFarbe);
    ASSERT_EQ(liste->childCount(), 100000);
    QAccessibleInterface* letztes = liste->child(99999);
    ASSERT_NE(letztes, nullptr);
    EXPECT_EQ(letztes->text(QAccessible::Name),
              QStringLiteral("Merkfarbe 100000: Rot 159, Grün 0, Blau 134"));
    EXPECT_EQ(liste->child(100000), nullptr);
    EXPECT_EQ(liste->child(-1), nullptr);

    // A palette opened anew with fewer fields: an item asked for before no longer answers.
    s->Command1(3)->click();
    schreibe(Kopf + "\r\n1,2,3,a\r\n");
    oeffnen();
    EXPECT_EQ(liste->childCount(), 1);
    EXPECT_FALSE(letztes->isValid());
    EXPECT_TRUE(letztes->text(QAccessible::Name).isEmpty());
}

// Opening the memo file as text hands its path to the platform's open call, and the sound "blubb"
// plays.
TEST_F(Merkfarben, AlsTextdateiOeffnen) {
    s->mnuDateiöffnen->trigger();
    ASSERT_EQ(platform.geoeffnet.size(), 1u);
    EXPECT_EQ(platform.geoeffnet[0], pfad());
    EXPECT_TRUE(platform.gestartet.empty()) << "no program is started through a shell";
    EXPECT_EQ(platform.toene.back(), "blubb");
}

// `merkDateiPfadWaehlen` gives Farben.txt in the program folder for both temporary folders, the
// empty one and the one already holding the file. For "/usr/bin", "/opt", an empty string and a
// folder that does not exist it gives Farben.txt in the data folder, which is only joined to the
// name here and need not exist.
TEST(MerkDateiPfad, ImProgrammordnerOderBeiDenDaten) {
    QTemporaryDir programm;
    QTemporaryDir mitDatei;
    QFile f(QDir(mitDatei.path()).filePath(QStringLiteral("Farben.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString daten = QStringLiteral("/daten/tintora");
    struct Fall {
        QString programm;
        QString erwartet;
    };
    const Fall faelle[] = {
        {programm.path(), QDir(programm.path()).filePath(QStringLiteral("Farben.txt"))},
        {mitDatei.path(), QDir(mitDatei.path()).filePath(QStringLiteral("Farben.txt"))},
        {QStringLiteral("/usr/bin"), daten + QStringLiteral("/Farben.txt")},
        {QStringLiteral("/opt"), daten + QStringLiteral("/Farben.txt")},
        {QString(), daten + QStringLiteral("/Farben.txt")},
        {programm.filePath(QStringLiteral("fehlt")), daten + QStringLiteral("/Farben.txt")},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(merkDateiPfadWaehlen(fall.programm, daten), fall.erwartet) << fall.programm.toStdString();
}

} // namespace
} // namespace tintora::test
