// The pipette over an area of the picture view: a left drag takes the average colour in linear light, a
// click and everything else stay as they were. On the real window, offscreen.
//
// Expected values by hand with /usr/bin/python3 (sRGB curve there and back, mean in light, rounded once):
// black and white half and half 187.52 -> 188; one black in four white 224.61 -> 225.
#include "pictures/flaechenpipette.h"
#include "support/form1_fixture.h"
#include "widgets/bildbox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRubberBand>
#include <QTest>

namespace tintora::test {
namespace {

constexpr Farbzahl Grau188 = 188 + 256 * 188 + 65536 * 188;
constexpr Farbzahl Weiss = 0xFFFFFF;
constexpr Farbzahl Gruenlich = 10 + 256 * 200 + 65536 * 30;

class Flaechenpipette : public Form1Test {
protected:
    void SetUp() override {
        Form1Test::SetUp();
        // The view's drawing: greenish, with stripes of black (even columns) and white (odd columns) in
        // x 20..59, y 20..49.
        ansicht = s->Picture2;
        ASSERT_GT(ansicht->width(), 100);
        ASSERT_GT(ansicht->height(), 80);
        QImage zeichnung(ansicht->size(), QImage::Format_RGB32);
        zeichnung.fill(QColor(10, 200, 30));
        for (int y = Streifen.top(); y <= Streifen.bottom(); ++y)
            for (int x = Streifen.left(); x <= Streifen.right(); ++x)
                zeichnung.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        ansicht->setzeZeichnung(zeichnung);
        m->Pipettenfarbe = 12345;
    }

    // Mouse events as the window system hands them to the view while it holds the mouse (a release may lie
    // outside it).
    void senden(QEvent::Type art, QPoint p, Qt::MouseButton knopf, Qt::MouseButtons knoepfe) {
        QMouseEvent e(art, QPointF(p), ansicht->mapToGlobal(QPointF(p)), knopf, knoepfe, Qt::NoModifier);
        QApplication::sendEvent(ansicht, &e);
    }
    void druecken(QPoint p, Qt::MouseButton knopf = Qt::LeftButton) {
        senden(QEvent::MouseButtonPress, p, knopf, knopf);
    }
    void bewegen(QPoint p, Qt::MouseButton knopf = Qt::LeftButton) {
        senden(QEvent::MouseMove, p, Qt::NoButton, knopf);
    }
    void loslassen(QPoint p, Qt::MouseButton knopf = Qt::LeftButton) {
        senden(QEvent::MouseButtonRelease, p, knopf, Qt::NoButton);
    }
    const QRubberBand* rahmen() const { return ansicht->findChild<QRubberBand*>(); }

