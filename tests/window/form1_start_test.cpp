// The start-up sequence on the real window.
#include "colour/systemfarben.h"
#include "support/form1_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QTest>

namespace tintora::test {
namespace {

using Form1Start = Form1Test;

TEST_F(Form1Start, TitelIstProduktnameUndTiteltext) {
    EXPECT_EQ(form->windowTitle(), "Tintora  -  Velmora");
}

TEST_F(Form1Start, BeideMerkspeicherMenuesHabenZwanzigSichtbareEintraege) {
    for (Steuerfeld<QAction>* feld : {&s->mnuMerkspeicher, &s->mnuMerkspeicherÖffnen}) {
        ASSERT_NE((*feld)(0), nullptr);
        EXPECT_FALSE((*feld)(0)->isVisible());
        EXPECT_EQ((*feld)(0)->text(), "Merkspeicher");
        EXPECT_EQ(feld->anzahl(), 21);
        for (int n = 1; n <= 20; ++n) {
            QAction* a = (*feld)(n);
            ASSERT_NE(a, nullptr) << n;
            EXPECT_TRUE(a->isVisible());
            EXPECT_EQ(a->text(), QStringLiteral("%1. Merkspeicher").arg(n));
            EXPECT_EQ(tag(a), a->text());
        }
    }
    // In menu order, after the hidden element 0.
    const auto liste = s->mnuFarbreihemerkenin->actions();
    ASSERT_EQ(liste.size(), 21);
    EXPECT_EQ(liste.at(1)->text(), "1. Merkspeicher");
    EXPECT_EQ(liste.at(20)->text(), "20. Merkspeicher");
}

TEST_F(Form1Start, ZehnVerlaufsfelderMitIhrenTooltips) {
    EXPECT_EQ(s->W1.anzahl(), 10);
    for (int n = 0; n < 10; ++n) {
        Bezeichnung* w = s->W1(n);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible()) << n;
        EXPECT_EQ(w->text(), "W");
        EXPECT_EQ(w->toolTip(),
                  n == 9 ? QStringLiteral("Zufällige Farben") : QStringLiteral("Wählen aus dem Farbverlauf"))
            << n;
    }
}

TEST_F(Form1Start, MausMenueIstAusDerMenueleisteVerschwunden) {
    EXPECT_FALSE(s->mnuMausMenu->menuAction()->isVisible());
    int sichtbar = 0;
    for (QAction* a : form->menuBar()->actions())
        sichtbar += a->isVisible() ? 1 : 0;
    EXPECT_EQ(sichtbar, 4); // "&Menü", "&Bearbeiten", "&Extras", "&?"
    EXPECT_EQ(s->mnuMausMenu->actions().size(), 6);
}

TEST_F(Form1Start, SchritteDerReiheNach) {
    EXPECT_EQ(m->LadenLaeuft, 0);
    EXPECT_EQ(s->Label4b->font(), s->Label4->font());
    EXPECT_EQ(tag(s->Label7), "Farbkompositionen");
    EXPECT_EQ(s->Label7->toolTip(), "Farbkompositionen");
    EXPECT_EQ(tag(s->Label4), "36");
    EXPECT_TRUE(s->Label9->text().isEmpty());
    EXPECT_EQ(s->Text6->text(), "RGB(0, 0, 0)");
    EXPECT_EQ(s->Frame6Farbe->hintergrund(), 9374495);
    EXPECT_EQ(s->Frame1->hintergrund(), 9374495);
    EXPECT_EQ(s->Frame2->hintergrund(), 9374495);
    EXPECT_EQ(s->FrameW->hintergrund(), 9374495);
    // The sample still holds its design colour, the window background reference.
    EXPECT_EQ(m->Pipettenfarbe, systemfarbReferenz(FensterHintergrund));
    EXPECT_EQ(s->Label2->cursor().shape(), s->Command1(1)->cursor().shape());
    EXPECT_EQ(s->Picture2->bild().size(), QSize(500, 600));
    EXPECT_EQ(s->Picture2->bild().depth() >= 24, true);
    EXPECT_TRUE(m->MerkDateiPfad.toString().endsWith(QStringLiteral("/Farben.txt")));
    EXPECT_TRUE(m->MerkDateiPfad.toString().startsWith(platform.programmOrdner()));
}

// The pots of a side panel that starts folded, and the memory entries of the closed menu, are not in the
// first paint: they are made just after it. A window that starts wide shows its pots in the first paint, so
// it makes them during the start-up.
TEST_F(Form1Start, ToepfeDesEingefahrenenSeitenfeldsUndMerkspeicherKommenNachDerErstenZeichnung) {
    platform.einstellungen.insert(QStringLiteral("AnzahlFarben"), QStringLiteral("12"));
    platform.einstellungen.insert(QStringLiteral("Topf5"), QStringLiteral("255"));
    struct Fall {
        const char* name;
        bool breit;
    };
    for (const Fall f : {Fall{"folded", false}, Fall{"wide", true}}) {
        if (f.breit) {
            platform.einstellungen.insert(QStringLiteral("FensterPositionEinschalten"), QStringLiteral("1"));
            platform.einstellungen.insert(QStringLiteral("FensterPosLinks"), QStringLiteral("0"));
            platform.einstellungen.insert(QStringLiteral("FensterPosOben"), QStringLiteral("0"));
            platform.einstellungen.insert(QStringLiteral("FensterPosRechts"), QStringLiteral("12200"));
            platform.einstellungen.insert(QStringLiteral("FensterPosUnten"), QStringLiteral("8600"));
        }
        Form1 neu(platform);
        Form1Steuerelemente& st = neu.s();
        neu.laden();
        EXPECT_EQ(st.Topf.anzahl(), f.breit ? 12 : 1) << f.name;
        EXPECT_EQ(st.mnuMerkspeicher.anzahl(), 1) << f.name;
        neu.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return st.mnuMerkspeicher.anzahl() == 21; }, 10000)) << f.name;
        ASSERT_EQ(st.Topf.anzahl(), 12) << f.name;
        ASSERT_EQ(st.Topfschalter.anzahl(), 12) << f.name;
        EXPECT_EQ(st.Topf(5)->hintergrund(), 255) << f.name;
        EXPECT_EQ(st.Topfschalter(11)->text(), QStringLiteral("F12")) << f.name;
        // Laid out for twelve: the last pot ends at the bottom of the panel, below the eleventh.
        EXPECT_GT(st.Topf(11)->y(), st.Topf(10)->y()) << f.name;
        EXPECT_LE(st.Topf(11)->geometry().bottom(), st.Picture1->height()) << f.name;
        EXPECT_FALSE(st.mnuMerkspeicher(0)->isVisible()) << f.name;
        // Once only.
        neu.startNachholen();
        EXPECT_EQ(st.Topf.anzahl(), 12) << f.name;
        EXPECT_EQ(st.mnuMerkspeicher.anzahl(), 21) << f.name;
        EXPECT_EQ(st.mnuFarbreihemerkenin->actions().size(), 21) << f.name;
    }
}

