#include "widgets/gemeinsam.h"

#include "widgets/eigenschaften.h"

#include <QWidget>

namespace tintora {

// Every control keeps the mouse to itself, as the controls of the window did: a move or a click over a
// control never reaches the container behind it.
void mausBleibtBeimSteuerelement(QWidget* w) {
    w->setAttribute(Qt::WA_NoMousePropagation);
}

void kopiereGemeinsames(const QWidget& vorlage, QWidget& kopie) {
    kopie.setFont(vorlage.font());
    kopie.setToolTip(vorlage.toolTip());
    kopie.setEnabled(vorlage.isEnabled());
    if (vorlage.testAttribute(Qt::WA_SetCursor))
        kopie.setCursor(vorlage.cursor());
    setzeTag(&kopie, tag(&vorlage));
}

void platziereKopie(const QWidget& vorlage, QWidget& kopie) {
    setzeTwips(&kopie, twips(&vorlage));
    kopie.hide();
}

} // namespace tintora
