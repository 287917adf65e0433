// The message box and the input box fit on the screen and keep their whole text.
#include "support/form1_fixture.h"
#include "system/dialoge.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace tintora {
namespace {

// Removes the U+200B break marks that umbrechbarerText inserts, so the shown text can be compared
// with the input.
QString ohneUmbruchstellen(QString text) {
    return text.remove(QChar(0x200B));
}

// Repeats the sentence until it has at least 285 characters, cuts it to exactly 285, then adds a
// blank line and the prompt.
QString beispieltext() {
    // The prompt of the text sample after a sample text of 285 characters.
    QString probe;
    while (probe.size() < 285)
        probe += QStringLiteral("Franz jagt im komplett verwahrlosten Taxi quer durch Bayern. ");
    probe.truncate(285);
    return probe + QStringLiteral("\r\n\r\nEinen Text eingeben:");
}

// Short text, wrapped long text, one long word of BMP characters, one of surrogate pairs, a very
// long text and many lines.
const struct {
    const char* name;
    QString text;
} Faelle[] = {
    {"kurz", QStringLiteral("Anzahl Farbtöpfe (1 bis 20):")},
    {"Textbeispiel mit 285 Zeichen", beispieltext()},
    {"Wort ohne Leerzeichen", QStringLiteral("/home/ich/") + QString(300, u'x') + QStringLiteral(".bmp")},
    {"Wort aus Zeichen außerhalb der BMP", QString::fromUtf8("😀é").repeated(150)},
    {"sehr langer Text", QStringLiteral("Sehr viel Text in vielen Zeilen. ").repeated(600)},
    {"viele Zeilen", QStringLiteral("Zeile\n").repeated(200)},
};

// Shows the dialog without a modal loop and checks that it, and every button of it, lies on its screen.
void erwartePasstAufDenBildschirm(QDialog& dialog, const QString& text, const QString& erwarteterText) {
    // Shown without exec so the test goes on; waiting for exposure makes the geometry the real one
    // on screen.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect schirm = dialog.screen()->availableGeometry();
    const QRect rahmen = dialog.frameGeometry();
    // The frame, with its decorations, must fit the screen's available area.
    EXPECT_LE(rahmen.width(), schirm.width()) << rahmen.width();
    EXPECT_LE(rahmen.height(), schirm.height()) << rahmen.height();
    const QList<QAbstractButton*> knoepfe = dialog.findChild<QDialogButtonBox*>()->buttons();
    ASSERT_FALSE(knoepfe.isEmpty());
    for (QAbstractButton* knopf : knoepfe) {
        // Each button's rectangle in dialog coordinates must lie wholly inside the dialog, so no
        // button is cut off.
        const QRect imDialog(knopf->mapTo(&dialog, QPoint(0, 0)), knopf->size());
        EXPECT_TRUE(dialog.rect().contains(imDialog)) << knopf->text().toStdString();
    }
    // After removing the break marks the label must equal the expected text, so nothing was cut or
    // elided.
    EXPECT_EQ(ohneUmbruchstellen(text), erwarteterText);
}

TEST(Dialoge, EingabeboxPasstAufDenBildschirm) {
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.name);
        // A preset of 285 characters, which the line edit must keep whole.
        const auto dialog =
            eingabeDialogBauen(nullptr, f.text, QStringLiteral("Textbeispiel eingeben"), QString(285, u'v'));
        const QLabel* label = dialog->findChild<QLabel*>();
        ASSERT_TRUE(label);
        QString erwartet = f.text;
        // The label shows CRLF as a single line feed.
        erwartet.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        erwartePasstAufDenBildschirm(*dialog, label->text(), erwartet);
        EXPECT_EQ(dialog->findChild<QLineEdit*>()->text(), QString(285, u'v'));
        EXPECT_EQ(dialog->windowTitle(), "Textbeispiel eingeben");
    }
}

TEST(Dialoge, MeldungPasstAufDenBildschirm) {
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.name);
        // Buttons Ja, Nein, Abbrechen with index 1: the second, No, becomes the default, as
        // checked below.
        const auto box = meldungsBoxBauen(nullptr, f.text, Platform::Knoepfe::JaNeinAbbrechen,
                                          Platform::Symbol::Frage, 1, QStringLiteral("Tintora"));
        // Qt gives a message box's text label this object name.
        const QLabel* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_TRUE(label);
        QString erwartet = f.text;
        erwartet.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        erwartePasstAufDenBildschirm(*box, label->text(), erwartet);
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    }
}

