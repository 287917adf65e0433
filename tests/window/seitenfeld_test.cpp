// Sliding the side panel out and in with the arrows, on the real window.
#include "support/form1_fixture.h"
#include "window/seitenfeld.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <vector>

namespace tintora::test {
namespace {

class Schieben : public Form1Test {
protected:
    void SetUp() override {
        Form1Test::SetUp();
        // Every expected width list below starts from the 5100-twip width that this asserts.
        feld = &form->seitenfeld();
        ASSERT_NE(feld, nullptr);
        ASSERT_EQ(breite(), 5100);
    }

    float breite() const { return form->platz().fensterTwips().breite; }

    // Runs the slide's timer steps by hand until the timer stops; gives the width after each step and whether
    // the picture view had been drawn again by then.
    struct Schritt {
        float breite;
        bool gezeichnet;
    };
    // Calls Timer1_Timer directly instead of waiting for the 60 ms interval, so the steps are
    // exact and repeatable. The cap of 50 ends the loop even if the timer never stops.
    std::vector<Schritt> schritte() {
        std::vector<Schritt> ergebnis;
        for (int n = 0; n < 50 && s->Timer1->isActive(); ++n) {
            feld->Timer1_Timer();
            ergebnis.push_back({breite(), !s->Picture2->zeichnung().isNull()});
        }
        return ergebnis;
    }
    static std::vector<float> breiten(const std::vector<Schritt>& schritte) {
        std::vector<float> b;
        for (const Schritt& s : schritte)
            b.push_back(s.breite);
        return b;
    }

