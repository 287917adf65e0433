// The simulated colour vision on the real window ("&Extras" > "Farbsehen simulieren"): the submenu, the
// stored choice, what a stored text that names no view gives, the painted colours against the true ones, the
// status bar and the settings reset.
#include "colour/farbsehensteuerung.h"
#include "support/form1_fixture.h"
#include "widgets/qt_text.h"

#include <QActionGroup>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <map>

namespace tintora::test {
namespace {

// Settings key under which the chosen view is stored as its name.
const QString Schluessel = QStringLiteral("Farbsehen");

class Farbsehen : public Form1Test {
protected:
    // The window's colour-vision control, reached through the fixture's form.
    tintora::Farbsehen& steuerung() { return form->farbsehen(); }

    // Starts a window on the store as it is and waits until the stored view was read.
    void neuStarten() {
        // qWaitFor processes events until eingelesen() reports true or 10000 ms pass; the ASSERT
        // ends the test if the stored view was never read.
        starten();
        ASSERT_TRUE(QTest::qWaitFor([this] { return steuerung().eingelesen(); }, 10000));
    }

    // The five entries in the order the submenu must show them, matching namen in the menu test.
    std::vector<QAction*> eintraege() const {
        return {s->mnuFarbsehenNormal, s->mnuFarbsehenProtanopie, s->mnuFarbsehenDeuteranopie,
                s->mnuFarbsehenTritanopie, s->mnuFarbsehenGraustufen};
    }
    // The names of the ticked entries.
    QStringList angehakt() const {
        // The '&' mnemonic marker is removed so "&Normal" compares as "Normal".
        QStringList t;
        for (QAction* a : eintraege())
            if (a->isChecked())
                t << QString(a->text()).remove(QLatin1Char('&'));
        return t;
    }
    // Empty both when no status field was ever made and when it exists but is hidden, so Normal
    // reads as "" either way.
    QString statustext() {
        QLabel* feld = steuerung().statusfeld();
        return feld && !feld->isHidden() ? feld->text() : QString();
    }

