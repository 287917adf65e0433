/*
 * Builds Qt dialogs whose text is wrapped and kept within the screen: each builder sets up its
 * QInputDialog or QMessageBox, forces the layout, then hands the dialog's label to einpassen.
 * einpassen inserts break chances into long words through umbrechbarerText, caps the dialog at the
 * screen's free area less room for the frame, and moves the label into a scroll area when the
 * wrapped text would take more than half that height. The save dialog keeps its default suffix in
 * step with the chosen filter.
 */
#include "system/dialoge.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

namespace tintora {

namespace {

// A word this long cannot be counted on to fit a line; its characters get break chances.
constexpr int LangesWort = 24;
// U+200B, the zero-width space: an invisible place where a line may break.
constexpr QChar Umbruchstelle(0x200B);
// Room left for the window frame and title bar, which the window system adds around the dialog.
constexpr int RahmenBreite = 40;
constexpr int RahmenHoehe = 80;

QSize verfuegbar(const QWidget& dialog) {
    const QScreen* schirm = dialog.screen();
    if (!schirm)
        schirm = QGuiApplication::primaryScreen();
    // With no screen at all a fixed 640 × 480 is assumed.
    if (!schirm)
        return {640, 480};
    const QSize frei = schirm->availableGeometry().size();
    // The floors of 200 and 150 keep the dialog usable on a tiny screen; a free area of 1920 ×
    // 1080 gives 1880 × 1000.
    return {std::max(200, frei.width() - RahmenBreite), std::max(150, frei.height() - RahmenHoehe)};
}

// Wraps the dialog's text label and limits the dialog to the screen; when the wrapped text is still taller
// than the room it may take, it scrolls.
void einpassen(QDialog& dialog, QLabel& text, const QString& inhalt) {
    text.setTextFormat(Qt::PlainText);
    text.setWordWrap(true);
    text.setText(umbrechbarerText(inhalt));
    const QSize platz = verfuegbar(dialog);
    dialog.setMaximumSize(platz);

    // The label is measured at the width it asks for, capped at the room less 60, and its height
    // at that width decides whether it scrolls.
    const int breite = std::min(text.sizeHint().width(), platz.width() - 60);
    text.setMaximumWidth(platz.width() - 60);
    // With 1000 pixels of room a text 600 high at that width scrolls in an area 500 high.
    const int hoeheErlaubt = platz.height() / 2;
    if (text.heightForWidth(breite) <= hoeheErlaubt)
        return;
    QLayout* layout = text.parentWidget() ? text.parentWidget()->layout() : nullptr;
    if (!layout)
        return;
    auto* rollen = new QScrollArea(text.parentWidget());
    rollen->setFrameShape(QFrame::NoFrame);
    rollen->setWidgetResizable(true);
    rollen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int rollbalken = rollen->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The width adds the style's scroll bar extent and 4 to the text width, so the wrapped text
    // keeps its width beside the vertical bar.
    rollen->setFixedSize(breite + rollbalken + 4, hoeheErlaubt);
    // replaceWidget returns the layout item that held the label; deleting it frees only that item,
    // while the label moves into the scroll area.
    delete layout->replaceWidget(&text, rollen);
    text.setMaximumWidth(breite);
    rollen->setWidget(&text);
}

} // namespace

QString umbrechbarerText(const QString& text) {
    QString zeilen = text;
    // All line ends become \n first, so \r\n counts as one break.
    zeilen.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QString aus;
    aus.reserve(zeilen.size());
    qsizetype i = 0;
    while (i < zeilen.size()) {
        if (zeilen[i].isSpace()) {
            aus += zeilen[i++];
            continue;
        }
        qsizetype ende = i;
        while (ende < zeilen.size() && !zeilen[ende].isSpace())
            ++ende;
        // Only words longer than 24 characters get break chances: a 30-character word gets up to
        // 29, one before each character but the first.
        const bool lang = ende - i > LangesWort;
        for (qsizetype k = i; k < ende; ++k) {
            const QChar c = zeilen[k];
            // Never inside a surrogate pair or before a combining mark.
            if (lang && k > i && !c.isLowSurrogate() && !c.isMark())
                aus += Umbruchstelle;
            aus += c;
        }
        i = ende;
    }
    return aus;
}

std::unique_ptr<QInputDialog> eingabeDialogBauen(QWidget* eltern, const QString& aufforderung,
                                                 const QString& titel, const QString& vorgabe) {
    auto dialog = std::make_unique<QInputDialog>(eltern);
    dialog->setWindowTitle(titel);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setLabelText(aufforderung);
    dialog->setTextValue(vorgabe);
    // The input dialog lays out its label, field and buttons the first time it is asked for its size.
    (void)dialog->sizeHint();
    if (auto* text = dialog->findChild<QLabel*>())
        einpassen(*dialog, *text, aufforderung);
    return dialog;
}

std::unique_ptr<QInputDialog> auswahlDialogBauen(QWidget* eltern, const QString& aufforderung,
                                                 const QString& titel, const QStringList& eintraege,
                                                 int vorgabe) {
    auto dialog = std::make_unique<QInputDialog>(eltern);
    dialog->setWindowTitle(titel);
    dialog->setInputMode(QInputDialog::TextInput);
    // setComboBoxItems makes the dialog show a list, and setTextValue preselects the entry only
    // when vorgabe is in range.
    dialog->setComboBoxEditable(false);
    dialog->setComboBoxItems(eintraege);
    if (vorgabe >= 0 && vorgabe < eintraege.size())
        dialog->setTextValue(eintraege.at(vorgabe));
    dialog->setLabelText(aufforderung);
    (void)dialog->sizeHint();
    if (auto* text = dialog->findChild<QLabel*>())
        einpassen(*dialog, *text, aufforderung);
    return dialog;
}

namespace {

// The first ending a filter entry names: "GIMP-Palette (*.gpl)" gives "gpl"; "Alle (*)" gives nothing.
QString ersteEndung(const QString& filterEintrag) {
    // Only letters and digits after "*." are captured, so "*.tar.gz" gives "tar".
    static const QRegularExpression muster(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch treffer = muster.match(filterEintrag);
    return treffer.hasMatch() ? treffer.captured(1) : QString();
}

} // namespace

std::unique_ptr<QFileDialog> speicherDialogBauen(QWidget* eltern, const QString& titel, const QString& filter,
                                                 const QString& start) {
    auto dialog = std::make_unique<QFileDialog>(eltern, titel, start, filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    const QStringList eintraege = dialog->nameFilters();
    if (!eintraege.isEmpty())
        dialog->setDefaultSuffix(ersteEndung(eintraege.constFirst()));
    QFileDialog* d = dialog.get();
    // The lambda holds the raw dialog pointer, and the dialog itself is the connection's context,
    // so the connection ends with it.
    QObject::connect(d, &QFileDialog::filterSelected, d,
                     [d](const QString& eintrag) { d->setDefaultSuffix(ersteEndung(eintrag)); });
    return dialog;
}

std::vector<MeldungsKnopf> meldungsKnoepfe(Platform::Knoepfe knoepfe) {
    using A = Platform::Antwort;
    switch (knoepfe) {
    case Platform::Knoepfe::Ok:
        return {{QMessageBox::Ok, A::Ok}};
    case Platform::Knoepfe::OkAbbrechen:
        return {{QMessageBox::Ok, A::Ok}, {QMessageBox::Cancel, A::Abbrechen}};
    case Platform::Knoepfe::JaNein:
        return {{QMessageBox::Yes, A::Ja}, {QMessageBox::No, A::Nein}};
    case Platform::Knoepfe::JaNeinAbbrechen:
        return {{QMessageBox::Yes, A::Ja}, {QMessageBox::No, A::Nein}, {QMessageBox::Cancel, A::Abbrechen}};
    }
    return {{QMessageBox::Ok, A::Ok}};
}

std::unique_ptr<QMessageBox> meldungsBoxBauen(QWidget* eltern, const QString& text, Platform::Knoepfe knoepfe,
                                              Platform::Symbol symbol, int standardKnopf,
                                              const QString& titel) {
    auto box = std::make_unique<QMessageBox>(eltern);
    box->setWindowTitle(titel);
    switch (symbol) {
    case Platform::Symbol::Keins:
        box->setIcon(QMessageBox::NoIcon);
        break;
    case Platform::Symbol::Frage:
        box->setIcon(QMessageBox::Question);
        break;
    case Platform::Symbol::Information:
        box->setIcon(QMessageBox::Information);
        break;
    case Platform::Symbol::Warnung:
        box->setIcon(QMessageBox::Warning);
        break;
    case Platform::Symbol::Kritisch:
        box->setIcon(QMessageBox::Critical);
        break;
    }
    const std::vector<MeldungsKnopf> liste = meldungsKnoepfe(knoepfe);
    QMessageBox::StandardButtons alle;
    for (const auto& k : liste)
        alle |= k.knopf;
    box->setStandardButtons(alle);
    // standardKnopf indexes the list from meldungsKnoepfe, so with JaNeinAbbrechen 2 means Cancel;
    // an index out of range sets no default.
    if (standardKnopf >= 0 && standardKnopf < static_cast<int>(liste.size()))
        box->setDefaultButton(liste[static_cast<std::size_t>(standardKnopf)].knopf);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    // When no label of that name is found the text is not fitted.
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        einpassen(*box, *label, text);
    return box;
}

} // namespace tintora
