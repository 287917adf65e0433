// The contrast check on the real window ("&Extras" > "Kontrast prüfen..."): the window it opens, the ratio
// and verdicts for the current colour on each kind of background, the own colour typed in any notation, and
// the window following the current colour.
#include "collections/farbtoepfe.h"
#include "colour/kontrast.h"
#include "colour/kontrastfenster.h"
#include "colour/kontrastpruefung.h"
#include "support/form1_fixture.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>

namespace tintora::test {
namespace {

class Kontrastpruefung : public Form1Test {
protected:
    // Makes a colour current through the decimal input, as a user types it. Component fields that already
    // show their values raise no Change, so the colour passes through another one first.
    void aktuelleFarbe(int r, int g, int b) {
        const int zahl = r + 256 * g + 65536 * b;
        ersetze(s->Text8, QString::number(zahl ^ 0x010101));
        ersetze(s->Text8, QString::number(zahl));
        ASSERT_EQ(s->Farbprobe->fuellfarbe(), zahl);
    }

    Kontrastfenster* oeffnen() {
        s->mnuKontrast->trigger();
        return form->kontrastpruefung().fenster();
    }

    QStringList eintraege() const {
        QStringList t;
        QComboBox* wahl = fenster()->hintergrund();
        for (int i = 0; i < wahl->count(); ++i)
            t << wahl->itemText(i);
        return t;
    }

    Kontrastfenster* fenster() const { return form->kontrastpruefung().fenster(); }

    // Chooses a background from the list as a click on it does.
    void waehle(const QString& text) {
        QComboBox* wahl = fenster()->hintergrund();
        const int i = wahl->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        wahl->setCurrentIndex(i);
        Q_EMIT wahl->activated(i);
    }

    void tippeEigene(const QString& text) { ersetze(fenster()->eigeneFarbe(), text); }

    QString verhaeltnis() const { return fenster()->verhaeltnis()->text(); }
    QString urteil(Kontrastfenster::Urteil u) const { return fenster()->urteil(u)->text(); }
    Anteile hintergrund() const { return fenster()->beispiel()->hintergrund(); }

    void merkdatei(const QByteArray& bytes) {
        QFile f(m->MerkDateiPfad.toString());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
};

const QString Bestanden = QStringLiteral("✓ bestanden");
const QString NichtBestanden = QStringLiteral("✗ nicht bestanden");

QString urteilText(bool bestanden) {
    return bestanden ? Bestanden : NichtBestanden;
}

TEST_F(Kontrastpruefung, MenueOeffnetEinNichtModalesFensterMitDerAktuellenFarbe) {
    EXPECT_EQ(s->mnuKontrast->text(), "Kontrast prüfen...");
    EXPECT_TRUE(s->mnuExtras->actions().contains(s->mnuKontrast));
    EXPECT_EQ(form->kontrastpruefung().fenster(), nullptr) << "nothing is made before the menu is used";
    aktuelleFarbe(0x76, 0x76, 0x76);

    Kontrastfenster* f = oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->isWindow());
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(f->parentWidget(), form.get());
    EXPECT_EQ(f->windowTitle(), "Kontrast prüfen");
    EXPECT_EQ(f->textfarbe()->farbe(), (Anteile{0x76, 0x76, 0x76}));
    EXPECT_EQ(f->textfarbeCode()->text(), "#767676");