    Seitenfeld* feld = nullptr;
};

TEST_F(Schieben, AusfahrenInAchtSchrittenDannWirdDasBildEingepasst) {
    // The drawing is cleared so that `gezeichnet` can only turn true through the slide itself.
    s->Picture2->zeichnungLoeschen();
    QTest::mouseClick(s->Pfeil, Qt::LeftButton);
    EXPECT_EQ(platform.toene, std::vector<QString>{QStringLiteral("einblenden")});
    EXPECT_FALSE(s->Pfeil->isVisible());
    EXPECT_TRUE(s->PfeilB->isVisible());
    EXPECT_EQ(tag(s->Timer1), "+");
    EXPECT_TRUE(s->Timer1->isActive());
    EXPECT_EQ(s->Timer1->interval(), 60);

    const auto ablauf = schritte();
    // Worked numbers: each step adds 1000 to the 5100 start, giving 6100 up to 12100. The eighth
    // step adds only the last 100, reaching 12200.
    EXPECT_EQ(breiten(ablauf), (std::vector<float>{6100, 7100, 8100, 9100, 10100, 11100, 12100, 12200}));
    // n + 1 < size leaves out the last step, the only one allowed to draw.
    for (std::size_t n = 0; n + 1 < ablauf.size(); ++n)
        EXPECT_FALSE(ablauf[n].gezeichnet) << "no redraw during the slide, step " << n;
    EXPECT_FALSE(s->Timer1->isActive());

    // The picture is stretched over the whole view once, at the end.
    const QImage& zeichnung = s->Picture2->zeichnung();
    ASSERT_FALSE(zeichnung.isNull());
    EXPECT_EQ(zeichnung.size(), s->Picture2->size());
    const QImage& bild = s->Picture2->bild();
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(zeichnung.pixelColor(0, 0).rgb(), bild.pixelColor(0, 0).rgb());
    const QPoint ecke(zeichnung.width() - 1, zeichnung.height() - 1);
    // Matching top-left and bottom-right corners show the whole image was scaled over the view,
    // not just copied.
    EXPECT_EQ(zeichnung.pixelColor(ecke).rgb(), bild.pixelColor(bild.width() - 1, bild.height() - 1).rgb());

    // The side panel now reaches the right margin.
    EXPECT_NEAR(twips(s->Picture1).breite, 12200 - 120 - 5040 - 99.9f, 0.01f);
}

TEST_F(Schieben, EinfahrenInAchtSchrittenOhneNeuesBild) {
    QTest::mouseClick(s->Pfeil, Qt::LeftButton);
    schritte();
    ASSERT_EQ(breite(), 12200);
    s->Picture2->zeichnungLoeschen();

    QTest::mouseClick(s->PfeilB, Qt::LeftButton);
    EXPECT_EQ(platform.toene.back(), "ausblenden");
    EXPECT_TRUE(s->Pfeil->isVisible());
    EXPECT_EQ(tag(s->Timer1), "-");
    const auto ablauf = schritte();
    // Sliding in mirrors sliding out: 12200 drops by 1000 per step to 5200, and the eighth step
    // takes the last 100 to 5100.
    EXPECT_EQ(breiten(ablauf), (std::vector<float>{11200, 10200, 9200, 8200, 7200, 6200, 5200, 5100}));
    EXPECT_FALSE(s->Timer1->isActive());
    EXPECT_TRUE(s->Picture2->zeichnung().isNull());
}

TEST_F(Schieben, WartendeEingabeHaeltAnUndDerAnderePfeilFaehrtVonDortWeiter) {
    // The third query reports waiting input. That step stays at 7100 and stops the timer with the
    // panel half out.
    platform.eingabeWartetAntworten = {false, false, true};
    QTest::mouseClick(s->Pfeil, Qt::LeftButton);
    // The click that started the slide is forgotten before the first step asks.
    EXPECT_EQ(platform.eingabeVergessenAufrufe, 1);
    EXPECT_EQ(breiten(schritte()), (std::vector<float>{6100, 7100, 7100}));
    EXPECT_FALSE(s->Timer1->isActive());
    EXPECT_FALSE(s->Pfeil->isVisible());

    QTest::mouseClick(s->PfeilB, Qt::LeftButton);
    // The way back starts from the halted 7100, not from the full width: 6100, then 5100, then a
    // final step at 5100.
    EXPECT_EQ(breiten(schritte()), (std::vector<float>{6100, 5100, 5100}));
    EXPECT_TRUE(s->Pfeil->isVisible());
}

TEST_F(Schieben, ZuBreitesFensterSpringtBeimAusfahrenAufDieAusgefahreneBreite) {
    // Starting wider than the extended width, the slide takes a single step straight to 12200.
    ASSERT_TRUE(form->platz().setzeFensterBreite(15000));
    QTest::mouseClick(s->Pfeil, Qt::LeftButton);
    EXPECT_EQ(breiten(schritte()), std::vector<float>{12200});
}

TEST_F(Schieben, DerZeitgeberFaehrtAlleinBisZumEnde) {
    QTest::mouseClick(s->Pfeil, Qt::LeftButton);
    // Here the real timer runs the slide, waiting up to 10 seconds, and the picture is drawn at
    // the end.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !s->Timer1->isActive(); }, 10000));
    EXPECT_EQ(breite(), 12200);
    EXPECT_FALSE(s->Picture2->zeichnung().isNull());
}

TEST_F(Schieben, MaximiertesFensterBeendetDasSchiebenStattEwigZuLaufen) {
    form->showMaximized();
    QTest::mouseClick(s->Pfeil, Qt::LeftButton);
    QTest::mouseClick(s->PfeilB, Qt::LeftButton);
    const auto ablauf = schritte();
    // One step, then the timer stops. An endless slide would instead fill all 50 steps that
    // `schritte` allows.
    EXPECT_EQ(ablauf.size(), 1u);
    EXPECT_FALSE(s->Timer1->isActive());
}

TEST_F(Schieben, KlickAufDenAnderenPfeilImLetztenSchrittGewinnt) {
    QTest::mouseClick(s->Pfeil, Qt::LeftButton);
    // Seven steps take 5100 + 7 × 1000 to 12100, one step before the end.
    for (int n = 0; n < 7; ++n)
        feld->Timer1_Timer();
    ASSERT_EQ(breite(), 12100);
    ASSERT_TRUE(s->Timer1->isActive());

    // The click on the other arrow waits in the queue; the last step lets it run while the window catches up.
    const QPointF mitte(s->PfeilB->width() / 2.0, s->PfeilB->height() / 2.0);
    // postEvent only queues the press and release. They run when the last step processes pending
    // events, not here.
    for (const QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(s->PfeilB,
                                    new QMouseEvent(art, mitte, s->PfeilB->mapToGlobal(mitte), Qt::LeftButton,
                                                    Qt::LeftButton, Qt::NoModifier));
    // The last step lets the queued click run, so the click on the other arrow wins and starts the
    // slide back with tag "-".
    feld->Timer1_Timer();
    EXPECT_EQ(platform.toene.back(), "ausblenden");
    EXPECT_TRUE(s->Timer1->isActive()) << "the slide back in runs";
    EXPECT_EQ(tag(s->Timer1), "-");

    schritte();
    EXPECT_EQ(breite(), 5100);
    EXPECT_TRUE(s->Pfeil->isVisible());
    EXPECT_FALSE(s->Timer1->isActive());
}

// Both arrows take a click anywhere on their area, also where the title `Label7` runs into them.
TEST_F(Schieben, PfeileNehmenKlicksAufIhrerGanzenFlaeche) {
    // Each pixel of the arrow's geometry, in its parent's coordinates, must hit the arrow itself
    // through childAt. The failure names the first covering widget and the offset from the arrow's
    // corner.
    const auto ganzeFlaeche = [&](QWidget* pfeil) {
        QWidget* feld = pfeil->parentWidget();
        const QRect r = pfeil->geometry();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (feld->childAt(x, y) != pfeil)
                    return testing::AssertionFailure()
                           << pfeil->objectName().toStdString() << " covered at " << x - r.left() << ", "
                           << y - r.top() << " by "
                           << (feld->childAt(x, y) ? feld->childAt(x, y)->objectName().toStdString()
                                                   : "nothing");
        return testing::AssertionSuccess();
    };
    ASSERT_TRUE(s->Pfeil->isVisible());
    EXPECT_TRUE(ganzeFlaeche(s->Pfeil));
    QTest::mouseClick(s->Pfeil, Qt::LeftButton);
    // The slide runs to its end so the other arrow is shown and can be checked.
    schritte();
    ASSERT_TRUE(s->PfeilB->isVisible());
    EXPECT_TRUE(ganzeFlaeche(s->PfeilB));
}

} // namespace
} // namespace tintora::test
