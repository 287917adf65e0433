#pragma once
// The message box and the input box of the platform, built ready to run but not shown, so that tests can
// show them without a modal loop. Both fit on the screen of their window: the text wraps at blanks, a long
// word without blanks wraps anywhere, and a text too long for the screen scrolls.
#include "system/platform.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <memory>
#include <vector>

namespace tintora {

std::unique_ptr<QInputDialog> eingabeDialogBauen(QWidget* eltern, const QString& aufforderung,
                                                 const QString& titel, const QString& vorgabe);

// A modal choice of one entry of a list (a drop-down list, not editable), `vorgabe` chosen at first.
std::unique_ptr<QInputDialog> auswahlDialogBauen(QWidget* eltern, const QString& aufforderung,
                                                 const QString& titel, const QStringList& eintraege,
                                                 int vorgabe);

// A dialog that asks for a file to write: `filter` in Qt's form, its first entry chosen; a name typed without
// an ending gets the chosen entry's first ending; replacing an existing file is asked first.
std::unique_ptr<QFileDialog> speicherDialogBauen(QWidget* eltern, const QString& titel, const QString& filter,
                                                 const QString& start);

struct MeldungsKnopf {
    QMessageBox::StandardButton knopf;
    Platform::Antwort antwort;
};
// The buttons of each choice, in the order `standardKnopf` counts them.
std::vector<MeldungsKnopf> meldungsKnoepfe(Platform::Knoepfe knoepfe);

std::unique_ptr<QMessageBox> meldungsBoxBauen(QWidget* eltern, const QString& text, Platform::Knoepfe knoepfe,
                                              Platform::Symbol symbol, int standardKnopf,
                                              const QString& titel);

// The text as a label shows it: line ends as "\n", and an invisible break chance (U+200B) between the
// characters of a long word, so that it can wrap.
QString umbrechbarerText(const QString& text);

} // namespace tintora