    // Ten pots by default, counted from 1 as their buttons are.
    QStringList erwartet{QStringLiteral("Weiß"), QStringLiteral("Schwarz")};
    for (int n = 1; n <= 10; ++n)
        erwartet << QStringLiteral("Topf %1").arg(n);
    erwartet << QStringLiteral("Eigene Farbe");
    EXPECT_EQ(eintraege(), erwartet);
    // White is chosen first.
    EXPECT_EQ(f->hintergrund()->currentText(), "Weiß");
    EXPECT_EQ(verhaeltnis(), "4,54 : 1");
    EXPECT_TRUE(f->meldung()->text().isEmpty());
}

// The known pairs on white and black, through the window: the ratio to two decimals with a German comma,
// the verdicts on the unrounded ratio (#959595 shows "3,00 : 1" and still fails 3 : 1).
TEST_F(Kontrastpruefung, VerhaeltnisUndUrteileImFenster) {
    const struct {
        Anteile text;
        const char* hintergrund;
        const char* verhaeltnis;
        bool aaNormal, aaaNormal, aaGross, aaaGross, elemente;
    } faelle[] = {
        {{0x76, 0x76, 0x76}, "Weiß", "4,54 : 1", true, false, true, true, true},
        {{0x77, 0x77, 0x77}, "Weiß", "4,48 : 1", false, false, true, false, true},
        {{0x94, 0x94, 0x94}, "Weiß", "3,03 : 1", false, false, true, false, true},
        {{0x95, 0x95, 0x95}, "Weiß", "3,00 : 1", false, false, false, false, false},
        {{0x59, 0x59, 0x59}, "Weiß", "7,00 : 1", true, true, true, true, true},
        {{0, 0, 0}, "Weiß", "21,00 : 1", true, true, true, true, true},
        {{255, 255, 255}, "Schwarz", "21,00 : 1", true, true, true, true, true},
        {{0, 0, 0}, "Schwarz", "1,00 : 1", false, false, false, false, false},
        {{0x76, 0x76, 0x76}, "Schwarz", "4,62 : 1", true, false, true, true, true},
    };
    oeffnen();
    ASSERT_NE(fenster(), nullptr);
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.text.rot << "," << fall.text.gruen << "," << fall.text.blau
                                        << " auf " << fall.hintergrund);
        aktuelleFarbe(fall.text.rot, fall.text.gruen, fall.text.blau);
        waehle(QString::fromUtf8(fall.hintergrund));
        EXPECT_EQ(verhaeltnis(), fall.verhaeltnis);
        EXPECT_EQ(urteil(Kontrastfenster::AaNormal), urteilText(fall.aaNormal));
        EXPECT_EQ(urteil(Kontrastfenster::AaaNormal), urteilText(fall.aaaNormal));
        EXPECT_EQ(urteil(Kontrastfenster::AaGross), urteilText(fall.aaGross));
        EXPECT_EQ(urteil(Kontrastfenster::AaaGross), urteilText(fall.aaaGross));
        EXPECT_EQ(urteil(Kontrastfenster::Elemente), urteilText(fall.elemente));
        EXPECT_EQ(fenster()->beispiel()->textfarbe(), fall.text);
        // A screen reader hears the level, the kind of text and the result.
        EXPECT_EQ(fenster()->urteil(Kontrastfenster::AaNormal)->accessibleName(),
                  QStringLiteral("AA, normaler Text: ") + (fall.aaNormal ? "bestanden" : "nicht bestanden"));
    }
}

// The sample is drawn: the background fills it, and the text colour is on it.
TEST_F(Kontrastpruefung, BeispielZeigtTextfarbeAufDemHintergrund) {
    aktuelleFarbe(200, 30, 40);
    oeffnen();
    ASSERT_NE(fenster(), nullptr);
    tippeEigene(QStringLiteral("#1E90FF"));
    Kontrastbeispiel* beispiel = fenster()->beispiel();
    ASSERT_GT(beispiel->width(), 100);
    const QImage bild = beispiel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int hintergrund = 0;
    int text = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            hintergrund += p == qRgb(30, 144, 255);
            text += p == qRgb(200, 30, 40);
        }
    EXPECT_EQ(bild.pixel(1, 1), qRgb(30, 144, 255));
    EXPECT_GT(hintergrund, bild.width() * bild.height() / 2);
    EXPECT_GT(text, 50) << "both sizes of the sample text are drawn in the text colour";
}