    // The colour painted in the middle of a control.
    static QRgb gemaltBei(QWidget* w) {
        // The alpha byte is forced to opaque so the pixel compares equal to qRgb values, which
        // always carry alpha 255.
        const QImage bild = w->grab().toImage();
        return bild.pixel(bild.width() / 2, bild.height() / 2) | 0xFF000000u;
    }
    // The colour that most pixels of a rectangle of a control show (a field's fill beside its caption).
    static QRgb gemaltBei(QWidget* w, QRect r) {
        // Counts every pixel in the inclusive rectangle and returns the most common colour, so a
        // caption's few pixels are outvoted by the fill; an empty rectangle gives 0.
        const QImage bild = w->grab().toImage();
        std::map<QRgb, int> anzahl;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ++anzahl[bild.pixel(x, y) | 0xFF000000u];
        const auto meiste = std::max_element(
            anzahl.begin(), anzahl.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        return meiste == anzahl.end() ? 0 : meiste->first;
    }
    static QRgb rgb(Anteile a) { return qRgb(a.rot, a.gruen, a.blau); }

    // The colour number is r + 256g + 65536b, e.g. #336699 -> 51 + 26112 + 10027008 = 10053171;
    // the ASSERT checks the sample actually took it as its fill.
    void aktuelleFarbe(int r, int g, int b) {
        s->Text8->setText(QString::number(r + 256 * g + 65536 * b));
        ASSERT_EQ(s->Farbprobe->fuellfarbe(), r + 256 * g + 65536 * b);
    }
    void merkdatei(const QByteArray& bytes) {
        // The file is truncated first, and the ASSERT checks every byte was written.
        QFile f(m->MerkDateiPfad.toString());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray merkdateiInhalt() const {
        QFile f(m->MerkDateiPfad.toString());
        // "(fehlt)" stands for an unopenable file, so a missing file never compares equal to a
        // recorded empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
    }
};

TEST_F(Farbsehen, UntermenueNachDenBisherigenEintraegenMitFuenfAusschliesslichenEintraegen) {
    const QList<QAction*> extras = s->mnuExtras->actions();
    ASSERT_GE(extras.size(), 3);
    // The separator and submenu must come after the existing last entry, mnuPaletteImport, as the
    // last three actions of Extras.
    EXPECT_EQ(extras.at(extras.size() - 3), s->mnuPaletteImport);
    EXPECT_EQ(extras.at(extras.size() - 2), s->mnuLinieFarbsehen);
    EXPECT_TRUE(s->mnuLinieFarbsehen->isSeparator());
    EXPECT_EQ(extras.last(), s->mnuFarbsehen->menuAction());
    EXPECT_EQ(QString(s->mnuFarbsehen->title()).remove(QLatin1Char('&')), "Farbsehen simulieren");

    const QStringList namen{"Normal", "Protanopie", "Deuteranopie", "Tritanopie", "Graustufen"};
    ASSERT_EQ(s->mnuFarbsehen->actions().size(), namen.size());
    for (int i = 0; i < namen.size(); ++i) {
        QAction* a = s->mnuFarbsehen->actions().at(i);
        EXPECT_EQ(a, eintraege()[static_cast<std::size_t>(i)]);
        EXPECT_EQ(QString(a->text()).remove(QLatin1Char('&')), namen[i]);
        EXPECT_TRUE(a->isCheckable());
        ASSERT_NE(a->actionGroup(), nullptr);
        EXPECT_TRUE(a->actionGroup()->isExclusive());
    }
    EXPECT_EQ(angehakt(), QStringList{"Normal"});
    EXPECT_EQ(steuerung().sehweise(), Sehweise::Normal);

    // Each choice ticks only itself and is stored by its name; the same choice again writes nothing.
    const Sehweise weisen[] = {Sehweise::Protanopie, Sehweise::Deuteranopie, Sehweise::Tritanopie,
                               Sehweise::Graustufen, Sehweise::Normal};
    // The list ends with Normal so the test leaves the window in the default view; the
    // speicherungen count shows a repeated choice triggers no save.
    for (Sehweise w : weisen) {
        const QString name = qText(sehweiseName(w));
        SCOPED_TRACE(name.toStdString());
        steuerung().eintrag(w)->trigger();
        EXPECT_EQ(angehakt(), QStringList{name});
        EXPECT_EQ(steuerung().sehweise(), w);
        EXPECT_EQ(platform.einstellungen.value(Schluessel), name);
        const int speicherungen = platform.speicherungen;
        steuerung().eintrag(w)->trigger();
        EXPECT_EQ(angehakt(), QStringList{name});
        EXPECT_EQ(platform.speicherungen, speicherungen);
    }
}

TEST_F(Farbsehen, DieStatusleisteSagtWelcheSimulationLaeuft) {
    // The field is created only on the first non-Normal choice; after the loop, back at Normal, it
    // must still exist but be hidden, which statustext reads as "".
    EXPECT_EQ(steuerung().statusfeld(), nullptr) << "nothing is made while the view is Normal";
    const std::pair<QAction*, QString> faelle[] = {
        {s->mnuFarbsehenProtanopie, "Farbsehen: Protanopie (simuliert)"},
        {s->mnuFarbsehenDeuteranopie, "Farbsehen: Deuteranopie (simuliert)"},
        {s->mnuFarbsehenTritanopie, "Farbsehen: Tritanopie (simuliert)"},
        {s->mnuFarbsehenGraustufen, "Farbsehen: Graustufen (simuliert)"},
        {s->mnuFarbsehenNormal, ""},
    };
    for (const auto& [eintrag, text] : faelle) {
        eintrag->trigger();
        EXPECT_EQ(statustext(), text);
    }
    ASSERT_NE(steuerung().statusfeld(), nullptr);
    EXPECT_EQ(steuerung().statusfeld()->parentWidget(), s->StatusBar1);
    // The folder panel stays as it was.
    EXPECT_EQ(s->StatusBar1Ordner->parentWidget(), s->StatusBar1);
    // Adding the colour-vision field must not displace or hide the folder panel.
    EXPECT_TRUE(s->StatusBar1Ordner->isVisible());
}

TEST_F(Farbsehen, EinNeuesFensterStartetInDerGespeichertenSehweise) {
    s->mnuFarbsehenTritanopie->trigger();
    ASSERT_EQ(platform.einstellungen.value(Schluessel), "Tritanopie");
    // Pot 0 is set to red (255) so the restarted window paints it simulated while its stored value
    // stays 255.
    platform.einstellungen[QStringLiteral("Topf0")] = QString::number(255); // red
    neuStarten();
    EXPECT_EQ(steuerung().sehweise(), Sehweise::Tritanopie);
    EXPECT_EQ(angehakt(), QStringList{"Tritanopie"});
    EXPECT_EQ(statustext(), "Farbsehen: Tritanopie (simuliert)");
    EXPECT_EQ(gemaltBei(s->Topf(0)), rgb(simuliert({255, 0, 0}, Sehweise::Tritanopie)));
    EXPECT_EQ(s->Topf(0)->hintergrund(), 255);
}

TEST_F(Farbsehen, GespeicherteTexteOhneSehweiseGebenNormalUndAendernSonstNichts) {
    // Only the five exact names are views: wrong case, padding, abbreviations, 1 MiB texts,
    // embedded NUL characters and a null QString must all give Normal.
    const QString faelle[] = {
        QString(),
        QStringLiteral("protanopie"),
        QStringLiteral("GRAUSTUFEN"),
        QStringLiteral(" Deuteranopie"),
        QStringLiteral("Tritanopie "),
        QStringLiteral("Rotblind"),
        QStringLiteral("1"),
        QString(1 << 20, QLatin1Char('P')),
        QStringLiteral("Protanopie") + QString(1 << 20, QLatin1Char(' ')),
        QStringLiteral("Protanopie") + QChar(0) + QStringLiteral("x"),
        QString(QChar(0)) + QStringLiteral("Graustufen"),
    };
    platform.einstellungen[QStringLiteral("Topf0")] = QString::number(255);
    for (const QString& text : faelle) {
        // The trace shows the first 30 characters and the length, so the 1 MiB cases stay
        // readable.
        SCOPED_TRACE(text.left(30).toStdString() + " (" + std::to_string(text.size()) + ")");
        platform.einstellungen[Schluessel] = text;
        const int speicherungen = platform.speicherungen;
        neuStarten();
        EXPECT_EQ(steuerung().sehweise(), Sehweise::Normal);
        EXPECT_EQ(angehakt(), QStringList{"Normal"});
        EXPECT_EQ(steuerung().statusfeld(), nullptr);
        EXPECT_EQ(gemaltBei(s->Topf(0)), qRgb(255, 0, 0));
        // Reading the store writes nothing back: the text stays as it was.
        EXPECT_EQ(platform.einstellungen.value(Schluessel), text);
        EXPECT_EQ(platform.speicherungen, speicherungen);
    }
}

// Painted as simulated, kept as they are: the colour sample, the memo dot, a pot and a memo field; the
// picture pots and every number and file keep their true colours.
TEST_F(Farbsehen, GemaltWirdSimuliertGespeichertBleibtDieWahreFarbe) {
    // One header line and one green entry in CRLF form; pot 0 holds 255 + 128 * 256, i.e. (255,
    // 128, 0).
    const QByteArray datei = "Kopf\r\n0,255,0,gruen\r\n";
    merkdatei(datei);
    platform.einstellungen[QStringLiteral("Topf0")] = QString::number(255 + 128 * 256); // orange
    neuStarten();
    aktuelleFarbe(0x33, 0x66, 0x99);
    s->mnuFarbeMerken->trigger(); // the memo dot shows the current colour, the file gets its line
    s->mnuMFarben->trigger();
    // Field 1 is the green from the file and field 2 the colour just memorised; the rectangle must
    // be non-empty for gemaltBei to sample it.
    ASSERT_EQ(s->MFarbe->anzahl(), 2u);
    ASSERT_FALSE(s->MFarbe->feldRechteck(1).isEmpty());

    // Snapshots of the texts, the memo file, the picture pot and the settings, taken before any
    // view is chosen, to compare against after each change.
    const QString text8 = s->Text8->text();
    const QString text5 = s->Text5->text();
    const QByteArray merkdateiVorher = merkdateiInhalt();
    ASSERT_TRUE(merkdateiVorher.contains("\r\n51,102,153,")) << merkdateiVorher.constData();
    const QImage bildtopf = s->Bild(0)->grab().toImage();
    const QMap<QString, QString> speicher = platform.einstellungen;

    const Anteile probe{0x33, 0x66, 0x99};
    const Anteile topf{255, 128, 0};
    const Anteile gruen{0, 255, 0};
    for (Sehweise w :
         {Sehweise::Deuteranopie, Sehweise::Graustufen, Sehweise::Protanopie, Sehweise::Normal}) {
        SCOPED_TRACE(std::string(sehweiseName(w)));
        steuerung().eintrag(w)->trigger();
        EXPECT_EQ(gemaltBei(s->Farbprobe), rgb(simuliert(probe, w)));
        EXPECT_EQ(gemaltBei(s->Labelmerkfarbe), rgb(simuliert(probe, w)));
        EXPECT_EQ(gemaltBei(s->Topf(0)), rgb(simuliert(topf, w)));
        EXPECT_EQ(gemaltBei(s->MFarbe, s->MFarbe->feldRechteck(1)), rgb(simuliert(gruen, w)));
        EXPECT_EQ(gemaltBei(s->MFarbe, s->MFarbe->feldRechteck(2)), rgb(simuliert(probe, w)));
        // The picture pot's whole image must stay pixel for pixel as it was in every view.
        EXPECT_EQ(s->Bild(0)->grab().toImage(), bildtopf);

        EXPECT_EQ(s->Text8->text(), text8);
        EXPECT_EQ(s->Text5->text(), text5);
        EXPECT_EQ(s->Farbprobe->fuellfarbe(), 0x33 + 0x66 * 256 + 0x99 * 65536);
        EXPECT_EQ(s->Topf(0)->hintergrund(), 255 + 128 * 256);
        EXPECT_EQ(s->MFarbe->feld(1).farbe, 255 * 256);
        EXPECT_EQ(s->MFarbe->feld(2).farbe, 0x33 + 0x66 * 256 + 0x99 * 65536);
        EXPECT_EQ(merkdateiInhalt(), merkdateiVorher);
        // The stored choice is removed from both maps, since it is the one setting each trigger is
        // meant to change.
        QMap<QString, QString> ohneWahl = platform.einstellungen;
        ohneWahl.remove(Schluessel);
        QMap<QString, QString> vorherOhneWahl = speicher;
        vorherOhneWahl.remove(Schluessel);
        EXPECT_EQ(ohneWahl, vorherOhneWahl);
    }
    // Back at Normal every control paints its true colour again.
    EXPECT_EQ(gemaltBei(s->Farbprobe), rgb(probe));
    EXPECT_EQ(gemaltBei(s->Topf(0)), rgb(topf));
    EXPECT_EQ(gemaltBei(s->MFarbe, s->MFarbe->feldRechteck(1)), rgb(gruen));
}

TEST_F(Farbsehen, SpaeterAngelegteToepfeWerdenEbensoGemalt) {
    s->mnuFarbsehenProtanopie->trigger();
    // The input box is answered with 12, so pot 11 is the twelfth pot and is created after
    // Protanopie was chosen.
    platform.eingabeAntworten.push_back(QStringLiteral("12"));
    s->mnuAnzahlFarbtöpfe->trigger();
    ASSERT_NE(s->Topf(11), nullptr);
    s->Topf(11)->setzeHintergrund(255);
    EXPECT_EQ(gemaltBei(s->Topf(11)), rgb(simuliert({255, 0, 0}, Sehweise::Protanopie)));
    EXPECT_EQ(s->Topf(11)->hintergrund(), 255);
}

TEST_F(Farbsehen, EinstellungenLoeschenKehrtZuNormalZurueckAbbrechenNicht) {
    s->mnuFarbsehenDeuteranopie->trigger();
    // Cancelling the reset leaves the chosen view and its tick untouched.
    platform.meldungsAntworten.push_back(Platform::Antwort::Abbrechen);
    s->mnuEinstellungen->trigger();
    EXPECT_EQ(steuerung().sehweise(), Sehweise::Deuteranopie);
    EXPECT_EQ(angehakt(), QStringList{"Deuteranopie"});

    platform.meldungsAntworten.push_back(Platform::Antwort::Ok);
    s->mnuEinstellungen->trigger();
    // Confirming removes the stored key and returns to Normal with no status text.
    EXPECT_FALSE(platform.einstellungen.contains(Schluessel));
    EXPECT_EQ(steuerung().sehweise(), Sehweise::Normal);
    EXPECT_EQ(angehakt(), QStringList{"Normal"});
    EXPECT_EQ(statustext(), QString());
    // A red set after the reset must paint as true red, not as Deuteranopie.
    aktuelleFarbe(255, 0, 0);
    EXPECT_EQ(gemaltBei(s->Farbprobe), qRgb(255, 0, 0));
    // A window started on the emptied store starts in Normal as well.
    neuStarten();
    EXPECT_EQ(steuerung().sehweise(), Sehweise::Normal);
}

} // namespace
} // namespace tintora::test
