#pragma once
// The message box and the input box of the platform, built ready to run but not shown, so that tests can
// show them without a modal loop. Both fit on the screen of their window: the text wraps at blanks, a long
// word without blanks wraps anywhere, and a text too long for the screen scrolls.
#include "system/platform.h"

#include <QInputDialog>
#include <QMessageBox>
#include <memory>
#include <vector>

namespace tintora {

std::unique_ptr<QInputDialog> eingabeDialogBauen(QWidget* eltern, const QString& aufforderung,
                                                 const QString& titel, const QString& vorgabe);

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
