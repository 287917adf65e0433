// The tools panel on the real window: opening it through its symbol, the tool buttons and labels, the slider
// that recolours the red channel of the view's picture, the pipette on the tools picture, and the keyboard.
#include "pictures/werkzeuge.h"
#include "support/form1_fixture.h"
#include "window/hervorhebung.h"
#include "window/ressourcen.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <vector>

namespace tintora::test {
namespace {

constexpr Farbzahl Weiss = 0xFFFFFF;

// A 24-bit picture as the window holds them: blue, green, red bytes, rows padded to 4 bytes.
QImage bgrBild(int breite, int hoehe, QColor farbe) {
    QImage bild(breite, hoehe, QImage::Format_BGR888);
    bild.fill(farbe);
    return bild;
}

// Byte x of row y of a picture's memory.
int byteBei(const QImage& bild, int x, int y) {
    return bild.constScanLine(y)[x];
}

class Werkzeuge : public Form1Test {
protected:
    // The mouse moves over `w` without a button, as over the idle tools symbol.
    static void zeigeAuf(QWidget* w) {
        const QPointF ort(1, 1);
        QMouseEvent e(QEvent::MouseMove, ort, w->mapToGlobal(ort), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // Opens the panel as a user does: over the idle symbol, then a click on the active one.
    void oeffnen() {
        zeigeAuf(s->ImageW);
        ASSERT_TRUE(s->ImageWB->isVisible());
        QTest::mouseClick(s->ImageWB, Qt::LeftButton);
        ASSERT_TRUE(s->FrameW->isVisible());
    }
    // The slider stands at `wert` and the mouse button is let go over it.
    void loslassenBei(int wert) {
        ASSERT_TRUE(s->SliderW->setzeWert(wert));
        const QPointF ort(s->SliderW->width() / 2.0, s->SliderW->height() / 2.0);
        QMouseEvent e(QEvent::MouseButtonRelease, ort, s->SliderW->mapToGlobal(ort), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(s->SliderW, &e);
    }
    // The view shows `bild`; then the panel opens, which takes it as the source.
    void mitBildOeffnen(const QImage& bild) {
        s->Picture2->setzeBild(bild);
        oeffnen();
    }
};

TEST_F(Werkzeuge, DasSymbolOeffnetDieWerkzeuge) {
    ASSERT_FALSE(s->FrameW->isVisible());
    m->Pipettenfarbe = 0x123456;
    setzeTag(s->SliderW, QStringLiteral("0"));
    QTest::mouseClick(s->Bild(2), Qt::LeftButton); // the view shows a pot's picture stretched
    s->Picture2->setzeBild(bgrBild(20, 10, QColor(1, 2, 3)));
    oeffnen();

    EXPECT_FALSE(s->ImageWB->isVisible()) << "the hover reset ran";
    EXPECT_TRUE(s->ImageW->isVisible());
    // The panel lies over the colour editor and is what the mouse reaches there.
    const QPoint mitte = s->FrameW->geometry().center();
    QWidget* getroffen = form->innen()->childAt(mitte);
    EXPECT_TRUE(getroffen == s->FrameW || s->FrameW->isAncestorOf(getroffen));
    EXPECT_EQ(s->FrameW->geometry(), s->Frame6Farbe->geometry());

    EXPECT_EQ(s->PictureW->bild(), s->Picture2->bild());
    EXPECT_EQ(s->PictureW2->bild(), s->Picture2->bild());
    EXPECT_EQ(s->Picture2b->bild(), s->Picture2->bild()) << "the source copy";
    EXPECT_EQ(s->FarbeW->hintergrund(), 0x123456);
    EXPECT_EQ(tag(s->SliderW), "2") << "\"Original\" ran";
    // "Original" drew the view in the picture's own size.
    const QImage& bild = s->Picture2->bild();
    ASSERT_LT(bild.width(), s->Picture2->width());
    EXPECT_EQ(s->Picture2->zeichnung().pixel(bild.width(), 0) & 0xFFFFFF,
              qFarbe(s->Picture2->hintergrund()).rgb() & 0xFFFFFF);
    EXPECT_EQ(s->Picture2->zeichnung().pixel(0, 0), bild.pixel(0, 0));
}

TEST_F(Werkzeuge, DieBezeichnungenBehaltenIhreFarbeImTagUndSindFlach) {
    const Farbzahl entwurf[] = {0xFF, 0xFF00, 0xFF0000, 0x000000, 0xFFFFFF};
    oeffnen();
    for (int i = 0; i < 8; ++i) {
        Bezeichnung* label = s->Label10(i);
        SCOPED_TRACE(label->text().toStdString());
        if (i < 5) {
            EXPECT_EQ(tag(label), QString::number(entwurf[i]));
        }
        EXPECT_EQ(tag(label), QString::number(label->hintergrund()));
        EXPECT_EQ(label->vordergrund(), Weiss);
        EXPECT_TRUE(label->rahmen());
        EXPECT_FALSE(label->dreidimensional());
    }

    // A click marks that label alone and gives it its own colour back.
    s->Label10(3)->setzeHintergrund(0x777777);
    QTest::mouseClick(s->Label10(3), Qt::LeftButton);
    EXPECT_EQ(tag(s->SliderW), "3");
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(s->Label10(i)->dreidimensional(), i == 3) << i;
    EXPECT_EQ(s->Label10(3)->hintergrund(), 0x000000);

    QTest::mouseClick(s->Label10(6), Qt::LeftButton);
    EXPECT_EQ(tag(s->SliderW), "6");
    EXPECT_FALSE(s->Label10(3)->dreidimensional());
    EXPECT_TRUE(s->Label10(6)->dreidimensional());
}

TEST_F(Werkzeuge, RotWirdNachDerTabelleUmgefaerbt) {
    QImage bild = bgrBild(4, 2, QColor(255, 10, 20));
    bild.setPixelColor(1, 0, QColor(128, 30, 40));
    bild.setPixelColor(2, 1, QColor(3, 200, 100));
    mitBildOeffnen(bild);
    QTest::mouseClick(s->CommandW(0), Qt::LeftButton);
    EXPECT_EQ(tag(s->SliderW), "0");

    loslassenBei(0);
    const QImage& neu = s->Picture2->bild();
    EXPECT_EQ(neu.pixelColor(0, 0), QColor(51, 10, 20));
    EXPECT_EQ(neu.pixelColor(1, 0), QColor(26, 30, 40));
    EXPECT_EQ(neu.pixelColor(2, 1), QColor(1, 200, 100));
    EXPECT_EQ(s->Text1->text(), "0");
    EXPECT_EQ(s->FarbeW->text(), "0");
    EXPECT_EQ(form->werkzeuge().HelligkeitsFaktor(), 0.2f);
    EXPECT_EQ(form->werkzeuge().HelligkeitsTabelle()[255], 51);
    // The view shows the new picture in its own size at once.
    EXPECT_EQ(s->Picture2->zeichnung().pixelColor(1, 0), QColor(26, 30, 40));
    // The source and the tools picture keep the pixels of the opening.
    EXPECT_EQ(s->Picture2b->bild(), bild);
    EXPECT_EQ(s->PictureW->bild(), bild);

    loslassenBei(100);
    EXPECT_EQ(s->Picture2->bild().pixelColor(1, 0).red(), 189) << "from the source's 128, not from 26";
    EXPECT_EQ(s->Text1->text(), "100");
    EXPECT_EQ(m->RotWert, 100) << "the red component of the current colour took the value";
}

TEST_F(Werkzeuge, ZweimalLoslassenUndAbZweihundertDasselbeBild) {
    QImage bild = bgrBild(40, 3, QColor(0, 0, 0));
    for (int x = 0; x < 40; ++x)
        bild.setPixelColor(x, 1, QColor(x * 6, x, 255 - x));
    mitBildOeffnen(bild);
    QTest::mouseClick(s->Label10(0), Qt::LeftButton);

    loslassenBei(200);
    const QImage einmal = s->Picture2->bild().copy();
    loslassenBei(200);
    EXPECT_EQ(s->Picture2->bild(), einmal) << "each release starts again from the source";
    loslassenBei(255);
    EXPECT_EQ(s->Picture2->bild(), einmal) << "255 gives the table of 200";
    EXPECT_EQ(s->Text1->text(), "255") << "the red field shows the slider, not the lowered value";
    for (int x = 4; x < 40; ++x)
        EXPECT_EQ(einmal.pixelColor(x, 1).red(), 255) << "source red " << x * 6 << " of 24 and up";
}

TEST_F(Werkzeuge, AndereWerkzeugeZeigenNurDenWert) {
    const QImage bild = bgrBild(5, 5, QColor(200, 100, 50));
    mitBildOeffnen(bild);
    // What chooses the tool: nothing (opening chose 2), the button "Färben" or a label other than "R".
    const std::vector<QWidget*> wahlen = {nullptr,       s->CommandW(1), s->Label10(1),
                                          s->Label10(2), s->Label10(3),  s->Label10(4),
                                          s->Label10(5), s->Label10(6),  s->Label10(7)};
    int wert = 10;
    for (QWidget* wahl : wahlen) {
        SCOPED_TRACE(wahl ? wahl->objectName().toStdString() : "after opening");
        if (wahl)
            QTest::mouseClick(wahl, Qt::LeftButton);
        const QString rot = s->Text1->text();
        loslassenBei(++wert);
        EXPECT_EQ(s->FarbeW->text(), QString::number(wert));
        EXPECT_EQ(s->Text1->text(), rot);
        EXPECT_EQ(s->Picture2->bild(), bild);
    }
    EXPECT_TRUE(platform.meldungen.empty());
}

TEST_F(Werkzeuge, DreiPixelBreitAendertDasFuellbyte) {
    QImage bild = bgrBild(3, 2, QColor(255, 255, 255));
    ASSERT_EQ(bild.bytesPerLine(), 12);
    for (int y = 0; y < 2; ++y)
        bild.scanLine(y)[9] = bild.scanLine(y)[10] = bild.scanLine(y)[11] = 255;
    mitBildOeffnen(bild);
    QTest::mouseClick(s->CommandW(0), Qt::LeftButton);
    loslassenBei(0);
    const QImage& neu = s->Picture2->bild();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(byteBei(neu, x, y), x % 3 == 2 ? 51 : 255) << "byte " << x << " of row " << y;
}

TEST_F(Werkzeuge, NurVierundzwanzigBitBilder) {
    // The built-in picture 101 has 8 bits per pixel, like every built-in picture but 100; an empty view has
    // no picture at all.
    const QImage ohne;
    for (const QImage& bild : {eingebautesBild(101), ohne}) {
        SCOPED_TRACE(bild.depth());
        platform.meldungen.clear();
        mitBildOeffnen(bild);
        QTest::mouseClick(s->CommandW(0), Qt::LeftButton);
        loslassenBei(77);
        ASSERT_EQ(platform.meldungen.size(), 1u);
        const auto& meldung = platform.meldungen.back();
        EXPECT_EQ(meldung.text, "Es werden nur 24-Bit Bitmaps unterstützt!");
        EXPECT_EQ(meldung.symbol, Platform::Symbol::Information);
        EXPECT_EQ(meldung.knoepfe, Platform::Knoepfe::Ok);
        EXPECT_EQ(meldung.titel, "Tintora");
        EXPECT_EQ(s->Picture2->bild(), bild) << "the picture stays";
        EXPECT_EQ(s->Text1->text(), "77") << "the red component took the value before the test";
        EXPECT_EQ(s->FarbeW->text(), "77");
        QTest::mouseClick(s->CommandW(3), Qt::LeftButton);
    }
}

TEST_F(Werkzeuge, EinSpaeterGezeigtesBildWirdAusDerQuelleUmgefaerbt) {
    // The source stays the copy of the last "Original"; a picture shown afterwards is the working one. Where
    // the source is smaller, the working picture keeps its bytes.
    mitBildOeffnen(bgrBild(2, 1, QColor(255, 0, 0)));
    QTest::mouseClick(s->CommandW(0), Qt::LeftButton);
    s->Picture2->setzeBild(bgrBild(4, 2, QColor(10, 20, 30)));
    loslassenBei(0);
    const QImage& neu = s->Picture2->bild();
    EXPECT_EQ(neu.pixelColor(0, 0), QColor(51, 20, 30));
    EXPECT_EQ(neu.pixelColor(1, 0), QColor(51, 20, 30));
    EXPECT_EQ(neu.pixelColor(2, 0), QColor(10, 20, 30)) << "beyond the source's row";
    EXPECT_EQ(neu.pixelColor(0, 1), QColor(10, 20, 30)) << "below the source's last row";
}

TEST_F(Werkzeuge, TopfUndEingebautesBildBleibenUnveraendert) {
    // Pot 0 shows the built-in 24-bit picture 100; the view shows it large and the pass changes only the
    // view's picture.
    const QImage vorher = eingebautesBild(100).copy();
    QTest::mouseClick(s->Bild(0), Qt::LeftButton);
    oeffnen();
    QTest::mouseClick(s->CommandW(0), Qt::LeftButton);
    loslassenBei(0);
    EXPECT_NE(s->Picture2->bild(), vorher);
    EXPECT_EQ(s->Bild(0)->bild(), vorher);
    EXPECT_EQ(eingebautesBild(100), vorher);
    EXPECT_EQ(s->PictureW->bild(), vorher);
}

TEST_F(Werkzeuge, AbbrechenSchliesstUndWiederOeffnenNimmtNeueQuelle) {
    mitBildOeffnen(bgrBild(3, 3, QColor(255, 1, 2)));
    QTest::mouseClick(s->CommandW(0), Qt::LeftButton);
    loslassenBei(0);
    QTest::mouseClick(s->CommandW(3), Qt::LeftButton);
    EXPECT_FALSE(s->FrameW->isVisible());
    EXPECT_EQ(tag(s->SliderW), "3");

    oeffnen();
    EXPECT_EQ(tag(s->SliderW), "2") << "reopening chooses tool 2 again";
    EXPECT_EQ(s->Picture2b->bild().pixelColor(0, 0), QColor(51, 1, 2))
        << "the new source is the changed picture";
    QTest::mouseClick(s->CommandW(0), Qt::LeftButton);
    loslassenBei(0);
    EXPECT_EQ(s->Picture2->bild().pixelColor(0, 0), QColor(10, 1, 2));
}

TEST_F(Werkzeuge, PipetteAufDemWerkzeugbild) {
    QImage bild = bgrBild(20, 20, QColor(255, 0, 0));
    bild.setPixelColor(5, 6, QColor(0, 0, 255));
    mitBildOeffnen(bild);
    QTest::mouseClick(s->PictureW, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(s->Label4->text(), "Farbe 255");
    EXPECT_EQ(s->Label4->vordergrund(), 255);
    EXPECT_EQ(s->Text8->text(), "255");
    EXPECT_EQ(s->Text1->text(), "255");
    EXPECT_EQ(m->Pipettenfarbe, 255);
    EXPECT_EQ(s->FarbeW->hintergrund(), 255);

    QTest::mouseClick(s->PictureW, Qt::RightButton, {}, QPoint(5, 6));
    EXPECT_EQ(s->Label4->text(), "Farbe 16711680") << "any button";
    // Beside the picture the box shows its back colour; outside the box the colour is -1.
    QTest::mouseClick(s->PictureW, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(m->Pipettenfarbe, aufgeloest(s->PictureW->hintergrund()));
    form->werkzeuge().PictureW_MouseUp({-30, 45});
    EXPECT_EQ(s->Label4->text(), "Farbe -1");
    EXPECT_EQ(s->Text8->text(), "-1");
}

TEST_F(Werkzeuge, TastaturUndBildschirmleser) {
    struct Erwartung {
        QWidget* w;
        QAccessible::Role rolle;
        const char* name;
    };
    for (const Erwartung& e : {Erwartung{s->ImageW, QAccessible::Button, "Werkzeuge"},
                               Erwartung{s->ImageWB, QAccessible::Button, "Werkzeuge öffnen"},
                               Erwartung{s->CommandW(0), QAccessible::Button, "Rotkanal (R)"},
                               Erwartung{s->CommandW(3), QAccessible::Button, "Abbrechen"},
                               Erwartung{s->Label10(5), QAccessible::Button, "Werkzeug s/w"},
                               Erwartung{s->Label10(7), QAccessible::Button, "Werkzeug 256 F"},
                               Erwartung{s->SliderW, QAccessible::Slider, "Werkzeug-Regler"},
                               Erwartung{s->PictureW, QAccessible::Graphic, "Werkzeugbild (Pipette)"}}) {
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(e.w);
        ASSERT_NE(zugang, nullptr) << e.name;
        EXPECT_EQ(zugang->role(), e.rolle) << e.name;
        EXPECT_EQ(zugang->text(QAccessible::Name), QString::fromUtf8(e.name));
        EXPECT_TRUE(e.w->focusPolicy() & Qt::TabFocus) << e.name;
    }

    // Space on the idle symbol brings up the active one, Enter there opens the panel.
    QTest::keyClick(s->ImageW, Qt::Key_Space);
    ASSERT_TRUE(s->ImageWB->isVisible());
    QTest::keyClick(s->ImageWB, Qt::Key_Return);
    ASSERT_TRUE(s->FrameW->isVisible());
    QTest::keyClick(s->Label10(4), Qt::Key_Space);
    EXPECT_EQ(tag(s->SliderW), "4");
    EXPECT_TRUE(s->Label10(4)->dreidimensional());
    QTest::keyClick(s->Label10(0), Qt::Key_Return);
    EXPECT_EQ(tag(s->SliderW), "0");

    // Letting go of an arrow key applies the tool like letting go of the mouse button.
    s->SliderW->setzeWert(40);
    QTest::keyClick(s->SliderW, Qt::Key_Right);
    EXPECT_EQ(s->FarbeW->text(), "41");
    EXPECT_EQ(s->Text1->text(), "41");

    m->Pipettenfarbe = -5;
    QTest::keyClick(s->PictureW, Qt::Key_Return);
    EXPECT_GE(m->Pipettenfarbe, 0);
    EXPECT_EQ(s->Text8->text(), QString::number(m->Pipettenfarbe));
}

} // namespace
} // namespace tintora::test
