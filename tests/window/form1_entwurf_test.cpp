// The design state of the main window's controls and menus, before the start-up sequence.
#include "support/form1_entwurf.h"
#include "system/hersteller.h"
#include "system/info_texte.h"
#include "widgets/qt_text.h"

#include <QMenuBar>
#include <gtest/gtest.h>

namespace tintora::test {
namespace {

// Pairs of overlapping controls: each shadow or twin (…B, …b, …2) is paired with its original, and
// the panels form a chain from Frame3 down to Image4.
TEST_F(Form1Entwurf, UeberlappendeSteuerelementeLiegenInDerRichtigenReihenfolge) {
    vorDem(s.Image11, s.Image4);
    vorDem(s.Pfeil, s.PfeilB);
    vorDem(s.Label2, s.Farbprobe);
    vorDem(s.Farbprobe, s.FarbprobeB);
    vorDem(s.Label4, s.Label4b);
    vorDem(s.Picture2, s.Picture2b);
    vorDem(s.PictureW, s.PictureW2);
    vorDem(s.Frame6Farbe, s.Image11);
    vorDem(s.Picture1, s.Frame6Farbe);
    vorDem(s.FrameW, s.Picture1);
    vorDem(s.Frame3, s.FrameW);
    vorDem(s.OK1, s.OK1B);
}

// Places are in the container's coordinates, so each case names its container too: Text5 at 1035,
// 810 lies inside Frame6Farbe, Slider1 inside Frame2.
TEST_F(Form1Entwurf, OrteInTwipsWieEntworfen) {
    struct Fall {
        QWidget* w;
        QWidget* behaelter;
        Twips ort;
    };
    const Fall faelle[] = {
        {s.Frame6Farbe, form.innen(), {180, 180, 4650, 7305}},
        {s.Picture1, form.innen(), {5040, 180, 4245, 7350}},
        {s.Frame3, form.innen(), {7290, 1710, 4650, 5145}},
        {s.Image4, form.innen(), {2295, 0, 5610, 7725}},
        {s.Text5, s.Frame6Farbe, {1035, 810, 1236, 345}},
        {s.Label7, s.Frame6Farbe, {2430, 90, 1830, 240}},
        {s.Frame2, s.Frame6Farbe, {1035, 1890, 2940, 2400}},
        {s.Slider1, s.Frame2, {0, 135, 2265, 360}},
        {s.Text3, s.Frame2, {2295, 1215, 550, 384}},
        {s.F1(6), s.Frame1, {2295, 0, 375, 285}},
        {s.W1(0), s.Frame1, {0, 270, 330, 240}},
        {s.Topf(0), s.Picture1, {0, 585, 735, 555}},
        {s.MFarbe0, s.Picture3, {90, 90, 1005, 735}},
        {s.Command1(3), s.Frame3, {3195, 4320, 1320, 780}},
        {s.CommandW(2), s.FrameW, {2205, 270, 1005, 780}},
        {s.Label10(5), s.FrameW, {2655, 1440, 375, 195}},
        {s.Label10(0), s.FrameW, {135, 1440, 240, 285}},
    };
    for (const Fall& f : faelle) {
        // A missing control stops the whole test here, before its parent is read.
        ASSERT_NE(f.w, nullptr);
        EXPECT_EQ(f.w->parentWidget(), f.behaelter) << f.w->objectName().toStdString();
        EXPECT_EQ(twips(f.w), f.ort) << f.w->objectName().toStdString();
    }
    // Labels that size to their text keep their design corner and show the whole caption.
    EXPECT_EQ(twips(s.Label6).links, 1035.0f);
    EXPECT_EQ(twips(s.Label6).oben, 450.0f);
    // A label that sizes to its text must be at least as wide as its caption's advance in its own
    // font.
    EXPECT_GE(s.Label6->width(), s.Label6->fontMetrics().horizontalAdvance(s.Label6->text()));
    EXPECT_EQ(twips(s.Label3).breite, 1680.0f); // wraps: keeps its width
    EXPECT_EQ(twips(s.Label4).links, 135.0f);
    // The shadow's design left edge is negative, so it lies partly outside its container.
    EXPECT_EQ(twips(s.Label4b).links, -45.0f);
    // The text sample in the folded side panel takes its text's size only after the window's first paint
    // (TextbeispielTest); until then it and its shadow are alike.
    EXPECT_EQ(twips(s.Label4).breite, twips(s.Label4b).breite);
}

TEST_F(Form1Entwurf, SteuerelementeSindUnterIhrenNamenZuFinden) {
    // Array elements are found under names with the index in parentheses; names with umlauts are
    // built from UTF-8 to compare as real characters.
    for (const char* name :
         {"Text1", "Text8", "Label8", "FrameFarbeAusB", "ImageGrün", "Labelmerkfarbe", "Topfschalter(0)",
          "Bild(0)", "Topf(0)", "F1(9)", "W1(0)", "Command1(2)", "CommandW(3)", "Label10(7)", "MFarbe(0)",
          "Picture2b", "SliderW", "FarbeW", "Ordner"})
        EXPECT_NE(form.findChild<QWidget*>(QString::fromUtf8(name)), nullptr) << name;
    // The timer is no widget, so it is looked up as Zeitgeber, and it must be the very object the
    // control set holds.
    EXPECT_EQ(form.findChild<Zeitgeber*>(QStringLiteral("Timer1")), s.Timer1);
    // Menu entries are looked up as QAction, element 0 of each menu array included.
    for (const char* name : {"mnuBeenden", "mnuFarbtöpfe", "mnuInfo", "mnuAbbrechen", "mnuMerkspeicher(0)",
                             "mnuMerkspeicherÖffnen(0)", "mnuLinie1"})
        EXPECT_NE(form.findChild<QAction*>(QString::fromUtf8(name)), nullptr) << name;
}

TEST_F(Form1Entwurf, SichtbarkeitBeschriftungenUndEigenschaften) {
    // isHidden reads each control's own hidden flag; isVisible would be false for every control
    // while the window is not yet shown.
    for (QWidget* verborgen : {static_cast<QWidget*>(s.OK1B), static_cast<QWidget*>(s.OKB),
                               static_cast<QWidget*>(s.ImageW), static_cast<QWidget*>(s.ImageWB),
                               static_cast<QWidget*>(s.Label8), static_cast<QWidget*>(s.FrameFarbeAusB),
                               static_cast<QWidget*>(s.Frame3), static_cast<QWidget*>(s.FrameW)})
        EXPECT_TRUE(verborgen->isHidden()) << verborgen->objectName().toStdString();
    for (int n = 0; n < 4; ++n) {
        EXPECT_FALSE(s.Command1(n)->isHidden()) << n;
        EXPECT_FALSE(s.CommandW(n)->isHidden()) << n;
    }
    // The design holds all ten presets but only W1(0); the start-up makes the other gradient
    // fields.
    EXPECT_EQ(s.F1.anzahl(), 10);
    EXPECT_EQ(s.F1(2)->toolTip(), "Grünblau");
    EXPECT_EQ(s.F1(9)->toolTip(), "Zufällige Farbe");
    EXPECT_TRUE(s.F1(9)->svgRessource().endsWith(QStringLiteral("farbe_zufall.svg")));
    EXPECT_EQ(s.W1.anzahl(), 1);

    // All five sliders share the range 0 to 255, start at 0 and move 5 per page step.
    for (Regler* r : {s.Slider1, s.Slider2, s.Slider3, s.Slider4, s.SliderW}) {
        EXPECT_EQ(r->minimum(), 0);
        EXPECT_EQ(r->maximum(), 255);
        EXPECT_EQ(r->value(), 0);
        EXPECT_EQ(r->pageStep(), 5);
    }
    EXPECT_EQ(s.Text1->text(), "0");
    EXPECT_EQ(s.Text1->vordergrund(), 0xFF);
    EXPECT_EQ(s.Text3->text(), "0");
    EXPECT_TRUE(s.Text8->text().isEmpty());
    EXPECT_TRUE(s.Text8->font().bold());

    EXPECT_EQ(s.Label3->toolTip(),
              "Farbe in Hexadezimalzahl (1F82FF) einfügen (z.B. für eine Internetseite)");
    EXPECT_TRUE(s.Label3->wordWrap());
    EXPECT_TRUE(s.Label3->groesseNachText());
    EXPECT_EQ(s.Label7->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(tag(s.Label7), "Farbenspeicher");
    EXPECT_EQ(s.LabelMerken->vordergrund(), 0xFF0000);
    EXPECT_EQ(s.W2->toolTip(), " Merkfarben bearbeiten");
    EXPECT_TRUE(s.W2->transparent());
    // Both controls refer to the system's window background, not to a fixed colour.
    EXPECT_EQ(s.W2->hintergrund(), systemfarbReferenz(FensterHintergrund));
    EXPECT_EQ(s.Farbprobe->fuellfarbe(), systemfarbReferenz(FensterHintergrund));
    EXPECT_FALSE(s.Labelmerkfarbe->randfarbe().has_value());
    EXPECT_EQ(s.Picture1->hintergrund(), 0x800000);
    EXPECT_EQ(s.Topf(0)->hintergrund(), 0xFFFFFF);
    EXPECT_EQ(s.Bild(0)->toolTip(), "Bild im Großfromat / Bildauswahl");
    EXPECT_EQ(s.Frame3->titel(), "M  -  Merkfarben");
    EXPECT_EQ(s.Label4->text(), "Textbeispiel 123");
    EXPECT_EQ(s.Label4->cursor().shape(), Qt::SizeAllCursor);
    EXPECT_EQ(s.Label4b->vordergrund(), 0x808080);
    EXPECT_EQ(s.Command1(2)->toolTip(), "Farb-Palette speichern ");
    EXPECT_EQ(s.CommandW(0)->hintergrund(), 0xFF0000);
    EXPECT_EQ(s.CommandW(1)->text(), "Färben");
    EXPECT_EQ(s.Label10(2)->hintergrund(), 0xFF0000);
    EXPECT_TRUE(s.Label10(7)->transparent());
    EXPECT_FALSE(s.Label10(3)->transparent());
    EXPECT_EQ(s.Timer1->interval(), 60);
    EXPECT_FALSE(s.Timer1->isActive());
    EXPECT_EQ(s.StatusBar1Ordner->toolTip(), "Programm-Ordner");
}

TEST_F(Form1Entwurf, KopienDerFelderErbenElementNull) {
    // erzeuge makes a new element from element 0: it gets the indexed name and element 0's
    // tooltip, and it starts hidden.
    Bildbox* topf = s.Topf.erzeuge(4);
    ASSERT_NE(topf, nullptr);
    EXPECT_EQ(topf->objectName(), "Topf(4)");
    EXPECT_EQ(topf->toolTip(), "Farbtopf (Farbe ablegen = merken)");
    EXPECT_TRUE(topf->isHidden());
    Bezeichnung* w = s.W1.erzeuge(1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->text(), "W");
    EXPECT_EQ(w->font(), s.W1(0)->font());
    // The copy keeps W1(0)'s design width 330; the layout widens it to 375 later.
    EXPECT_EQ(twips(w).breite, 330.0f);
    EXPECT_EQ(w->cursor().shape(), s.W1(0)->cursor().shape());
}

TEST_F(Form1Entwurf, MenueleisteMitAllenEintraegen) {
    const auto kopf = form.menuBar()->actions();
    // The fifth head is the mouse menu's own action; the start-up hides it from the bar.
    ASSERT_EQ(kopf.size(), 5);
    EXPECT_EQ(kopf.at(0)->text(), "&Menü");
    EXPECT_EQ(kopf.at(1)->text(), "&Bearbeiten");
    EXPECT_EQ(kopf.at(2)->text(), "&Extras");
    EXPECT_EQ(kopf.at(3)->text(), "&?");
    EXPECT_EQ(kopf.at(4), s.mnuMausMenu->menuAction());

    const auto datei = s.mnuDatei->actions();
    // Separators count as entries: 21 in the main menu, with one at index 4 and Beenden last.
    ASSERT_EQ(datei.size(), 21);
    EXPECT_EQ(datei.at(0)->text(), "Öffnen...    M als Farbpalette");
    EXPECT_TRUE(datei.at(4)->isSeparator());
    EXPECT_EQ(datei.at(10)->text(), "Symbol in Autostart (startet mit Computer)");
    EXPECT_EQ(datei.at(20), s.mnuBeenden);
    EXPECT_EQ(s.mnuBeenden->text(), "&Beenden");

    const auto bearbeiten = s.mnuBearbeiten->actions();
    ASSERT_EQ(bearbeiten.size(), 9);
    EXPECT_EQ(bearbeiten.at(0), s.mnuÖffnenMerkfarbe->menuAction());
    EXPECT_EQ(bearbeiten.at(2)->text(), "Arbeitsplatz Farbkompositionen >  ");
    EXPECT_EQ(s.mnuMerkspeicher(0)->text(), "Merkspeicher");

    // The info entry is reached with F1.
    EXPECT_EQ(s.mnuInfo->shortcut(), QKeySequence(Qt::Key_F1));
    // The maker's web host, "www.example.org" unless the build names another address.
    EXPECT_EQ(s.mnuHomepage->text(), qText(firmenname(hersteller::Webadresse)));
    EXPECT_FALSE(s.mnuHomepage->text().isEmpty());
    EXPECT_EQ(s.mnuUpdate->text(), "Update: tintora_entpacken_.zip ...");
    const auto maus = s.mnuMausMenu->actions();
    // The mouse menu's six entries end with the cancel entry.
    ASSERT_EQ(maus.size(), 6);
    EXPECT_EQ(maus.at(5)->text(), "[ Abbrechen ]");
}

TEST_F(Form1Entwurf, MenuefeldHaengtNeueEintraegeAnsEndeSeinesUntermenues) {
    // Entries are made out of index order, 2 before 1, to show that each new entry goes to the end
    // of the submenu and not to its index position.
    QAction* zwei = s.mnuMerkspeicher.erzeuge(2);
    QAction* eins = s.mnuMerkspeicher.erzeuge(1);
    ASSERT_NE(zwei, nullptr);
    ASSERT_NE(eins, nullptr);
    // A new entry starts invisible.
    EXPECT_FALSE(eins->isVisible());
    EXPECT_EQ(eins->objectName(), "mnuMerkspeicher(1)");
    const auto liste = s.mnuFarbreihemerkenin->actions();
    ASSERT_EQ(liste.size(), 3);
    EXPECT_EQ(liste.at(1), zwei);
    EXPECT_EQ(liste.at(2), eins);
    // Making entries in mnuMerkspeicher adds nothing to the other memory submenu, which keeps its
    // single entry.
    EXPECT_TRUE(s.mnuÖffnenMerkfarbe->actions().size() == 1);

    // Removing element 2 takes its entry out of the submenu again, leaving element 0 and element
    // 1.
    s.mnuMerkspeicher.entferne(2);
    EXPECT_EQ(s.mnuFarbreihemerkenin->actions().size(), 2);
}

} // namespace
} // namespace tintora::test
