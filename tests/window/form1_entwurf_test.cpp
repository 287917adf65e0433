// The kinds of controls, control arrays, the mouse events, and the design state of the main window's
// controls and menus.
#include "support/fake_platform.h"
#include "widgets/maus_ereignisse.h"
#include "widgets/steuerelemente.h"
#include "widgets/steuerfeld.h"
#include "window/form1.h"

#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace tintora::test {
namespace {

// --- twips ----------------------------------------------------------------------------------------------

TEST(Twips, BleibenAlsGleitkommazahlenGenauErhalten) {
    QWidget eltern;
    QWidget w(&eltern);
    const Twips ort{30, 1050, 959.04f, 330};
    ASSERT_TRUE(setzeTwips(&w, ort));
    EXPECT_EQ(twips(&w), ort);
    // 959.04 / 15 = 63.936 -> 64 pixels; 1050 / 15 = 70.
    EXPECT_EQ(w.geometry(), QRect(2, 70, 64, 22));

    ASSERT_TRUE(setzeBreite(&w, 4795.2f));
    EXPECT_EQ(twips(&w).breite, 4795.2f);
    EXPECT_EQ(twips(&w).links, 30.0f);
    EXPECT_EQ(w.width(), 320);
}

TEST(Twips, NegativeLageIstErlaubtNegativeGroesseNicht) {
    QWidget eltern;
    QWidget w(&eltern);
    ASSERT_TRUE(setzeTwips(&w, {-45, 270, 300, 150}));
    EXPECT_EQ(w.pos(), QPoint(-3, 18));

    const Twips vorher = twips(&w);
    EXPECT_FALSE(setzeBreite(&w, -1));
    EXPECT_FALSE(setzeHoehe(&w, -0.5f));
    EXPECT_FALSE(setzeTwips(&w, {0, 0, -100, 10}));
    EXPECT_FALSE(setzeLinks(&w, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(twips(&w), vorher);
    EXPECT_EQ(w.geometry(), QRect(-3, 18, 20, 10));
    EXPECT_TRUE(setzeBreite(&w, 0));
}

TEST(Twips, EinWidgetDasPerPixelVerschobenWurdeMeldetSeineNeueLage) {
    QWidget eltern;
    QWidget w(&eltern);
    ASSERT_TRUE(setzeTwips(&w, {100.5f, 0, 30, 30}));
    w.move(10, 20);
    EXPECT_EQ(twips(&w), (Twips{150, 300, 30, 30}));
}

TEST(Farben, FarbzahlUndSystemfarbe) {
    EXPECT_EQ(qFarbe(0xFF), QColor(255, 0, 0));
    EXPECT_EQ(qFarbe(0xC000), QColor(0, 192, 0));
    EXPECT_EQ(qFarbe(0x800000), QColor(0, 0, 128));
    const Farbzahl fenster = systemfarbe(FensterHintergrund);
    EXPECT_EQ(qFarbe(systemfarbReferenz(FensterHintergrund)),
              QColor(fenster & 0xFF, (fenster >> 8) & 0xFF, (fenster >> 16) & 0xFF));
}

// --- slider -----------------------------------------------------------------------------------------------

class ReglerTest : public ::testing::Test {
protected:
    void SetUp() override {
        regler.setRange(0, 255);
        regler.resize(200, 24);
    }
    Regler regler;
    QSignalSpy scrolls{&regler, &Regler::scroll};
};

TEST_F(ReglerTest, SchritteSindFuenfUndEins) {
    EXPECT_EQ(regler.pageStep(), 5);
    EXPECT_EQ(regler.singleStep(), 1);
    EXPECT_EQ(regler.orientation(), Qt::Horizontal);
}

TEST_F(ReglerTest, WertAusDemCodeLoestKeinenScrollAus) {
    EXPECT_TRUE(regler.setzeWert(5));
    EXPECT_EQ(regler.value(), 5);
    EXPECT_TRUE(regler.setzeWert(255));
    EXPECT_TRUE(regler.setzeWert(0));
    EXPECT_EQ(scrolls.count(), 0);
}

TEST_F(ReglerTest, WertAusserhalbDesBereichsWirdAbgelehnt) {
    ASSERT_TRUE(regler.setzeWert(40));
    for (long long falsch : {256LL, -1LL, 1LL << 40}) {
        EXPECT_FALSE(regler.setzeWert(falsch)) << falsch;
        EXPECT_EQ(regler.value(), 40) << falsch;
    }
    EXPECT_EQ(scrolls.count(), 0);
}

TEST_F(ReglerTest, TastenDesBenutzersScrollenMitDemNeuenWert) {
    ASSERT_TRUE(regler.setzeWert(10));
    QTest::keyClick(&regler, Qt::Key_Right);
    ASSERT_EQ(scrolls.count(), 1);
    EXPECT_EQ(scrolls.at(0).at(0).toInt(), 11);
    EXPECT_EQ(regler.value(), 11);

    QTest::keyClick(&regler, Qt::Key_PageUp);
    ASSERT_EQ(scrolls.count(), 2);
    EXPECT_EQ(scrolls.at(1).at(0).toInt(), 16);
}

TEST_F(ReglerTest, EineWirkungsloseTasteAmEndeMachtDenNaechstenCodewertNichtZumScroll) {
    ASSERT_TRUE(regler.setzeWert(255));
    QTest::keyClick(&regler, Qt::Key_Right); // already at the end: nothing moves
    EXPECT_EQ(scrolls.count(), 0);
    regler.setValue(100); // a plain value from code
    regler.setRange(0, 50);
    EXPECT_EQ(scrolls.count(), 0);
}

TEST_F(ReglerTest, MausradDesBenutzersScrollt) {
    ASSERT_TRUE(regler.setzeWert(10));
    const QPoint mitte = regler.rect().center();
    QWheelEvent rad(mitte, regler.mapToGlobal(mitte), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(&regler, &rad);
    ASSERT_EQ(scrolls.count(), 1);
    EXPECT_EQ(scrolls.at(0).at(0).toInt(), regler.value());
    EXPECT_NE(regler.value(), 10);
}

// --- text box
// -----------------------------------------------------------------------------------------------

TEST(Textfeld, ChangeKommtBeiNeuemTextAusDemCodeNichtBeiGleichem) {
    Textfeld feld;
    QSignalSpy change(&feld, &QLineEdit::textChanged);
    feld.setText(QStringLiteral("0"));
    EXPECT_EQ(change.count(), 1);
    feld.setText(QStringLiteral("0"));
    EXPECT_EQ(change.count(), 1);
    feld.setText(QStringLiteral("12"));
    ASSERT_EQ(change.count(), 2);
    EXPECT_EQ(change.at(1).at(0).toString(), "12");
}

TEST(Textfeld, FarbenUeberDiePalette) {
    Textfeld feld;
    feld.setzeVordergrund(0xFF);
    feld.setzeHintergrund(0xFFFFFF);
    EXPECT_EQ(feld.palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(feld.palette().color(QPalette::Base), QColor(255, 255, 255));
}

// --- label
// ----------------------------------------------------------------------------------------------------

TEST(Bezeichnung, GroesseNachTextWaechstMitDerBeschriftung) {
    QWidget eltern;
    Bezeichnung b(&eltern);
    b.setFont(schrift(QStringLiteral("Arial"), 12, true));
    b.setzeText(QStringLiteral("W"));
    setzeTwips(&b, {135, 135, 10, 10});
    b.setzeGroesseNachText(true);
    const Twips kurz = twips(&b);
    EXPECT_EQ(kurz.links, 135.0f);
    EXPECT_EQ(kurz.oben, 135.0f);
    EXPECT_GT(kurz.breite, 10.0f);

    b.setzeText(QStringLiteral("Textbeispiel 123"));
    const Twips lang = twips(&b);
    EXPECT_GT(lang.breite, kurz.breite);
    EXPECT_EQ(lang.hoehe, kurz.hoehe);
    EXPECT_EQ(lang.links, 135.0f);

    // A larger font grows the label as well.
    b.setFont(schrift(QStringLiteral("Arial"), 36, true));
    EXPECT_GT(twips(&b).hoehe, lang.hoehe);
    EXPECT_GT(twips(&b).breite, lang.breite);
}

TEST(Bezeichnung, OhneGroesseNachTextBleibtDieGroesse) {
    QWidget eltern;
    Bezeichnung b(&eltern);
    setzeTwips(&b, {0, 0, 330, 240});
    b.setzeText(QStringLiteral("ein viel längerer Text als vorher"));
    EXPECT_EQ(twips(&b), (Twips{0, 0, 330, 240}));
}

TEST(Bezeichnung, FesteGroesseBrichtEineZuLangeBeschriftungUm) {
    QWidget eltern;
    Bezeichnung b(&eltern);
    setzeTwips(&b, {0, 0, 375, 600});
    EXPECT_TRUE(b.wordWrap());
    b.setzeGroesseNachText(true);
    EXPECT_FALSE(b.wordWrap()); // sizing to the text grows the width instead
}

TEST(Bezeichnung, MitUmbruchBleibtDieBreiteUndDieHoeheWaechst) {
    QWidget eltern;
    Bezeichnung b(&eltern);
    b.setzeUmbruch(true);
    setzeTwips(&b, {0, 0, 900, 225});
    b.setzeGroesseNachText(true);
    const float einzeilig = twips(&b).hoehe;
    b.setzeText(QStringLiteral("viele Wörter die in eine schmale Zeile nicht passen"));
    EXPECT_EQ(twips(&b).breite, 900.0f);
    EXPECT_GT(twips(&b).hoehe, einzeilig);
}

TEST(Bezeichnung, TransparentMaltKeinenHintergrund) {
    QWidget eltern;
    eltern.resize(40, 40);
    auto malen = [&eltern] {
        QImage bild(40, 40, QImage::Format_ARGB32);
        bild.fill(Qt::green);
        eltern.render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
        return bild.pixelColor(20, 20);
    };
    Bezeichnung b(&eltern);
    setzeTwips(&b, {0, 0, 600, 600});
    b.setzeHintergrund(0xFF0000); // blue
    b.setzeTransparent(true);
    EXPECT_EQ(malen(), QColor(Qt::green));
    b.setzeTransparent(false);
    EXPECT_EQ(malen(), QColor(0, 0, 255));
}

// --- picture box
// ----------------------------------------------------------------------------------------------

TEST(Bildbox, ZeichnungLiegtUeberDemBildUndBeideInEigenerGroesse) {
    Bildbox box;
    box.resize(20, 20);
    box.setzeHintergrund(0x00FF00);
    QImage bild(10, 10, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QImage zeichnung(5, 5, QImage::Format_RGB32);
    zeichnung.fill(Qt::blue);
    box.setzeBild(bild);
    box.setzeZeichnung(zeichnung);
    const QImage schirm = box.grab().toImage();
    EXPECT_EQ(schirm.pixelColor(2, 2), QColor(Qt::blue));
    EXPECT_EQ(schirm.pixelColor(7, 7), QColor(Qt::red));
    EXPECT_EQ(schirm.pixelColor(15, 15), QColor(0, 255, 0));
    box.zeichnungLoeschen();
    EXPECT_EQ(box.grab().toImage().pixelColor(2, 2), QColor(Qt::red));
}

// --- control arrays
// ------------------------------------------------------------------------------------------

class SteuerfeldTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* null = new Bezeichnung(&eltern);
        null->setText(QStringLiteral("W"));
        null->setToolTip(QStringLiteral("Wählen aus dem Farbverlauf"));
        null->setzeVordergrund(0xFF8080);
        setzeTwips(null, {0, 270, 330, 240});
        feld = Steuerfeld<Bezeichnung>(
            null, [](Bezeichnung* v) { return kopiere(*v); },
            [this](Bezeichnung* e) { entfernt.push_back(e); });
    }
    QWidget eltern;
    Steuerfeld<Bezeichnung> feld;
    std::vector<Bezeichnung*> entfernt;
};

TEST_F(SteuerfeldTest, KopieGleichtElementNullUndIstVerborgen) {
    Bezeichnung* k = feld.erzeuge(3);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->parentWidget(), &eltern);
    EXPECT_EQ(k->toolTip(), "Wählen aus dem Farbverlauf");
    EXPECT_EQ(k->text(), "W");
    EXPECT_EQ(k->vordergrund(), 0xFF8080);
    EXPECT_EQ(twips(k), (Twips{0, 270, 330, 240}));
    EXPECT_TRUE(k->isHidden());
    eltern.show();
    EXPECT_FALSE(k->isVisible());
    EXPECT_TRUE(feld(0)->isVisible());
}

TEST_F(SteuerfeldTest, FehlendesElementGibtNullptr) {
    feld.erzeuge(2);
    EXPECT_EQ(feld(1), nullptr);
    EXPECT_EQ(feld(5), nullptr);
    EXPECT_EQ(feld(-1), nullptr);
    EXPECT_EQ(feld.anzahl(), 2);
    feld.entferne(7); // nothing there: nothing happens
    feld.entferne(0); // the design element stays
    EXPECT_NE(feld(0), nullptr);
    EXPECT_TRUE(entfernt.empty());
}

TEST_F(SteuerfeldTest, ZweimalErzeugenGibtDasselbeElement) {
    Bezeichnung* a = feld.erzeuge(1);
    a->setText(QStringLiteral("geändert"));
    EXPECT_EQ(feld.erzeuge(1), a);
    EXPECT_EQ(feld(1)->text(), "geändert");
    EXPECT_EQ(feld.anzahl(), 2);
}

TEST_F(SteuerfeldTest, EntfernenUndWiederErzeugen) {
    Bezeichnung* alt = feld.erzeuge(1);
    feld.entferne(1);
    ASSERT_EQ(entfernt.size(), 1u);
    EXPECT_EQ(entfernt[0], alt);
    EXPECT_EQ(feld(1), nullptr);
    EXPECT_EQ(feld.obergrenze(), 0);
    Bezeichnung* neu = feld.erzeuge(1);
    ASSERT_NE(neu, nullptr);
    EXPECT_NE(neu, alt);
    EXPECT_EQ(neu->text(), "W");
}

TEST_F(SteuerfeldTest, VerbindenGiltAuchFuerSpaetereElemente) {
    feld.erzeuge(1);
    std::vector<int> gesehen;
    feld.verbinde([&](Bezeichnung* e, int n) {
        gesehen.push_back(n);
        e->setObjectName(QStringLiteral("W1(%1)").arg(n));
    });
    EXPECT_EQ(gesehen, (std::vector<int>{0, 1}));
    Bezeichnung* drei = feld.erzeuge(3);
    EXPECT_EQ(gesehen, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(drei->objectName(), "W1(3)");
}

TEST(Kopie, SchalterUndBildboxUebernehmenAussehenUndCursor) {
    QWidget eltern;
    Schalter s(&eltern);
    s.setText(QStringLiteral("1"));
    s.setToolTip(QStringLiteral("Textfarbe = Farbe"));
    s.setCursor(Qt::PointingHandCursor);
    s.setzeHintergrund(0xFF0000);
    setzeTwips(&s, {0, 1350, 735, 330});
    std::unique_ptr<Schalter> ks(kopiere(s));
    EXPECT_EQ(ks->text(), "1");
    EXPECT_EQ(ks->toolTip(), "Textfarbe = Farbe");
    EXPECT_EQ(ks->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(ks->hintergrund(), 0xFF0000);
    EXPECT_EQ(twips(ks.get()), twips(&s));
    EXPECT_TRUE(ks->isHidden());

    Bildbox b(&eltern);
    b.setzeHintergrund(0xFFFFFF);
    b.setzeRahmen(true);
    setzeTag(&b, QStringLiteral("x"));
    std::unique_ptr<Bildbox> kb(kopiere(b));
    EXPECT_EQ(kb->hintergrund(), 0xFFFFFF);
    EXPECT_TRUE(kb->rahmen());
    EXPECT_EQ(tag(kb.get()), "x");
    EXPECT_FALSE(kb->testAttribute(Qt::WA_SetCursor));
}

// --- mouse events ------------------------------------------------------------------------------------------

class MausTest : public ::testing::Test {
protected:
    void SetUp() override {
        eltern.resize(200, 200);
        setzeTwips(&ziel, {150, 150, 1500, 1500}); // 10, 10, 100 x 100 pixels
        eltern.show();
    }
    QWidget eltern;
    Bildelement ziel{&eltern};
};

TEST_F(MausTest, MausWirdEinmalAngelegtUndVerfolgtBewegungen) {
    MausEreignisse* m = maus(&ziel);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(maus(&ziel), m);
    EXPECT_TRUE(ziel.hasMouseTracking());
    EXPECT_EQ(maus(nullptr), nullptr);
}

TEST_F(MausTest, KlickMitPositionenInTwips) {
    MausEreignisse* m = maus(&ziel);
    QSignalSpy klicks(m, &MausEreignisse::klick);
    QSignalSpy runter(m, &MausEreignisse::runter);
    QSignalSpy hoch(m, &MausEreignisse::hoch);
    QTest::mouseClick(&ziel, Qt::LeftButton, Qt::NoModifier, QPoint(4, 7));
    EXPECT_EQ(klicks.count(), 1);
    ASSERT_EQ(runter.count(), 1);
    ASSERT_EQ(hoch.count(), 1);
    EXPECT_EQ(runter.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(runter.at(0).at(1).toPointF(), QPointF(60, 105));
    EXPECT_EQ(hoch.at(0).at(1).toPointF(), QPointF(60, 105));
}

TEST_F(MausTest, RechterKnopfUndLoslassenAusserhalbSindKeinKlick) {
    MausEreignisse* m = maus(&ziel);
    QSignalSpy klicks(m, &MausEreignisse::klick);
    QSignalSpy hoch(m, &MausEreignisse::hoch);
    QTest::mouseClick(&ziel, Qt::RightButton, Qt::NoModifier, QPoint(4, 7));
    EXPECT_EQ(klicks.count(), 0);
    ASSERT_EQ(hoch.count(), 1);
    EXPECT_EQ(hoch.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);

    QTest::mousePress(&ziel, Qt::LeftButton, Qt::NoModifier, QPoint(4, 7));
    QTest::mouseRelease(&ziel, Qt::LeftButton, Qt::NoModifier, QPoint(150, 7));
    EXPECT_EQ(klicks.count(), 0);
    EXPECT_EQ(hoch.count(), 2);
}

TEST_F(MausTest, BewegungOhneKnopfKommtAnUndNichtBeimBehaelter) {
    MausEreignisse* m = maus(&ziel);
    MausEreignisse* behaelter = maus(&eltern);
    QSignalSpy bewegt(m, &MausEreignisse::bewegt);
    QSignalSpy behaelterBewegt(behaelter, &MausEreignisse::bewegt);
    QMouseEvent e(QEvent::MouseMove, QPointF(20, 2), ziel.mapToGlobal(QPointF(20, 2)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&ziel, &e);
    ASSERT_EQ(bewegt.count(), 1);
    EXPECT_EQ(bewegt.at(0).at(0).value<Qt::MouseButtons>(), Qt::NoButton);
    EXPECT_EQ(bewegt.at(0).at(1).toPointF(), QPointF(300, 30));
    EXPECT_EQ(behaelterBewegt.count(), 0);
}

// --- the window as designed (before the start-up sequence) -----------------------------------------------

class Form1Entwurf : public ::testing::Test {
protected:
    FakePlatform platform;
    Form1 form{platform};
    Form1Steuerelemente& s = form.s();

    // Index among the siblings: later is further in front.
    static int stapelplatz(const QWidget* w) {
        return static_cast<int>(w->parentWidget()->children().indexOf(const_cast<QWidget*>(w)));
    }
    static void vorDem(const QWidget* vorn, const QWidget* hinten) {
        ASSERT_EQ(vorn->parentWidget(), hinten->parentWidget());
        EXPECT_GT(stapelplatz(vorn), stapelplatz(hinten))
            << vorn->objectName().toStdString() << " / " << hinten->objectName().toStdString();
    }
};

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
        ASSERT_NE(f.w, nullptr);
        EXPECT_EQ(f.w->parentWidget(), f.behaelter) << f.w->objectName().toStdString();
        EXPECT_EQ(twips(f.w), f.ort) << f.w->objectName().toStdString();
    }
    // Labels that size to their text keep their design corner and show the whole caption.
    EXPECT_EQ(twips(s.Label6).links, 1035.0f);
    EXPECT_EQ(twips(s.Label6).oben, 450.0f);
    EXPECT_GE(s.Label6->width(), s.Label6->fontMetrics().horizontalAdvance(s.Label6->text()));
    EXPECT_EQ(twips(s.Label3).breite, 1680.0f); // wraps: keeps its width
    EXPECT_EQ(twips(s.Label4).links, 135.0f);
    EXPECT_EQ(twips(s.Label4b).links, -45.0f);
    EXPECT_GT(twips(s.Label4).breite, 0.0f);
    EXPECT_EQ(twips(s.Label4).breite, twips(s.Label4b).breite);
}

TEST_F(Form1Entwurf, SteuerelementeSindUnterIhrenNamenZuFinden) {
    for (const char* name :
         {"Text1", "Text8", "Label8", "FrameFarbeAusB", "ImageGrün", "Labelmerkfarbe", "Topfschalter(0)",
          "Bild(0)", "Topf(0)", "F1(9)", "W1(0)", "Command1(2)", "CommandW(3)", "Label10(7)", "MFarbe(0)",
          "Picture2b", "SliderW", "FarbeW", "Ordner"})
        EXPECT_NE(form.findChild<QWidget*>(QString::fromUtf8(name)), nullptr) << name;
    EXPECT_EQ(form.findChild<Zeitgeber*>(QStringLiteral("Timer1")), s.Timer1);
    for (const char* name : {"mnuBeenden", "mnuFarbtöpfe", "mnuInfo", "mnuAbbrechen", "mnuMerkspeicher(0)",
                             "mnuMerkspeicherÖffnen(0)", "mnuLinie1"})
        EXPECT_NE(form.findChild<QAction*>(QString::fromUtf8(name)), nullptr) << name;
}

TEST_F(Form1Entwurf, SichtbarkeitBeschriftungenUndEigenschaften) {
    for (QWidget* verborgen : {static_cast<QWidget*>(s.OK1B), static_cast<QWidget*>(s.OKB),
                               static_cast<QWidget*>(s.ImageW), static_cast<QWidget*>(s.ImageWB),
                               static_cast<QWidget*>(s.Label8), static_cast<QWidget*>(s.FrameFarbeAusB),
                               static_cast<QWidget*>(s.Frame3), static_cast<QWidget*>(s.FrameW)})
        EXPECT_TRUE(verborgen->isHidden()) << verborgen->objectName().toStdString();
    for (int n = 0; n < 4; ++n) {
        EXPECT_FALSE(s.Command1(n)->isHidden()) << n;
        EXPECT_FALSE(s.CommandW(n)->isHidden()) << n;
    }
    EXPECT_EQ(s.F1.anzahl(), 10);
    EXPECT_EQ(s.F1(2)->toolTip(), "Grünblau");
    EXPECT_EQ(s.F1(9)->toolTip(), "Zufällige Farbe");
    EXPECT_TRUE(s.F1(9)->svgRessource().endsWith(QStringLiteral("farbe_zufall.svg")));
    EXPECT_EQ(s.W1.anzahl(), 1);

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
    Bildbox* topf = s.Topf.erzeuge(4);
    ASSERT_NE(topf, nullptr);
    EXPECT_EQ(topf->objectName(), "Topf(4)");
    EXPECT_EQ(topf->toolTip(), "Farbtopf (Farbe ablegen = merken)");
    EXPECT_TRUE(topf->isHidden());
    Bezeichnung* w = s.W1.erzeuge(1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->text(), "W");
    EXPECT_EQ(w->font(), s.W1(0)->font());
    EXPECT_EQ(twips(w).breite, 330.0f);
    EXPECT_EQ(w->cursor().shape(), s.W1(0)->cursor().shape());
}

TEST_F(Form1Entwurf, MenueleisteMitAllenEintraegen) {
    const auto kopf = form.menuBar()->actions();
    ASSERT_EQ(kopf.size(), 4);
    EXPECT_EQ(kopf.at(0)->text(), "&Menü");
    EXPECT_EQ(kopf.at(1)->text(), "&Bearbeiten");
    EXPECT_EQ(kopf.at(2)->text(), "&?");
    EXPECT_EQ(kopf.at(3), s.mnuMausMenu->menuAction());

    const auto datei = s.mnuDatei->actions();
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

    EXPECT_EQ(s.mnuInfo->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(s.mnuHomepage->text(), "www.velmora.de");
    EXPECT_EQ(s.mnuUpdate->text(), "Update: tintora_entpacken_.zip ...");
    const auto maus = s.mnuMausMenu->actions();
    ASSERT_EQ(maus.size(), 6);
    EXPECT_EQ(maus.at(5)->text(), "[ Abbrechen ]");
}

TEST_F(Form1Entwurf, MenuefeldHaengtNeueEintraegeAnsEndeSeinesUntermenues) {
    QAction* zwei = s.mnuMerkspeicher.erzeuge(2);
    QAction* eins = s.mnuMerkspeicher.erzeuge(1);
    ASSERT_NE(zwei, nullptr);
    ASSERT_NE(eins, nullptr);
    EXPECT_FALSE(eins->isVisible());
    EXPECT_EQ(eins->objectName(), "mnuMerkspeicher(1)");
    const auto liste = s.mnuFarbreihemerkenin->actions();
    ASSERT_EQ(liste.size(), 3);
    EXPECT_EQ(liste.at(1), zwei);
    EXPECT_EQ(liste.at(2), eins);
    EXPECT_TRUE(s.mnuÖffnenMerkfarbe->actions().size() == 1);

    s.mnuMerkspeicher.entferne(2);
    EXPECT_EQ(s.mnuFarbreihemerkenin->actions().size(), 2);
}

} // namespace
} // namespace tintora::test
