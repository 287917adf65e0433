// Copies of a design element for control arrays take over its look, place, cursor and tag.
#include "widgets/bezeichnung.h"
#include "widgets/bildbox.h"
#include "widgets/schalter.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace tintora::test {
namespace {

// Labels and buttons put their colours into their palette only when they are polished, just before they are
// first shown: colours set before that, after it, and on copies made either way all reach the screen.
TEST(Kopie, FarbenVorUndNachDemZeigenUndDerKopienErreichenDenBildschirm) {
    QWidget fenster;
    fenster.resize(200, 100);
    Bezeichnung b(&fenster);
    b.setzeFarben(0x0000FF, 0xFF0000, false); // red on blue text
    Schalter s(&fenster);
    s.setzeHintergrund(0x00FF00);
    const auto pruefen = [](const Bezeichnung& l, const Schalter& k, QColor hinten, QColor vorn, QColor knopf,
                            const char* fall) {
        EXPECT_EQ(l.palette().color(QPalette::Window), hinten) << fall;
        EXPECT_EQ(l.palette().color(QPalette::WindowText), vorn) << fall;
        EXPECT_TRUE(l.autoFillBackground()) << fall;
        EXPECT_EQ(k.palette().color(QPalette::Button), knopf) << fall;
    };
    std::unique_ptr<Bezeichnung> vorherKopie(kopiere(b));
    std::unique_ptr<Schalter> vorherKopieS(kopiere(s));
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    pruefen(b, s, QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 255, 0), "set before the first show");
    vorherKopie->show();
    vorherKopieS->show();
    pruefen(*vorherKopie, *vorherKopieS, QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 255, 0),
            "copy made before the show, shown later");

    b.setzeFarben(0x00FFFF, 0xFFFFFF, false); // yellow on white
    s.setzeHintergrund(0xFF00FF);
    pruefen(b, s, QColor(255, 255, 0), QColor(255, 255, 255), QColor(255, 0, 255), "set while shown");
    std::unique_ptr<Bezeichnung> nachherKopie(kopiere(b));
    std::unique_ptr<Schalter> nachherKopieS(kopiere(s));
    nachherKopie->show();
    nachherKopieS->show();
    pruefen(*nachherKopie, *nachherKopieS, QColor(255, 255, 0), QColor(255, 255, 255), QColor(255, 0, 255),
            "copy made while shown");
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

} // namespace
} // namespace tintora::test