TEST_F(Kontrastpruefung, HintergrundAusEinemFarbtopf) {
    // Pot 3 gets #767676 the way a user drops it: current colour, then a click on the pot.
    aktuelleFarbe(0x76, 0x76, 0x76);
    form->farbtoepfe().Topf_MouseUp(2);
    aktuelleFarbe(255, 255, 255);
    oeffnen();
    ASSERT_NE(fenster(), nullptr);
    waehle(QStringLiteral("Topf 3"));
    EXPECT_EQ(hintergrund(), (Anteile{0x76, 0x76, 0x76}));
    EXPECT_EQ(verhaeltnis(), "4,54 : 1");
    EXPECT_EQ(urteil(Kontrastfenster::AaNormal), Bestanden);
    // The list shows the pot's colour beside its name.
    const QImage symbol =
        fenster()->hintergrund()->itemIcon(fenster()->hintergrund()->currentIndex()).pixmap(16, 16).toImage();
    EXPECT_EQ(QColor(symbol.pixel(8, 8)), QColor(0x76, 0x76, 0x76));

    // A pot filled anew while the window is open: the list is read again as it opens, and the chosen pot
    // gives its new colour.
    aktuelleFarbe(0, 0, 0);
    form->farbtoepfe().Topf_MouseUp(2);
    aktuelleFarbe(255, 255, 255);
    ASSERT_EQ(verhaeltnis(), "4,54 : 1");
    fenster()->hintergrund()->showPopup();
    fenster()->hintergrund()->hidePopup();
    EXPECT_EQ(fenster()->hintergrund()->currentText(), "Topf 3");
    EXPECT_EQ(hintergrund(), (Anteile{0, 0, 0}));
    EXPECT_EQ(verhaeltnis(), "21,00 : 1");

    // With four pots only those four are offered; the chosen pot stays chosen.
    platform.eingabeAntworten.push_back(QStringLiteral("4"));
    s->mnuAnzahlFarbtöpfe->trigger();
    oeffnen();
    const QStringList liste = eintraege();
    EXPECT_TRUE(liste.contains(QStringLiteral("Topf 4")));
    EXPECT_FALSE(liste.contains(QStringLiteral("Topf 5")));
    EXPECT_EQ(fenster()->hintergrund()->currentText(), "Topf 3");
    EXPECT_EQ(verhaeltnis(), "21,00 : 1");
}

TEST_F(Kontrastpruefung, HintergrundAusDenMerkfarben) {
    merkdatei("Tintora Sa 12.12.2026 12:00:00  Kopfzeile\r\n"
              "118,118,118,Grau f\xc3\xbcr Text\r\n"
              "eine Notiz ohne Farbe\r\n"
              "255\r\n"
              "0,0,0,Schwarz\ttab\r\n");
    aktuelleFarbe(255, 255, 255);
    oeffnen();
    ASSERT_NE(fenster(), nullptr);
    const QStringList liste = eintraege();
    // The line's text names the colour (control characters as blanks); lines without colour are left out.
    EXPECT_TRUE(liste.contains(QStringLiteral("118,118,118,Grau für Text"))) << liste.join('|').toStdString();
    EXPECT_TRUE(liste.contains(QStringLiteral("0,0,0,Schwarz tab"))) << liste.join('|').toStdString();
    EXPECT_FALSE(liste.contains(QStringLiteral("255")));
    EXPECT_FALSE(liste.contains(QStringLiteral("eine Notiz ohne Farbe")));
    EXPECT_EQ(liste.back(), "Eigene Farbe");

    waehle(QStringLiteral("118,118,118,Grau für Text"));
    EXPECT_EQ(hintergrund(), (Anteile{118, 118, 118}));
    EXPECT_EQ(verhaeltnis(), "4,54 : 1");

    // A colour remembered while the window is open is offered at its next opening.
    QFile f(m->MerkDateiPfad.toString());
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("30,144,255,Blau\r\n");
    f.close();
    oeffnen();
    EXPECT_TRUE(eintraege().contains(QStringLiteral("30,144,255,Blau")));
    EXPECT_EQ(fenster()->hintergrund()->currentText(), "118,118,118,Grau für Text");
}

