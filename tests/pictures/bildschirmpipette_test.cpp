// The screen-wide pipette on the real window ("&Extras" > "Farbe vom Bildschirm aufnehmen") with a scripted
// picker, and the loupe's windows over synthetic screen pictures: the pixel under the pointer at 200 %, the
// arrow steps, the wheel, taking and cancelling, and what the loupe draws.
#include "pictures/bildschirmlupe.h"
#include "pictures/bildschirmpipette.h"
#include "pictures/lupenfenster.h"
#include "support/form1_fixture.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <stdexcept>

namespace tintora::test {
namespace {

using Bildschirmpipette = Form1Test;

TEST_F(Bildschirmpipette, EintragImMenueExtrasMitTastenkuerzel) {
    EXPECT_EQ(s->mnuExtras->title(), "&Extras");
    ASSERT_FALSE(s->mnuExtras->actions().isEmpty());
    EXPECT_EQ(s->mnuExtras->actions().first(), s->mnuBildschirmfarbe);
    EXPECT_EQ(s->mnuBildschirmfarbe->text(), "Farbe vom Bildschirm aufnehmen");
    EXPECT_EQ(s->mnuBildschirmfarbe->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
}

TEST_F(Bildschirmpipette, DieAufgenommeneFarbeWirdAktuell) {
    platform.bildschirmAntworten.push_back(Bildschirmaufnahme::farbe(103, 100, 128));
    s->mnuBildschirmfarbe->trigger();
    EXPECT_EQ(platform.bildschirmAufnahmen, 1);
    EXPECT_EQ(s->Text8->text(), "8414311");
    EXPECT_EQ(s->Text1->text(), "103");
    EXPECT_EQ(s->Text2->text(), "100");
    EXPECT_EQ(s->Text3->text(), "128");
    EXPECT_EQ(s->Text6->text(), "RGB(103, 100, 128)");
    EXPECT_TRUE(platform.meldungen.empty());
}

// The field already holds the number, but the components were changed since: picking the same colour
// again must make it current again, as a pot's button does.
TEST_F(Bildschirmpipette, DieselbeFarbeNochmalWirktAuchWennDasFeldSieSchonZeigt) {
    platform.bildschirmAntworten.push_back(Bildschirmaufnahme::farbe(103, 100, 128));
    platform.bildschirmAntworten.push_back(Bildschirmaufnahme::farbe(103, 100, 128));
    s->mnuBildschirmfarbe->trigger();
    ersetze(s->Text1, QStringLiteral("7"));
    ASSERT_EQ(s->Text8->text(), "8414311");
    ASSERT_NE(s->Text1->text(), "103");
    s->mnuBildschirmfarbe->trigger();
    EXPECT_EQ(s->Text1->text(), "103");
    EXPECT_EQ(s->Text6->text(), "RGB(103, 100, 128)");
}

TEST_F(Bildschirmpipette, AbbrechenAendertNichts) {
    ersetze(s->Text8, QStringLiteral("255"));
    const QString vorher = s->Text6->text();
    platform.bildschirmAntworten.push_back(Bildschirmaufnahme::abgebrochen());
    s->mnuBildschirmfarbe->trigger();
    EXPECT_EQ(platform.bildschirmAufnahmen, 1);
    EXPECT_EQ(s->Text8->text(), "255");
    EXPECT_EQ(s->Text6->text(), vorher);
    EXPECT_TRUE(platform.meldungen.empty());
}

TEST_F(Bildschirmpipette, OhneWegZumAufnehmenSagtEineMeldungWarum) {
    ersetze(s->Text8, QStringLiteral("255"));
    const QString grund =
        QStringLiteral("Die Farbe kann nicht vom Bildschirm aufgenommen werden: kein Portal.");
    platform.bildschirmAntworten.push_back(Bildschirmaufnahme::unmoeglich(grund));
    s->mnuBildschirmfarbe->trigger();
    ASSERT_EQ(platform.meldungen.size(), 1U);
    EXPECT_EQ(platform.meldungen[0].text, grund);
    EXPECT_EQ(platform.meldungen[0].knoepfe, Platform::Knoepfe::Ok);
    EXPECT_EQ(platform.meldungen[0].symbol, Platform::Symbol::Information);
    EXPECT_EQ(s->Text8->text(), "255");
}

// While a pick waits (its event loop runs), the shortcut pressed again starts no second pick; after a pick
// that failed with an exception the entry works again.
TEST_F(Bildschirmpipette, KeineZweiteAufnahmeWaehrendEineWartet) {
    platform.beiBildschirmaufnahme = [this] {
        platform.beiBildschirmaufnahme = nullptr;
        s->mnuBildschirmfarbe->trigger();
    };
    platform.bildschirmAntworten.push_back(Bildschirmaufnahme::farbe(1, 2, 3));
    s->mnuBildschirmfarbe->trigger();
    EXPECT_EQ(platform.bildschirmAufnahmen, 1);
    EXPECT_EQ(s->Text8->text(), "197121");

    platform.beiBildschirmaufnahme = [] {
        throw std::runtime_error("Fehler beim Aufnehmen");
    };
    s->mnuBildschirmfarbe->trigger();
    EXPECT_EQ(platform.bildschirmAufnahmen, 2);
    EXPECT_EQ(s->Text8->text(), "197121");
    platform.beiBildschirmaufnahme = nullptr;
    platform.bildschirmAntworten.push_back(Bildschirmaufnahme::farbe(3, 2, 1));
    s->mnuBildschirmfarbe->trigger();
    EXPECT_EQ(platform.bildschirmAufnahmen, 3);
    EXPECT_EQ(s->Text8->text(), "66051");
}

TEST_F(Bildschirmpipette, TastenkuerzelImFenster) {
    platform.bildschirmAntworten.push_back(Bildschirmaufnahme::farbe(1, 2, 3));
    form->activateWindow();
    QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(platform.bildschirmAufnahmen, 1);
    EXPECT_EQ(s->Text8->text(), "197121");
}

// --- the loupe over synthetic screens ---------------------------------------------------------------

// A screen of 400 x 300 logical pixels at 200 %: pixel (x, y) of its picture has red x % 256, green
// y % 256 and blue x / 256 * 16 + 7, so that every pixel's colour tells where it is.
Schirmbild schirmBei200(double x = 0, double y = 0) {
    QImage bild(800, 600, QImage::Format_RGB32);
    for (int py = 0; py < bild.height(); ++py)
        for (int px = 0; px < bild.width(); ++px)
            bild.setPixel(px, py, qRgb(px % 256, py % 256, px / 256 * 16 + 7));
    return {nullptr, bild, {{x, y, 400, 300}, 800, 600}};
}

Anteile farbeVon(int px, int py) {
    return {px % 256, py % 256, px / 256 * 16 + 7};
}

std::vector<Schirmbild> schirme(std::initializer_list<Schirmbild> liste) {
    return std::vector<Schirmbild>(liste);
}

TEST(Bildschirmlupe, ZeigerNenntJedesPhysischePixel) {
    Bildschirmlupe lupe(schirme({schirmBei200()}));
    lupe.zeigerBei(QPointF(10.5, 5.5)); // physical pixel 21, 11
    EXPECT_EQ(lupe.punkt(), (Pixelpunkt{21, 11}));
    EXPECT_EQ(lupe.farbeAmPunkt(), farbeVon(21, 11));
    lupe.zeigerBei(QPointF(10.0, 5.0));
    EXPECT_EQ(lupe.punkt(), (Pixelpunkt{20, 10}));
}

TEST(Bildschirmlupe, ZweiterSchirmRechts) {
    Bildschirmlupe lupe(schirme({schirmBei200(), schirmBei200(400, 0)}));
    lupe.zeigerBei(QPointF(400.5, 0));
    EXPECT_EQ(lupe.schirm(), 1);
    EXPECT_EQ(lupe.punkt(), (Pixelpunkt{1, 0}));
    lupe.zeigerBei(QPointF(900, 0)); // beside every screen: stays
    EXPECT_EQ(lupe.schirm(), 1);
    EXPECT_EQ(lupe.punkt(), (Pixelpunkt{1, 0}));
    lupe.zeigerBei(QPointF(399.5, 299.5));
    EXPECT_EQ(lupe.schirm(), 0);
    EXPECT_EQ(lupe.punkt(), (Pixelpunkt{799, 599}));
}

TEST(Bildschirmlupe, PfeiltastenUmEinPixelMitUmschaltUmZehn) {
    Bildschirmlupe lupe(schirme({schirmBei200()}));
    lupe.zeigerBei(QPointF(50, 50)); // pixel 100, 100
    QWidget* fenster = lupe.fenster().at(0).get();
    const struct {
        Qt::Key taste;
        Qt::KeyboardModifiers umschalt;
        Pixelpunkt nach;
    } schritte[] = {
        {Qt::Key_Right, Qt::NoModifier, {101, 100}},  {Qt::Key_Right, Qt::ShiftModifier, {111, 100}},
        {Qt::Key_Down, Qt::NoModifier, {111, 101}},   {Qt::Key_Up, Qt::ShiftModifier, {111, 91}},
        {Qt::Key_Left, Qt::ShiftModifier, {101, 91}}, {Qt::Key_Left, Qt::NoModifier, {100, 91}},
    };
    for (const auto& s : schritte) {
        QTest::keyClick(fenster, s.taste, s.umschalt);
        EXPECT_EQ(lupe.punkt(), s.nach) << s.taste;
    }
    // At the picture's edge the steps stop.
    lupe.zeigerBei(QPointF(0, 0));
    QTest::keyClick(fenster, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(fenster, Qt::Key_Up);
    EXPECT_EQ(lupe.punkt(), (Pixelpunkt{0, 0}));
}

TEST(Bildschirmlupe, RadVergroessertRastenweise) {
    Bildschirmlupe lupe(schirme({schirmBei200()}));
    const int vorher = lupe.vergroesserung();
    lupe.rad(120);
    EXPECT_EQ(lupe.vergroesserung(), vorher + 2);
    lupe.rad(60); // half a notch, as a fine wheel or a touchpad sends
    EXPECT_EQ(lupe.vergroesserung(), vorher + 2);
    lupe.rad(60);
    EXPECT_EQ(lupe.vergroesserung(), vorher + 4);
    QWheelEvent runter(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
    QApplication::sendEvent(lupe.fenster().at(0).get(), &runter);
    EXPECT_EQ(lupe.vergroesserung(), vorher);
}

TEST(Bildschirmlupe, NehmenUndAbbrechen) {
    const struct {
        const char* name;
        std::function<void(QWidget*)> tun;
        std::optional<Anteile> ergebnis;
    } faelle[] = {
        {"Eingabe", [](QWidget* f) { QTest::keyClick(f, Qt::Key_Return); }, farbeVon(60, 40)},
        {"Enter", [](QWidget* f) { QTest::keyClick(f, Qt::Key_Enter); }, farbeVon(60, 40)},
        {"Leertaste", [](QWidget* f) { QTest::keyClick(f, Qt::Key_Space); }, farbeVon(60, 40)},
        {"Esc", [](QWidget* f) { QTest::keyClick(f, Qt::Key_Escape); }, std::nullopt},
        {"Klick", [](QWidget* f) { QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(150, 100)); },
         farbeVon(300, 200)},
        {"rechter Klick nimmt nichts, Esc danach bricht ab",
         [](QWidget* f) {
             QTest::mouseClick(f, Qt::RightButton, {}, QPoint(150, 100));
             QTest::keyClick(f, Qt::Key_Escape);
         },
         std::nullopt},
        {"Fenster geschlossen", [](QWidget* f) { f->close(); }, std::nullopt},
    };
    for (const auto& fall : faelle) {
        Bildschirmlupe lupe(schirme({schirmBei200()}));
        lupe.zeigerBei(QPointF(30, 20));
        fall.tun(lupe.fenster().at(0).get());
        EXPECT_EQ(lupe.warten(), fall.ergebnis) << fall.name; // returns at once: the choice is made
        EXPECT_FALSE(lupe.fenster().at(0)->isVisible()) << fall.name;
    }
}

// What the loupe draws: whole blocks per physical pixel (nearest neighbour), the chosen pixel in the
// middle, its neighbours beside it.
TEST(Bildschirmlupe, ZeichnetVergroessertePixelMitDerMitte) {
    Bildschirmlupe lupe(schirme({schirmBei200()}));
    lupe.zeigerBei(QPointF(100, 100)); // pixel 200, 200
    Lupenfenster* fenster = lupe.fenster().at(0).get();
    const QImage bild = fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int v = lupe.vergroesserung();
    const int radius = lupenRadius(v, 165);
    const double seite = (2 * radius + 1) * v;
    const Flaeche platz = lupenPlatz(pixelmitte({{0, 0, 400, 300}, 800, 600}, {200, 200}), seite, seite + 24,
                                     24, {{0, 0, 400, 300}, 800, 600});
    const auto zelle = [&](int dx, int dy, int ix, int iy) {
        const QRgb p =
            bild.pixel(int(platz.x) + (radius + dx) * v + ix, int(platz.y) + (radius + dy) * v + iy);
        return Anteile{qRed(p), qGreen(p), qBlue(p)};
    };
    // Inside the outline of the middle cell, and in both corners of the cells around it.
    EXPECT_EQ(zelle(0, 0, v / 2, v / 2), farbeVon(200, 200));
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {3, 2}}) {
        EXPECT_EQ(zelle(dx, dy, 2, 2), farbeVon(200 + dx, 200 + dy)) << dx << "," << dy;
        EXPECT_EQ(zelle(dx, dy, v - 3, v - 3), farbeVon(200 + dx, 200 + dy)) << dx << "," << dy;
    }
    EXPECT_TRUE(fenster->lupenBereich().contains(QRectF(platz.x, platz.y, seite, seite).toAlignedRect()));
}

// Shift with the left button: the average in linear light of the dragged rectangle of physical pixels. Values
// by hand with /usr/bin/python3 (sRGB curve there and back, mean in light, rounded once): pixels 20..80 x
// 20..60 give 53.26, 41.77, 7.
TEST(Bildschirmlupe, UmschaltZiehenNimmtDenMittelwertDesRechtecks) {
    const Anteile mittel{53, 42, 7};
    const struct {
        const char* name;
        Qt::KeyboardModifiers tasten;
        QPoint von;
        QPoint nach;
        Anteile ergebnis;
    } faelle[] = {
        {"Shift, down to the right", Qt::ShiftModifier, {10, 10}, {40, 30}, mittel},
        {"Shift, up to the left", Qt::ShiftModifier, {40, 30}, {10, 10}, mittel},
        {"without Shift: the pixel under the release", Qt::NoModifier, {10, 10}, {40, 30}, farbeVon(80, 60)},
    };
    for (const auto& f : faelle) {
        Bildschirmlupe lupe(schirme({schirmBei200()}));
        Lupenfenster* fenster = lupe.fenster().at(0).get();
        lupe.zeigerBei(QPointF(f.von));
        // Left of the rectangle, clear of the loupe and its cross: the frozen picture, scaled 1:2.
        const QPoint links(8, 20);
        EXPECT_EQ(fenster->grab().toImage().pixel(links) & 0xFFFFFF, qRgb(16, 40, 7) & 0xFFFFFF) << f.name;
        QTest::mousePress(fenster, Qt::LeftButton, f.tasten, f.von);
        QMouseEvent bewegt(QEvent::MouseMove, QPointF(f.nach), fenster->mapToGlobal(QPointF(f.nach)),
                           Qt::NoButton, Qt::LeftButton, f.tasten);
        QApplication::sendEvent(fenster, &bewegt);
        if (f.tasten & Qt::ShiftModifier) {
            ASSERT_TRUE(lupe.auswahl()) << f.name;
            EXPECT_EQ(lupe.auswahl()->flaeche, (Pixelflaeche{20, 20, 61, 41})) << f.name;
            EXPECT_EQ(lupe.auswahlFarbe(), mittel) << f.name << ": the code row shows what a release takes";
            EXPECT_TRUE(fenster->lupenBereich().contains(QRect(10, 10, 31, 21))) << f.name;
            const QRgb rand = fenster->grab().toImage().pixel(links) & 0xFFFFFF;
            EXPECT_TRUE(rand == 0 || rand == 0xFFFFFF) << f.name << ": the rectangle's outline shows";
        } else {
            EXPECT_FALSE(lupe.auswahl()) << f.name;
        }
        QTest::mouseRelease(fenster, Qt::LeftButton, f.tasten, f.nach);
        EXPECT_EQ(lupe.warten(), f.ergebnis) << f.name;
        EXPECT_FALSE(fenster->isVisible()) << f.name;
    }
}

// The command line's --average N: a square of N x N physical pixels, from N / 2 left of and above the
// chosen pixel, cut to the screen. Values by hand as above.
TEST(Bildschirmlupe, QuadratUmDasGewaehltePixel) {
    const struct {
        int seite;
        Pixelpunkt punkt;
        Pixelflaeche flaeche;
        std::optional<Anteile> ergebnis; // none where the mean lies too near a half to say
    } faelle[] = {
        {3, {100, 100}, {99, 99, 3, 3}, Anteile{100, 100, 7}}, // 100.004 each
        {2, {150, 40}, {149, 39, 2, 2}, {}}, // even: the pixel right of and below the middle
        {4, {150, 40}, {148, 38, 4, 4}, {}},
        {6, {0, 0}, {0, 0, 3, 3}, Anteile{1, 1, 7}},            // cut at the top left: 1.0
        {5, {799, 599}, {797, 597, 3, 3}, Anteile{30, 86, 55}}, // cut at the bottom right: 30.01, 86.005
        {10000,
         {100, 100},
         {0, 0, 800, 600},
         Anteile{149, 142, 28}}, // the whole screen: 148.61, 141.93, 27.74
    };
    for (const auto& f : faelle) {
        Bildschirmlupe lupe(schirme({schirmBei200()}));
        lupe.zeigerBei(QPointF(f.punkt.x / 2.0, f.punkt.y / 2.0));
        ASSERT_EQ(lupe.punkt(), f.punkt);
        lupe.setzeQuadrat(f.seite);
        ASSERT_TRUE(lupe.auswahl()) << f.seite;
        EXPECT_EQ(lupe.auswahl()->flaeche, f.flaeche) << f.seite;
        lupe.nehmen();
        const std::optional<Anteile> genommen = lupe.warten();
        ASSERT_TRUE(genommen) << f.seite;
        if (f.ergebnis) {
            EXPECT_EQ(*genommen, *f.ergebnis) << f.seite;
        }
    }
    Bildschirmlupe einzeln(schirme({schirmBei200()}));
    einzeln.setzeQuadrat(1);
    EXPECT_FALSE(einzeln.auswahl()) << "1 is the pixel itself";
}

} // namespace
} // namespace tintora::test