    const QRect Streifen{QPoint(20, 20), QPoint(59, 49)};
    Bildbox* ansicht = nullptr;
};

TEST_F(Flaechenpipette, ZiehenNimmtDenMittelwertInLinearemLicht) {
    setzeTag(s->Label4, QStringLiteral("36"));
    QFont klein = s->Label4->font();
    klein.setPointSizeF(8);
    s->Label4->setFont(klein);

    druecken(Streifen.topLeft());
    bewegen(Streifen.center());
    ASSERT_NE(rahmen(), nullptr);
    EXPECT_TRUE(rahmen()->isVisible()) << "the rectangle shows while dragging";
    EXPECT_EQ(rahmen()->geometry(), QRect(Streifen.topLeft(), Streifen.center()));
    bewegen(Streifen.bottomRight());
    EXPECT_EQ(rahmen()->geometry(), Streifen);
    loslassen(Streifen.bottomRight());
    EXPECT_FALSE(rahmen()->isVisible()) << "and goes with the release";

    // 20 black and 20 white columns: the light's mean 0.5 is 188, not the numbers' mean 128.
    EXPECT_EQ(m->Pipettenfarbe, Grau188);
    EXPECT_EQ(s->Text8->text(), QString::number(Grau188));
    EXPECT_EQ(s->Text4->text(), "BCBCBC");
    EXPECT_EQ(s->Label4->vordergrund(), Grau188);
    EXPECT_EQ(s->FarbeW->hintergrund(), Grau188);
    EXPECT_EQ(s->Label4->font().pointSizeF(), 36) << "the same steps as the pipette's click";
}

TEST_F(Flaechenpipette, RichtungUndRandDerFlaeche) {
    struct Fall {
        const char* name;
        QPoint von;
        QPoint nach;
        Farbzahl farbe;
    };
    const Fall faelle[] = {
        {"from the bottom right up", Streifen.bottomRight(), Streifen.topLeft(), Grau188},
        {"from the top right down", Streifen.topRight(), Streifen.bottomLeft(), Grau188},
        // Columns 21..23: white, black, white; both corner pixels belong to the area: 2 white of 3.
        {"three columns, both corners counted: enc(2/3) = 213.18", QPoint(21, 20), QPoint(23, 40),
         213 + 256 * 213 + 65536 * 213},
        {"greenish only", QPoint(70, 20), QPoint(90, 60), Gruenlich},
    };
    for (const Fall& f : faelle) {
        druecken(f.von);
        bewegen(f.nach);
        loslassen(f.nach);
        EXPECT_EQ(m->Pipettenfarbe, f.farbe) << f.name;
        EXPECT_FALSE(rahmen()->isVisible()) << f.name;
    }
}

TEST_F(Flaechenpipette, KurzeBewegungBleibtEinKlick) {
    const int d = QApplication::startDragDistance();
    ASSERT_GE(d, 2);
    // The release point (21, 30) is white; a black column lies between it and every press point.
    const QPoint los(21, 30);
    struct Fall {
        const char* name;
        QPoint druck;
        bool bewegt;
    };
    const Fall faelle[] = {
        {"no move at all", los, false},
        {"one pixel short, with moves", los - QPoint(d - 1, 0), true},
        {"one pixel short, across both directions", los - QPoint(d / 2, d - 1 - d / 2), true},
        {"one pixel short, no move events", los - QPoint(0, d - 1), false},
        {"exactly the distance: not farther", los - QPoint(d, 0), true},
    };
    for (const Fall& f : faelle) {
        m->Pipettenfarbe = 12345;
        druecken(f.druck);
        if (f.bewegt)
            bewegen(los);
        EXPECT_FALSE(rahmen()->isVisible()) << f.name;
        loslassen(los);
        EXPECT_EQ(m->Pipettenfarbe, Weiss) << f.name << ": the pipette at the release point";
    }
    // One pixel farther than the distance: an area (black and white columns, never all white).
    druecken(los - QPoint(d + 1, 0));
    loslassen(los);
    EXPECT_NE(m->Pipettenfarbe, Weiss);
    EXPECT_NE(m->Pipettenfarbe, 0);
}

TEST_F(Flaechenpipette, LoslassenAusserhalbBleibtMinusEins) {
    for (const QPoint aussen : {QPoint(-5, 30), QPoint(30, ansicht->height() + 3)}) {
        m->Pipettenfarbe = 12345;
        druecken(Streifen.center());
        bewegen(QPoint(aussen.x() < 0 ? 0 : 30, aussen.y() < 0 ? 0 : ansicht->height() - 1));
        EXPECT_TRUE(rahmen()->isVisible());
        bewegen(aussen);
        EXPECT_TRUE(ansicht->rect().contains(rahmen()->geometry())) << "the rectangle stays inside the view";
        loslassen(aussen);
        EXPECT_EQ(m->Pipettenfarbe, -1);
        EXPECT_EQ(s->Text8->text(), "-1");
        EXPECT_EQ(s->Label4->vordergrund(), -1);
        EXPECT_FALSE(rahmen()->isVisible());
    }
}

TEST_F(Flaechenpipette, RechteMaustasteBleibtDasMenue) {
    druecken(Streifen.topLeft(), Qt::RightButton);
    bewegen(Streifen.bottomRight(), Qt::RightButton);
    EXPECT_FALSE(rahmen()->isVisible());
    loslassen(Streifen.bottomRight(), Qt::RightButton);
    EXPECT_TRUE(s->mnuMausMenu->isVisible()) << "the view's pop-up menu, as after a right click";
    s->mnuMausMenu->close();
    EXPECT_EQ(m->Pipettenfarbe, 12345) << "no colour taken";

    // A left drag ended with the right button pressed meanwhile: the right release opens the menu, the
    // left one still takes the area.
    druecken(Streifen.topLeft());
    bewegen(Streifen.bottomRight());
    senden(QEvent::MouseButtonRelease, Streifen.bottomRight(), Qt::RightButton, Qt::LeftButton);
    s->mnuMausMenu->close();
    EXPECT_EQ(m->Pipettenfarbe, 12345);
    loslassen(Streifen.bottomRight());
    EXPECT_EQ(m->Pipettenfarbe, Grau188);
}

TEST(Ansichtsmittel, HintergrundBildUndZeichnungWieDiePipette) {
    // No drawing: a picture of 2 x 1 (black, white) in a box of 4 x 2 with a white back colour.
    Bildbox box;
    box.resize(4, 2);
    box.setzeHintergrund(Weiss);
    QImage bild(2, 1, QImage::Format_BGR888);
    bild.setPixel(0, 0, qRgb(0, 0, 0));
    bild.setPixel(1, 0, qRgb(255, 255, 255));
    box.setzeBild(bild);
    EXPECT_EQ(ansichtsmittel(box, QRect(0, 0, 2, 1)), (Anteile{188, 188, 188}));
    EXPECT_EQ(ansichtsmittel(box, QRect(0, 0, 4, 1)), (Anteile{225, 225, 225})) << "back colour counts";
    EXPECT_EQ(ansichtsmittel(box, QRect(-10, -10, 100, 100)), (Anteile{240, 240, 240}))
        << "cut to the box: 1 black of 8, enc(7/8) = 240.4";
    EXPECT_EQ(ansichtsmittel(box, QRect(4, 0, 3, 3)), std::nullopt) << "beside the box";

    // An indexed picture, and a drawing over a part of it whose alpha the pipette does not look at.
    QImage indiziert(2, 1, QImage::Format_Indexed8);
    indiziert.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    indiziert.setPixel(0, 0, 1);
    indiziert.setPixel(1, 0, 0);
    box.setzeBild(indiziert);
    EXPECT_EQ(ansichtsmittel(box, QRect(0, 0, 2, 1)), (Anteile{188, 188, 188}));
    QImage zeichnung(1, 1, QImage::Format_ARGB32);
    zeichnung.setPixel(0, 0, qRgba(0, 0, 0, 0)); // black and wholly transparent: black to the pipette
    box.setzeZeichnung(zeichnung);
    ASSERT_EQ(box.farbeBei(QPoint(0, 0)), 0);
    EXPECT_EQ(ansichtsmittel(box, QRect(0, 0, 2, 1)), (Anteile{0, 0, 0}));
    EXPECT_EQ(ansichtsmittel(box, QRect(0, 0, 4, 2)), (Anteile{225, 225, 225}));
}

} // namespace
} // namespace tintora::test