// A long file lists its first 1000 colours and says that more exist; the note cannot be chosen.
TEST_F(Kontrastpruefung, HoechstensTausendMerkfarbenUndEinHinweis) {
    QByteArray bytes;
    for (int i = 0; i < 1005; ++i)
        bytes += QByteArray::number(i % 256) + ",0,0,Farbe " + QByteArray::number(i + 1) + "\r\n";
    merkdatei(bytes);
    oeffnen();
    ASSERT_NE(fenster(), nullptr);
    const QStringList liste = eintraege();
    EXPECT_TRUE(liste.contains(QStringLiteral("231,0,0,Farbe 1000")));
    EXPECT_FALSE(liste.contains(QStringLiteral("232,0,0,Farbe 1001")));
    const int hinweis = fenster()->hintergrund()->findText(
        QStringLiteral("… weitere Merkfarben (nur die ersten 1000 sind aufgeführt)"));
    ASSERT_GE(hinweis, 0) << liste.join('|').toStdString();
    EXPECT_EQ(hinweis, liste.size() - 2);
    EXPECT_EQ(liste.count(), 2 + 10 + 1000 + 1 + 1);

    waehle(QStringLiteral("Schwarz"));
    const QString vorher = verhaeltnis();
    Q_EMIT fenster()->hintergrund()->activated(hinweis);
    EXPECT_EQ(fenster()->hintergrund()->currentText(), "Schwarz");
    EXPECT_EQ(verhaeltnis(), vorher);
}

// A file larger than the read limit: the line the limit cuts off would read as another colour, so it is left
// out, and the list says that more exist.
TEST_F(Kontrastpruefung, MerkdateiUeberDerLesegrenze) {
    merkdatei("10,20,30,a\r\n40,50,60,b\r\n70,80,90,c\r\n");
    platform.lesenGrenze = 19; // "10,20,30,a\r\n40,50,6"
    oeffnen();
    ASSERT_NE(fenster(), nullptr);
    const QStringList liste = eintraege();
    EXPECT_TRUE(liste.contains(QStringLiteral("10,20,30,a")));
    EXPECT_FALSE(liste.contains(QStringLiteral("40,50,6"))) << liste.join('|').toStdString();
    EXPECT_TRUE(liste.contains(QStringLiteral("… weitere Merkfarben (nur die ersten 1000 sind aufgeführt)")));
    EXPECT_EQ(liste.size(), 2 + 10 + 1 + 1 + 1);
}

TEST_F(Kontrastpruefung, OhneMerkdateiNurDieFestenEintraege) {
    QFile::remove(m->MerkDateiPfad.toString());
    oeffnen();
    ASSERT_NE(fenster(), nullptr);
    EXPECT_EQ(eintraege().size(), 2 + 10 + 1);
}