TEST_F(Form1Start, FensterBreitenWerdenGesetzt) {
    EXPECT_EQ(m->BreiteEingefahren, 5100);
    EXPECT_EQ(m->BreiteAusgefahren, 12200);
}

TEST_F(Form1Start, LeererSpeicherStelltDasFensterOben_LinksInSchmalerBreite) {
    const Twips t = form->platz().fensterTwips();
    EXPECT_FLOAT_EQ(t.links, 0);
    EXPECT_FLOAT_EQ(t.oben, 0);
    EXPECT_FLOAT_EQ(t.breite, 5100);
    EXPECT_FLOAT_EQ(t.hoehe, 8600);
}

TEST_F(Form1Start, StartSpeichertNichts) {
    EXPECT_EQ(platform.speicherungen, 0);
}

TEST_F(Form1Start, NichtBeschreibbarerProgrammordnerLegtDieMerkdateiInDenDatenordner) {
    QFile::setPermissions(platform.programmOrdner(), QFile::ReadOwner | QFile::ExeOwner);
    const bool dochSchreibbar = QFileInfo(platform.programmOrdner()).isWritable();
    starten();
    QFile::setPermissions(platform.programmOrdner(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Root may write anywhere; then the program folder is still the right place.
    if (dochSchreibbar)
        GTEST_SKIP() << "the program folder stays writable for this user";
    EXPECT_TRUE(m->MerkDateiPfad.toString().startsWith(platform.spezialOrdner(Platform::Ordner::Daten)));
}

} // namespace
} // namespace tintora::test

namespace tintora::test {
namespace {

// Text boxes, sliders and frames lie in front of the strips and labels they touch, so a strip never
// catches the mouse over a slider.
TEST_F(Form1Start, FeldUndReglerLiegenVorDenBildern) {
    const auto vorn = [](QWidget* oben, QWidget* unten) {
        const auto& kinder = oben->parentWidget()->children();
        return kinder.indexOf(oben) > kinder.indexOf(unten);
    };
    EXPECT_TRUE(vorn(s->Slider1, s->Image2));
    EXPECT_TRUE(vorn(s->Text1, s->Image2));
    EXPECT_TRUE(vorn(s->Frame2, s->ImageWB));
    EXPECT_TRUE(vorn(s->Frame6Farbe, s->Image11));
    // Among the pictures the design order stays.
    EXPECT_TRUE(vorn(s->Image11, s->Image4));
    EXPECT_TRUE(vorn(s->Label2, s->Farbprobe));
    EXPECT_TRUE(vorn(s->Farbprobe, s->FarbprobeB));
}

} // namespace
} // namespace tintora::test
