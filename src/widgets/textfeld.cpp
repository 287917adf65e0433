/*
 * The text box keeps its background and text colours as Farbzahl values; each setter stores one
 * and rebuilds the palette (Base from the background, Text from the foreground), and the
 * constructor applies both defaults.
 */
#include "widgets/textfeld.h"

#include "widgets/gemeinsam.h"

#include <QPalette>

namespace tintora {

Textfeld::Textfeld(QWidget* eltern) : QLineEdit(eltern) {
    mausBleibtBeimSteuerelement(this);
    farbenAnwenden();
}

void Textfeld::setzeHintergrund(Farbzahl f) {
    hintergrund_ = f;
    farbenAnwenden();
}

void Textfeld::setzeVordergrund(Farbzahl f) {
    vordergrund_ = f;
    farbenAnwenden();
}

void Textfeld::farbenAnwenden() {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, qFarbe(hintergrund_));
    pal.setColor(QPalette::Text, qFarbe(vordergrund_));
    setPalette(pal);
}

} // namespace tintora