TEST_F(Kontrastpruefung, EigeneFarbeInJederSchreibweise) {
    aktuelleFarbe(255, 255, 255);
    oeffnen();
    ASSERT_NE(fenster(), nullptr);
    const struct {
        const char* text;
        Anteile farbe;
    } faelle[] = {
        {"#767676", {118, 118, 118}},
        {"  #1e90ff\t", {30, 144, 255}},
        {"#f80", {255, 136, 0}},
        {"RGB(118, 118, 118)", {118, 118, 118}},
        {"rgb( 1 ,2, 3 )", {1, 2, 3}},
        {"7763574", {118, 118, 118}},
        {"1E90FF", {30, 144, 255}},
        // CSS: functions with spaces, alpha (dropped), names, and components beyond range clipped.
        {"rgb(30 144 255)", {30, 144, 255}},
        {"rgb(30 144 255 / 50%)", {30, 144, 255}},
        {"#1e90ff80", {30, 144, 255}},
        {"DodgerBlue", {30, 144, 255}},
        {"hsl(0 100% 50%)", {255, 0, 0}},
        {"rgb(300 0 0)", {255, 0, 0}},
        {"RGB(300, 0, 0)", {255, 0, 0}},
        {"0", {0, 0, 0}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        tippeEigene(QString::fromUtf8(fall.text));
        EXPECT_EQ(fenster()->hintergrund()->currentText(), "Eigene Farbe") << "typing chooses the own colour";
        EXPECT_EQ(hintergrund(), fall.farbe);
        EXPECT_EQ(verhaeltnis(),
                  QString::fromStdString(kontrastText(kontrastverhaeltnis({255, 255, 255}, fall.farbe))));
        EXPECT_TRUE(fenster()->meldung()->text().isEmpty());
    }
    // Another choice and back: the own colour is still the last one typed.
    waehle(QStringLiteral("Schwarz"));
    EXPECT_EQ(verhaeltnis(), "21,00 : 1");
    waehle(QStringLiteral("Eigene Farbe"));
    EXPECT_EQ(hintergrund(), (Anteile{0, 0, 0}));
}

// Text that is no colour: a German note beside the field, no message box, and the last readable colour
// stays the background.
TEST_F(Kontrastpruefung, UnlesbareEigeneFarbeBehaeltDieLetzteGute) {
    aktuelleFarbe(255, 255, 255);
    oeffnen();
    ASSERT_NE(fenster(), nullptr);
    tippeEigene(QStringLiteral("#767676"));
    ASSERT_EQ(verhaeltnis(), "4,54 : 1");

    QString mitNull = QStringLiteral("#76");
    mitNull += QChar(0);
    mitNull += QStringLiteral("7676");
    // Each text with a piece of the note it gets: the reader's reason after "Keine Farbe erkannt: ".
    const struct {
        QString text;
        const char* hinweis;
    } faelle[] = {
        {QString(), "Bitte eine Farbe eingeben"},
        {QStringLiteral("   "), "Bitte eine Farbe eingeben"},
        {QString(1 << 20, QLatin1Char('7')), "Farbzahl"},
        {QString(1 << 20, QLatin1Char('a')), "Farbname"}, // the reason quotes the text: the note is cut short
        {QString(1 << 20, QLatin1Char('#')), "Keine Farbe erkannt: "},
        {mitNull, "Hexadezimalziffern"},
        {QString(3, QChar(0)), "Keine Farbe erkannt: "},
        {QStringLiteral("calc(1)"), "calc()"},
        {QStringLiteral("grauweiß"), "Zeichen"},
        {QStringLiteral("nichtfarbe"), "Farbname"},
        {QStringLiteral("#12"), "Hexadezimalziffern"},
        {QStringLiteral("RGB(1, 2)"), "fehlt"},
        {QStringLiteral("rgb(1 2)"), "fehlt"},
        {QStringLiteral("hsl(10 20% 30%"), "Klammer"},
        {QStringLiteral("color(srgb 1 0 0)"), "color()"},
        {QStringLiteral("rgb(nan 0 0)"), "NaN"},
        {QStringLiteral("16777216"), "Farbzahl"},
        {QStringLiteral("-1"), "Keine Farbe erkannt: "},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text.left(20).toStdString());
        tippeEigene(fall.text);
        const QString meldung = fenster()->meldung()->text();
        EXPECT_TRUE(meldung.contains(QString::fromUtf8(fall.hinweis))) << meldung.left(400).toStdString();
        if (!fall.text.trimmed().isEmpty()) {
            EXPECT_TRUE(meldung.startsWith(QStringLiteral("Keine Farbe erkannt: "))) << meldung.toStdString();
        }
        EXPECT_LE(meldung.size(), 300);
        EXPECT_FALSE(meldung.contains(QChar(0)));
        EXPECT_EQ(hintergrund(), (Anteile{118, 118, 118}));
        EXPECT_EQ(verhaeltnis(), "4,54 : 1");
        EXPECT_EQ(fenster()->hintergrund()->currentText(), "Eigene Farbe");
    }
    EXPECT_TRUE(platform.meldungen.empty()) << "no message box";
    EXPECT_TRUE(fenster()->isVisible());

    // A readable colour clears the note.
    tippeEigene(QStringLiteral("#000000"));
    EXPECT_TRUE(fenster()->meldung()->text().isEmpty());
    EXPECT_EQ(verhaeltnis(), "21,00 : 1");
}

