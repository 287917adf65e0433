// The text sample on the picture view, on the real window: dragging, a new text, its colour.
#include "support/form1_fixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTest>

namespace tintora::test {
namespace {

// Each helper builds one QMouseEvent and delivers it straight to Label4 with
// QApplication::sendEvent. The event is handled before the call returns, so a check on the next
// line already sees its effect.
class TextbeispielTest : public Form1Test {
protected:
    // A mouse event on the sample at `px` (pixels within it).
    void maus(QEvent::Type art, QPoint px, Qt::MouseButton knopf, Qt::MouseButtons gedrueckt) {
        // px is the position inside Label4, and its global position comes from mapToGlobal.
        // Because the label moves during a drag, the same px means a different screen point after
        // each move.
        QMouseEvent e(art, QPointF(px), s->Label4->mapToGlobal(QPointF(px)), knopf, gedrueckt,
                      Qt::NoModifier);
        QApplication::sendEvent(s->Label4, &e);
    }
    void druecke(QPoint px, Qt::MouseButton knopf = Qt::LeftButton) {
        // On a press, the triggering button and the set of held buttons are the same.
        maus(QEvent::MouseButtonPress, px, knopf, knopf);
    }
    void bewege(QPoint px, Qt::MouseButtons gedrueckt = Qt::LeftButton) {
        // A move names no triggering button; `gedrueckt` says what is held. Passing Qt::NoButton
        // gives a plain hover after the drag has ended.
        maus(QEvent::MouseMove, px, Qt::NoButton, gedrueckt);
    }
    void lasse(QPoint px, Qt::MouseButton knopf = Qt::LeftButton) {
        // After a release no button is held any more.
        maus(QEvent::MouseButtonRelease, px, knopf, Qt::NoButton);
    }
    static QString vorgabeAufforderung(const QString& beschriftung) {
        // This is the prompt the input box is expected to show: the current label text, a blank
        // line, then the request.
        return beschriftung + QStringLiteral("\r\n\r\nEinen Text eingeben:");
    }
};

// The sample takes the size of its text only after the window's first paint, which the fixture waits for.
TEST_F(TextbeispielTest, NachDerErstenZeichnungHatDasBeispielDieGroesseSeinesTextes) {
    // The width must hold the whole text and may exceed it by at most two of the widest glyphs.
    const QFontMetrics fm(s->Label4->font());
    EXPECT_GE(s->Label4->width(), fm.horizontalAdvance(s->Label4->text()));
    EXPECT_LE(s->Label4->width(), fm.horizontalAdvance(s->Label4->text()) + 2 * fm.maxWidth());
    EXPECT_GE(s->Label4->height(), fm.height());
    EXPECT_EQ(s->Label4b->size(), s->Label4->size()) << "the shadow has the same text in the same font";
    const int vorher = s->Label4->width();
    // setzeText resizes the label, and the shadow Label4b takes the same size as well.
    s->Label4->setzeText(s->Label4->text() + QStringLiteral(" und mehr"));
    EXPECT_GT(s->Label4->width(), vorher);
    EXPECT_EQ(s->Label4b->size(), s->Label4->size());
}

TEST_F(TextbeispielTest, ZiehenVerschiebtUmGenauDenMauswegUndDerSchattenFolgt) {
    const Twips vorher = twips(s->Label4);
    druecke({10, 10});
    // TextZiehen is -1 while a drag runs and 0 once it has ended, as checked after the release.
    EXPECT_EQ(m->TextZiehen, -1);
    // The grab point is stored in twips. Here 10 px becomes 150, so one pixel is 15 twips in this
    // setup.
    EXPECT_FLOAT_EQ(m->ZiehStartX.toFloat(), 150);
    EXPECT_FLOAT_EQ(m->ZiehStartY.toFloat(), 150);
    bewege({30, 20}); // 300 twips right, 150 down
    const Twips nachher = twips(s->Label4);
    // The mouse moved 20 px right and 10 px down from the grab point: 20 × 15 = 300 and 10 × 15 =
    // 150 twips.
    EXPECT_FLOAT_EQ(nachher.links, vorher.links + 300);
    EXPECT_FLOAT_EQ(nachher.oben, vorher.oben + 150);
    const Twips schatten = twips(s->Label4b);
    // The shadow sits 30 twips left of and 30 twips below the sample, and has the same size.
    EXPECT_FLOAT_EQ(schatten.links, nachher.links - 30);
    EXPECT_FLOAT_EQ(schatten.oben, nachher.oben + 30);
    EXPECT_FLOAT_EQ(schatten.breite, nachher.breite);
    EXPECT_FLOAT_EQ(schatten.hoehe, nachher.hoehe);

    // The label moved under the mouse: the grabbed point is again at (10, 10) within it. Moving on keeps
    // following.
    bewege({10, 25});
    // The grab point is back at (10, 10), so moving to (10, 25) is 15 px down, or 225 twips on top
    // of the earlier 150.
    EXPECT_FLOAT_EQ(twips(s->Label4).oben, vorher.oben + 150 + 225);
    lasse({10, 25});
    EXPECT_EQ(m->TextZiehen, 0);
    bewege({50, 50}, Qt::NoButton);
    EXPECT_FLOAT_EQ(twips(s->Label4).oben, vorher.oben + 375) << "the drag has ended";
    // A left-button drag never opens the text input box.
    EXPECT_TRUE(platform.eingaben.empty());
}

// No answer is queued in platform.eingabeAntworten, and afterwards the text and the save count are
// unchanged.
TEST_F(TextbeispielTest, AndererKnopfFragtNachEinemTextAbbrechenLaesstAlles) {
    const int speicherungen = platform.speicherungen;
    QTest::mouseClick(s->Label4, Qt::RightButton);
    ASSERT_EQ(platform.eingaben.size(), 1u);
    EXPECT_EQ(platform.eingaben[0].aufforderung, vorgabeAufforderung(QStringLiteral("Textbeispiel 123")));
    EXPECT_EQ(platform.eingaben[0].titel, QStringLiteral("Textbeispiel eingeben"));
    EXPECT_EQ(platform.eingaben[0].vorgabe, QStringLiteral("Textbeispiel 123"));
    EXPECT_EQ(s->Label4->text(), QStringLiteral("Textbeispiel 123"));
    EXPECT_EQ(platform.speicherungen, speicherungen);
    EXPECT_EQ(m->TextZiehen, 0) << "closing the input ends a drag";
}

// The queued answer is what the input box returns for the middle click.
TEST_F(TextbeispielTest, NeuerTextInBeidenBeschriftungenUndImSpeicher) {
    const Twips vorher = twips(s->Label4b);
    platform.eingabeAntworten.push_back(QStringLiteral("Hallo Welt, ein längerer Text"));
    QTest::mouseClick(s->Label4, Qt::MiddleButton);
    EXPECT_EQ(s->Label4->text(), QStringLiteral("Hallo Welt, ein längerer Text"));
    EXPECT_EQ(s->Label4b->text(), QStringLiteral("Hallo Welt, ein längerer Text"));
    // The new text is stored under the key "Textbeispiel".
    EXPECT_EQ(platform.einstellungen.value(QStringLiteral("Textbeispiel")),
              QStringLiteral("Hallo Welt, ein längerer Text"));
    EXPECT_GT(twips(s->Label4b).breite, vorher.breite) << "the shadow sizes itself to its new text";

    // After a restart the sample starts with its design text; the box offers the stored one.
    starten();
    // A restart shows the design text again, not the stored one.
    EXPECT_EQ(s->Label4->text(), QStringLiteral("Textbeispiel 123"));
    QTest::mouseClick(s->Label4, Qt::RightButton);
    // The prompt is built from the label's text, while the offered default comes from the store.
    EXPECT_EQ(platform.eingaben.back().aufforderung, vorgabeAufforderung(QStringLiteral("Textbeispiel 123")));
    EXPECT_EQ(platform.eingaben.back().vorgabe, QStringLiteral("Hallo Welt, ein längerer Text"));
}

// The shadow copies the sample's size and family. It stays bold with its own foreground 0x808080,
// whatever the sample's font says.
TEST_F(TextbeispielTest, SchattenUebernimmtSchriftgroesseUndName) {
    QFont f = s->Label4->font();
    f.setPointSizeF(20);
    f.setFamily(QStringLiteral("Courier"));
    s->Label4->setFont(f);
    s->Label4->setzeText(QStringLiteral("Neu"));
    EXPECT_EQ(s->Label4b->text(), QStringLiteral("Neu"));
    EXPECT_DOUBLE_EQ(s->Label4b->font().pointSizeF(), 20);
    EXPECT_EQ(s->Label4b->font().family(), QStringLiteral("Courier"));
    EXPECT_TRUE(s->Label4b->font().bold());
    EXPECT_EQ(s->Label4b->vordergrund(), 0x808080);
}

// Writing a number into Text8 mirrors it into Text7 and colours both Label4's text and FarbeW's
// background with that number.
TEST_F(TextbeispielTest, JedeFarbeDesEditorsFaerbtTextUndVorlage) {
    for (const QString& zahl : {QStringLiteral("16744448"), QStringLiteral("255"), QStringLiteral("0")}) {
        ersetze(s->Text8, zahl);
        ASSERT_EQ(s->Text7->text(), zahl);
        EXPECT_EQ(s->Label4->vordergrund(), zahl.toInt());
        EXPECT_EQ(s->FarbeW->hintergrund(), zahl.toInt());
    }
    // Text in Text7 that is not a number gives colour 0 in both places.
    ersetze(s->Text7, QStringLiteral("kein Wert"));
    EXPECT_EQ(s->Label4->vordergrund(), 0);
    EXPECT_EQ(s->FarbeW->hintergrund(), 0);
}

TEST_F(TextbeispielTest, TopfknopfMachtDieTopffarbeAktuell) {
    // Red sits in the low byte: 0 + 128·256 + 255·65536 = 16744448, the number expected in Text8.
    const Farbzahl blau = 0 + 128 * 256 + 255 * 65536;
    s->Topf(2)->setzeHintergrund(blau);
    QTest::mouseClick(s->Topfschalter(2), Qt::LeftButton);
    EXPECT_EQ(s->Text8->text(), QStringLiteral("16744448"));
    EXPECT_EQ(m->RotWert, 0);
    EXPECT_EQ(m->GruenWert, 128);
    EXPECT_EQ(m->BlauWert, 255);
    EXPECT_EQ(s->Label4->vordergrund(), blau);

    // The same number again still applies, after the colour was changed elsewhere.
    ersetze(s->Text1, QStringLiteral("9"));
    QTest::mouseClick(s->Topfschalter(2), Qt::LeftButton);
    EXPECT_EQ(m->RotWert, 0);
}

TEST_F(TextbeispielTest, TopfMitSystemfarbeFaerbtDenTextMitDerReferenz) {
    // With a system colour reference, Text8 shows the raw reference number while Text7 holds its
    // resolved value.
    const Farbzahl referenz = systemfarbReferenz(FensterHintergrund);
    s->Topf(0)->setzeHintergrund(referenz);
    QTest::mouseClick(s->Topfschalter(0), Qt::LeftButton);
    EXPECT_EQ(s->Text8->text(), QStringLiteral("-2147483643"));
    EXPECT_EQ(s->Label4->vordergrund(), referenz);
    EXPECT_EQ(s->Text7->text().toInt(), aufgeloest(referenz));
}

// Answering 12 to the menu's question creates pots 0 to 11. The button of the newly made pot 11
// must already be connected.
TEST_F(TextbeispielTest, KnopfEinesNeuGeladenenTopfesWirkt) {
    platform.eingabeAntworten.push_back(QStringLiteral("12"));
    s->mnuAnzahlFarbtöpfe->trigger();
    ASSERT_NE(s->Topfschalter(11), nullptr);
    s->Topf(11)->setzeHintergrund(255);
    QTest::mouseClick(s->Topfschalter(11), Qt::LeftButton);
    EXPECT_EQ(s->Text8->text(), QStringLiteral("255"));
}

} // namespace
} // namespace tintora::test