// A prompt that looks like markup is shown as it is written.
TEST(Dialoge, TextWirdNichtAlsHtmlGelesen) {
    const QString text = QStringLiteral("<b>fett</b> & <i>kursiv</i>");
    const auto dialog = eingabeDialogBauen(nullptr, text, QStringLiteral("Tintora"), {});
    // Plain text format keeps the tags and the ampersand literal.
    EXPECT_EQ(dialog->findChild<QLabel*>()->textFormat(), Qt::PlainText);
    const auto box = meldungsBoxBauen(nullptr, text, Platform::Knoepfe::Ok, Platform::Symbol::Keins, 0, {});
    EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->textFormat(), Qt::PlainText);
}

TEST(Dialoge, UmbruchstellenNurInLangenWoertern) {
    // Short words get no marks, and CRLF becomes a line feed.
    EXPECT_EQ(umbrechbarerText(QStringLiteral("kurze Wörter\r\nbleiben")), "kurze Wörter\nbleiben");
    const QString lang = QString(30, u'a');
    const QString gebrochen = umbrechbarerText(lang);
    // Thirty letters get a mark in each of the 29 gaps between them.
    EXPECT_EQ(gebrochen.count(QChar(0x200B)), 29);
    EXPECT_EQ(ohneUmbruchstellen(gebrochen), lang);
    // No break chance between the halves of a surrogate pair or before a combining mark.
    const QString zeichen = QString::fromUtf8("😀e\u0301").repeated(10);
    const QString zeichenGebrochen = umbrechbarerText(zeichen);
    for (qsizetype i = 0; i + 1 < zeichenGebrochen.size(); ++i) {
        if (zeichenGebrochen[i + 1] == QChar(0x200B)) {
            EXPECT_FALSE(zeichenGebrochen[i].isHighSurrogate());
        }
    }
    // Each repeat is two units, the emoji and the e with its accent, so 10 repeats give 20 units
    // and 19 gaps.
    EXPECT_EQ(zeichenGebrochen.count(QChar(0x200B)), 19);
}

TEST(Dialoge, AuswahlZeigtDieEintraegeMitDerVorgabe) {
    const QStringList eintraege{QStringLiteral("Die Merkfarben"), QStringLiteral("Die Farbtöpfe")};
    const auto dialog = auswahlDialogBauen(nullptr, QStringLiteral("Welche Farben?"),
                                           QStringLiteral("Tintora"), eintraege, 1);
    // The entries are shown unchanged and cannot be edited; preset index 1 selects the second
    // entry.
    EXPECT_EQ(dialog->comboBoxItems(), eintraege);
    EXPECT_FALSE(dialog->isComboBoxEditable());
    EXPECT_EQ(dialog->textValue(), "Die Farbtöpfe");
    erwartePasstAufDenBildschirm(*dialog, dialog->findChild<QLabel*>()->text(),
                                 QStringLiteral("Welche Farben?"));
}

// A name typed without an ending gets the ending of the file type chosen in the dialog.
TEST(Dialoge, SpeicherdialogHaengtDieEndungDesGewaehltenTypsAn) {
    const auto dialog = speicherDialogBauen(
        nullptr, QStringLiteral("Palette exportieren"),
        QStringLiteral("GIMP-Palette (*.gpl);;Adobe-Farbfelder (*.ase);;Alle Dateien (*)"), QString());
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->defaultSuffix(), "gpl");
    // The Qt-drawn dialog is used so that its file type list exists as a widget.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    auto* typen = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_TRUE(typen);
    // What the list sends when the user chooses an entry.
    const auto waehlen = [typen](int i) {
        typen->setCurrentIndex(i);
        // Setting the index does not send activated, which a user's choice sends, so both signals
        // are emitted by hand.
        Q_EMIT typen->activated(i);
        Q_EMIT typen->textActivated(typen->itemText(i));
    };
    waehlen(1);
    EXPECT_EQ(dialog->defaultSuffix(), "ase");
    waehlen(2);
    // "Alle Dateien (*)" has no ending, so the default suffix becomes empty.
    EXPECT_EQ(dialog->defaultSuffix(), "");
}

} // namespace
} // namespace tintora
