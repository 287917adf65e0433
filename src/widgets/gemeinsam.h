#pragma once
// What the kit's controls share in their own code (the window uses the controls' headers, not this one):
// the mouse rule of every control and the common part of a copy for a control array.
class QWidget;

namespace tintora {

void mausBleibtBeimSteuerelement(QWidget* w);

// Font, tooltip, enabled state, cursor (when the design set one) and tag.
void kopiereGemeinsames(const QWidget& vorlage, QWidget& kopie);
// The copy takes the design element's place and stays hidden until shown.
void platziereKopie(const QWidget& vorlage, QWidget& kopie);

} // namespace tintora