TEST_F(Kontrastpruefung, FolgtDerAktuellenFarbe) {
    aktuelleFarbe(0, 0, 0);
    oeffnen();
    ASSERT_NE(fenster(), nullptr);
    ASSERT_EQ(verhaeltnis(), "21,00 : 1");
    // Through the decimal input ...
    aktuelleFarbe(0x77, 0x77, 0x77);
    EXPECT_EQ(fenster()->textfarbeCode()->text(), "#777777");
    EXPECT_EQ(fenster()->textfarbe()->farbe(), (Anteile{0x77, 0x77, 0x77}));
    EXPECT_EQ(verhaeltnis(), "4,48 : 1");
    EXPECT_EQ(urteil(Kontrastfenster::AaNormal), NichtBestanden);
    // ... and through a component field, which reaches the colour another way.
    ersetze(s->Text1, QStringLiteral("0"));
    EXPECT_EQ(fenster()->textfarbeCode()->text(), "#007777");
    EXPECT_EQ(verhaeltnis(),
              QString::fromStdString(kontrastText(kontrastverhaeltnis({0, 0x77, 0x77}, {255, 255, 255}))));
    // Closed, it keeps following: it opens with the colour of the moment.
    fenster()->close();
    aktuelleFarbe(0x76, 0x76, 0x76);
    oeffnen();
    EXPECT_EQ(fenster()->textfarbeCode()->text(), "#767676");
    EXPECT_EQ(verhaeltnis(), "4,54 : 1");
}

TEST_F(Kontrastpruefung, ZweimalOeffnenGibtEinFenster) {
    Kontrastfenster* erstes = oeffnen();
    ASSERT_NE(erstes, nullptr);
    tippeEigene(QStringLiteral("#123456"));
    EXPECT_EQ(oeffnen(), erstes);
    EXPECT_EQ(form->findChildren<Kontrastfenster*>().size(), 1);
    EXPECT_EQ(erstes->eigeneFarbe()->text(), "#123456") << "opening again keeps what was typed";

    // Esc closes it; the menu shows the same window again.
    QTest::keyClick(erstes->eigeneFarbe(), Qt::Key_Escape);
    EXPECT_FALSE(erstes->isVisible());
    EXPECT_EQ(oeffnen(), erstes);
    EXPECT_TRUE(erstes->isVisible());
    EXPECT_EQ(form->findChildren<Kontrastfenster*>().size(), 1);

    // So does "Schließen"; Return in the field does not.
    QTest::keyClick(erstes->eigeneFarbe(), Qt::Key_Return);
    EXPECT_TRUE(erstes->isVisible());
    erstes->schliessen()->click();
    EXPECT_FALSE(erstes->isVisible());
    EXPECT_TRUE(form->isVisible());
}

// Every control has a German name for screen readers and a way from the keyboard: the labels' mnemonics
// lead to the list and the field, Tab goes list, field, "Schließen".
TEST_F(Kontrastpruefung, NamenUndTastaturwege) {
    Kontrastfenster* f = oeffnen();
    ASSERT_NE(f, nullptr);
    for (QWidget* w : f->findChildren<QWidget*>()) {
        if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(f) && !qobject_cast<QLabel*>(w)) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
        }
    }
    for (QWidget* w : {static_cast<QWidget*>(f->textfarbe()), static_cast<QWidget*>(f->textfarbeCode()),
                       static_cast<QWidget*>(f->verhaeltnis()), static_cast<QWidget*>(f->beispiel()),
                       static_cast<QWidget*>(f->meldung())})
        EXPECT_FALSE(w->accessibleName().isEmpty());
    for (int u = 0; u < Kontrastfenster::UrteilAnzahl; ++u)
        EXPECT_TRUE(f->urteil(Kontrastfenster::Urteil(u))->accessibleName().endsWith("bestanden"));

    std::map<QWidget*, QString> kuerzel;
    for (QLabel* l : f->findChildren<QLabel*>())
        if (l->buddy())
            kuerzel[l->buddy()] = l->text();
    EXPECT_EQ(kuerzel[f->hintergrund()], "&Hintergrund:");
    EXPECT_EQ(kuerzel[f->eigeneFarbe()], "&Eigene Farbe:");
    EXPECT_EQ(f->schliessen()->text(), "&Schließen");

    // The next control that Tab reaches.
    const auto nachTab = [f](QWidget* w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(f));
        return w;
    };
    EXPECT_EQ(nachTab(f->hintergrund()), f->eigeneFarbe());
    EXPECT_EQ(nachTab(f->eigeneFarbe()), f->schliessen());
}

} // namespace
} // namespace tintora::test
