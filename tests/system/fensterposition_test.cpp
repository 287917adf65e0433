// Saving, restoring and switching the window position on the real window.
#include "support/form1_fixture.h"

namespace tintora::test {
namespace {

class FensterpositionTest : public Form1Test {
protected:
    void erwarteFenster(float links, float oben, float breite, float hoehe) {
        const Twips t = form->platz().fensterTwips();
        EXPECT_FLOAT_EQ(t.links, links);
        EXPECT_FLOAT_EQ(t.oben, oben);
        EXPECT_FLOAT_EQ(t.breite, breite);
        EXPECT_FLOAT_EQ(t.hoehe, hoehe);
    }
    QString wert(const char* schluessel) {
        return platform.einstellungen.value(QString::fromLatin1(schluessel));
    }
};

TEST_F(FensterpositionTest, GespeichertePositionKommtBeimNaechstenStartWieder) {
    form->platz().setzeFensterLinks(1500);
    form->platz().setzeFensterOben(750);
    form->platz().setzeFensterBreite(12195);
    form->platz().setzeFensterHoehe(9000);
    s->mnuFensterPosition->trigger();
    EXPECT_EQ(wert("FensterPosLinks"), "1500");
    EXPECT_EQ(wert("FensterPosOben"), "750");
    EXPECT_EQ(wert("FensterPosRechts"), "12195");
    EXPECT_EQ(wert("FensterPosUnten"), "9000");
    EXPECT_EQ(wert("FensterPositionEinschalten"), "1");

    starten();
    erwarteFenster(1500, 750, 12195, 9000);
}

TEST_F(FensterpositionTest, MaximiertGespeichertStartetMaximiert) {
    form->showMaximized();
    s->mnuFensterPosition->trigger();
    EXPECT_LT(wert("FensterPosLinks").toFloat(), 0);
    starten();
    EXPECT_TRUE(form->isMaximized());
}

TEST_F(FensterpositionTest, AusschaltenSetztDasFensterSofortAufDieVorgabe) {
    platform.einstellungen.insert(QStringLiteral("FensterPositionEinschalten"), QStringLiteral("1"));
    platform.einstellungen.insert(QStringLiteral("FensterPosLinks"), QStringLiteral("3000"));
    platform.einstellungen.insert(QStringLiteral("FensterPosOben"), QStringLiteral("1500"));
    starten();
    erwarteFenster(3000, 1500, 5100, 8600);

    s->mnuFensterPositionEinschalten->trigger();
    EXPECT_EQ(wert("FensterPositionEinschalten"), "0");
    erwarteFenster(0, 0, 5100, 8600);

    s->mnuFensterPositionEinschalten->trigger();
    EXPECT_EQ(wert("FensterPositionEinschalten"), "1");
    erwarteFenster(3000, 1500, 5100, 8600);
}

TEST_F(FensterpositionTest, AusschaltenHoltEinMaximiertesFensterZurueck) {
    platform.einstellungen.insert(QStringLiteral("FensterPositionEinschalten"), QStringLiteral("1"));
    platform.einstellungen.insert(QStringLiteral("FensterPosLinks"), QStringLiteral("-60"));
    starten();
    ASSERT_TRUE(form->isMaximized());
    // Going to a saved (not maximized) position from a maximized window leaves it maximized.
    platform.einstellungen.insert(QStringLiteral("FensterPosLinks"), QStringLiteral("600"));
    s->mnuFensterPositiongespeicherte->trigger();
    EXPECT_TRUE(form->isMaximized());

    s->mnuFensterPositionEinschalten->trigger();
    EXPECT_FALSE(form->isMaximized());
    erwarteFenster(0, 0, 5100, 8600);
}

TEST_F(FensterpositionTest, GeheZuSchaltetEinUndSpringt) {
    platform.einstellungen.insert(QStringLiteral("FensterPosLinks"), QStringLiteral("600"));
    platform.einstellungen.insert(QStringLiteral("FensterPosOben"), QStringLiteral("300"));
    s->mnuFensterPositiongespeicherte->trigger();
    EXPECT_EQ(wert("FensterPositionEinschalten"), "1");
    erwarteFenster(600, 300, 5100, 8600);
}

TEST_F(FensterpositionTest, UeberstehendesFensterWirdAufDenBildschirmGezogen) {
    platform.bildschirm = QSizeF(1000 * 15.0, 700 * 15.0);
    platform.einstellungen.insert(QStringLiteral("FensterPositionEinschalten"), QStringLiteral("1"));
    platform.einstellungen.insert(QStringLiteral("FensterPosLinks"), QStringLiteral("12000"));
    platform.einstellungen.insert(QStringLiteral("FensterPosOben"), QStringLiteral("6000"));
    starten();
    erwarteFenster(15000 - 5100, 10500 - 8600, 5100, 8600);
}

TEST_F(FensterpositionTest, UnlesbarerWertLaesstDieseGroesseUnveraendert) {
    platform.einstellungen.insert(QStringLiteral("FensterPositionEinschalten"), QStringLiteral("1"));
    platform.einstellungen.insert(QStringLiteral("FensterPosLinks"), QStringLiteral("450"));
    platform.einstellungen.insert(QStringLiteral("FensterPosOben"), QStringLiteral("Mitte"));
    platform.einstellungen.insert(QStringLiteral("FensterPosRechts"), QStringLiteral("6000,0"));
    starten();
    const Twips t = form->platz().fensterTwips();
    EXPECT_FLOAT_EQ(t.links, 450);
    EXPECT_FLOAT_EQ(t.breite, 6000);
    // The top keeps the design place.
    EXPECT_FLOAT_EQ(t.oben, 450);
}

} // namespace
} // namespace tintora::test
