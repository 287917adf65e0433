// The layout on the real window: it follows the window's size, after the start-up only.
#include "support/form1_fixture.h"
#include "window/fensterlayout_anwenden.h"

#include <QCoreApplication>
#include <QLayout>
#include <QStatusBar>

namespace tintora::test {
namespace {

using FensterlayoutTest = Form1Test;

// The window's inner height above the status bar, in twips.
float innenHoehe(const Form1& form) {
    return static_cast<float>(form.innen()->height()) * TwipsProPixel;
}

TEST_F(FensterlayoutTest, ErstesLayoutKommtNachDemStartUndMerktSichDieBreite) {
    Form1 neu(platform);
    neu.laden();
    EXPECT_EQ(neu.m().Form1BreiteAnfang, 0) << "no layout while starting";
    const Twips entwurf = twips(neu.s().Topf(0));
    neu.m().LadenLaeuft = -1;
    neu.layoutsteuerung().Form_Resize();
    EXPECT_EQ(neu.m().Form1BreiteAnfang, 0);
    EXPECT_EQ(twips(neu.s().Topf(0)), entwurf);

    neu.m().LadenLaeuft = 0;
    neu.show();
    // The inner width of the 5100 wide window: its frame does not count.
    EXPECT_EQ(neu.m().Form1BreiteAnfang, 4980);
    ASSERT_TRUE(neu.platz().setzeFensterBreite(12200));
    EXPECT_EQ(neu.m().Form1BreiteAnfang, 4980) << "kept from the first layout";
}

TEST_F(FensterlayoutTest, EditorfeldFuelltDasSchmaleFenster) {
    const float unten = innenHoehe(*form);
    EXPECT_EQ(twips(s->Image4), (Twips{0, 0, 4980, unten}));
    // The left strip covers the whole narrow window, the side panel lies beyond its right edge.
    EXPECT_GE(twips(s->Image11).breite, 4980);
    EXPECT_GE(twips(s->Picture1).links, 4980);
    const Twips f6 = twips(s->Frame6Farbe);
    EXPECT_NEAR(f6.links, 99.9f, 0.01f);
    EXPECT_NEAR(f6.oben, unten / 50, 0.01f);
    EXPECT_NEAR(f6.breite, 4795.2f, 0.01f);
    EXPECT_NEAR(f6.hoehe, unten * 0.96f, 0.01f);
    EXPECT_EQ(twips(s->FrameW), f6);
    // The exit symbol stands in the bottom right corner of the panel, inside it.
    const Twips aus = twips(s->FrameFarbeAus);
    EXPECT_NEAR(aus.links, 4980 - 199.8f - 480, 0.01f);
    EXPECT_LE(aus.links + aus.breite, f6.breite);
    EXPECT_NEAR(aus.oben + aus.hoehe, f6.hoehe, 0.01f);
    EXPECT_EQ(twips(s->FrameFarbeAusB), aus);
    EXPECT_EQ(twips(s->OK1B), twips(s->OK1));
    EXPECT_EQ(twips(s->PfeilB), twips(s->Pfeil));
    // The status bar stays along the bottom, below the panels.
    EXPECT_EQ(s->StatusBar1->geometry().top(), form->innen()->geometry().bottom() + 1);
}

TEST_F(FensterlayoutTest, VonHandBreiterGezogenesFensterLegtDieSeiteAusUndPasstDasBildEin) {
    s->Picture2->zeichnungLoeschen();
    ASSERT_TRUE(form->platz().setzeFensterBreite(12200));
    ASSERT_TRUE(form->platz().setzeFensterHoehe(9000));
    const float unten = innenHoehe(*form);
    const Twips p1 = twips(s->Picture1);
    EXPECT_NEAR(p1.breite, 12200 - 120 - 5040 - 99.9f, 0.01f);
    EXPECT_NEAR(p1.hoehe, unten * 0.96f, 0.01f);

    const int toepfe = s->Topf.anzahl();
    ASSERT_GE(toepfe, 1);
    const float zeile = (p1.hoehe - 60) / static_cast<float>(toepfe);
    EXPECT_EQ(twips(s->Topf(0)), (Twips{550, 0, 550, zeile}));
    EXPECT_EQ(twips(s->Topfschalter(0)), (Twips{0, 0, 550, zeile}));

    const Twips p2 = twips(s->Picture2);
    EXPECT_EQ(p2, (Twips{1100, 500, p1.breite - 1100, p1.hoehe - 500}));
    EXPECT_EQ(twips(s->Picture2b), p2);
    const Twips b0 = twips(s->Bild(0));
    EXPECT_EQ(b0.links, 1100);
    EXPECT_EQ(b0.hoehe, 500);
    EXPECT_NEAR(b0.breite, p2.breite / static_cast<float>(s->Bild.anzahl()) - 10, 0.01f);

    // Resized by hand, no slide running: the picture is stretched into the view at once.
    EXPECT_EQ(s->Picture2->zeichnung().size(), s->Picture2->size());
}

// The status bar's panel shows long paths; they never make the narrow window wider.
TEST_F(FensterlayoutTest, LangerTextImStatusfeldMachtDasFensterNichtBreiter) {
    const QString pfad =
        QStringLiteral("/home/benutzer/") + QString(2000, QLatin1Char('x')) + QStringLiteral("/Tintora");
    s->StatusBar1Ordner->setzeText(pfad);
    QCoreApplication::processEvents();
    // The status bar asks for no more than the narrow window has, whatever the text.
    const auto twipsBreit = [](int px) {
        return static_cast<float>(px + Fensterplatz::SeitenrahmenPixel) * TwipsProPixel;
    };
    EXPECT_LE(twipsBreit(s->StatusBar1->minimumSizeHint().width()), 5100);
    ASSERT_NE(s->StatusBar1->layout(), nullptr);
    EXPECT_LE(twipsBreit(s->StatusBar1->layout()->minimumSize().width()), 5100);
    EXPECT_EQ(form->platz().fensterTwips().breite, 5100);

    // The text stays whole; what is drawn is shortened in the middle and keeps both ends.
    EXPECT_EQ(s->StatusBar1Ordner->text(), pfad);
    const QString gezeigt = s->StatusBar1Ordner->gezeigterText();
    EXPECT_LT(gezeigt.size(), pfad.size());
    EXPECT_TRUE(gezeigt.startsWith(QStringLiteral("/home"))) << gezeigt.toStdString();
    EXPECT_TRUE(gezeigt.endsWith(QStringLiteral("Tintora"))) << gezeigt.toStdString();
}

} // namespace
} // namespace tintora::test
