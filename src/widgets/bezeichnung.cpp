/*
 * Implements the label: a QLabel whose back colour, text colour, back style, border and wrapping
 * come from the design's values. Colour changes go through `farbenAnwenden`, which holds them back
 * until the label is polished. Caption, font, border and wrap changes resize the label to its text
 * through `groesseAnTextAnpassen` while `groesseNachText_` is set. `kopiere` rebuilds a label from
 * a template, setting the text-sizing flag last.
 */
#include "widgets/bezeichnung.h"

#include "widgets/gemeinsam.h"
#include "widgets/tastatur.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace tintora {

Bezeichnung::Bezeichnung(QWidget* eltern) : QLabel(eltern) {
    mausBleibtBeimSteuerelement(this);
    umbruchAnwenden();
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    farbenAnwenden();
}

// Compared before `setText`, since afterwards the old and new captions would always be equal.
// Setting the same caption again still resizes but raises no `Change`.
void Bezeichnung::setzeText(const QString& text) {
    const bool neu = text != this->text();
    setText(text);
    if (groesseNachText_)
        groesseAnTextAnpassen();
    if (neu)
        Q_EMIT Change();
}

void Bezeichnung::setzeTransparent(bool transparent) {
    if (transparent_ == transparent)
        return;
    transparent_ = transparent;
    farbenAnwenden();
}

void Bezeichnung::setzeHintergrund(Farbzahl f) {
    if (hintergrund_ == f)
        return;
    hintergrund_ = f;
    farbenAnwenden();
}

void Bezeichnung::setzeVordergrund(Farbzahl f) {
    if (vordergrund_ == f)
        return;
    vordergrund_ = f;
    farbenAnwenden();
}

// Returns early when nothing differs, so an unchanged call costs no palette change or repaint.
void Bezeichnung::setzeFarben(Farbzahl hinten, Farbzahl vorn, bool transparent) {
    if (hintergrund_ == hinten && vordergrund_ == vorn && transparent_ == transparent)
        return;
    hintergrund_ = hinten;
    vordergrund_ = vorn;
    transparent_ = transparent;
    farbenAnwenden();
}

// Sizing takes effect at once when switched on. Switching it off leaves the current size but turns
// wrapping back on.
void Bezeichnung::setzeGroesseNachText(bool an) {
    groesseNachText_ = an;
    umbruchAnwenden();
    if (an)
        groesseAnTextAnpassen();
}

void Bezeichnung::setzeUmbruch(bool an) {
    umbruch_ = an;
    umbruchAnwenden();
    if (groesseNachText_)
        groesseAnTextAnpassen();
}

// Only a label that sizes to its text and has no word wrap stays on one line and grows in width.
// Every other combination wraps.
void Bezeichnung::umbruchAnwenden() {
    setWordWrap(umbruch_ || !groesseNachText_);
}

void Bezeichnung::setzeRahmen(bool einfach) {
    rahmen_ = einfach;
    rahmenAnwenden();
    if (groesseNachText_)
        groesseAnTextAnpassen();
}

void Bezeichnung::setzeDreidimensional(bool an) {
    dreidimensional_ = an;
    rahmenAnwenden();
}

void Bezeichnung::rahmenAnwenden() {
    if (!rahmen_)
        setFrameStyle(QFrame::NoFrame);
    else
        setFrameStyle(dreidimensional_ ? QFrame::Panel | QFrame::Sunken : QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

// The frame is drawn over what QLabel painted, and the focus rectangle last, so it stays on top.
void Bezeichnung::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    QPainter p(this);
    if (rahmen_ && !dreidimensional_) {
        // The plain frame is one pixel wide in the text colour; the flat look draws it in the frame colour.
        p.setPen(qFarbe(systemfarbReferenz(Fensterrahmen)));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    fokusrahmenZeichnen(p, this);
}

// Example: a wrapping label 100 px wide with a 1 px frame and no margin has `rand` 2 and `innen`
// 98. Text wrapping to 16 px gives a height of 18 px, that is 270 twips.
void Bezeichnung::groesseAnTextAnpassen() {
    const QFontMetrics fm(font());
    const int rand = 2 * frameWidth() + 2 * margin();
    Twips t = twips(this);
    if (wordWrap()) {
        // A wrapping label keeps its width and takes the height of the wrapped text.
        const int innen = std::max(1, width() - rand);
        // The 1000000-pixel height leaves the text room for every line it wraps to.
        const QRect r = fm.boundingRect(QRect(0, 0, innen, 1000000), Qt::TextWordWrap, text());
        t.hoehe = static_cast<float>(std::max(r.height(), fm.height()) + rand) * TwipsProPixel;
    } else {
        // Unbounded in both directions, so the text is measured line by line without wrapping.
        const QRect r = fm.boundingRect(QRect(0, 0, 1000000, 1000000), Qt::AlignLeft | Qt::AlignTop, text());
        t.breite = static_cast<float>(r.width() + rand) * TwipsProPixel;
        t.hoehe = static_cast<float>(std::max(r.height(), fm.height()) + rand) * TwipsProPixel;
    }
    setzeTwips(this, t);
}

// A new font changes the text's size, so a self-sizing label measures again.
void Bezeichnung::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange && groesseNachText_)
        groesseAnTextAnpassen();
}

// Colours held back before polishing are applied here. That happens only after QLabel's own
// handling, when the polished flag is already set.
bool Bezeichnung::event(QEvent* e) {
    // Qt counts the widget as polished once its own handling of the event is done.
    const bool behandelt = QLabel::event(e);
    if (e->type() == QEvent::Polish && farbenAusstehend_)
        farbenAnwenden();
    return behandelt;
}

void Bezeichnung::farbenAnwenden() {
    // Before polishing, the colours only mark themselves as waiting. The `Polish` branch of
    // `event` applies them later.
    farbenAusstehend_ = !testAttribute(Qt::WA_WState_Polished);
    if (farbenAusstehend_)
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, qFarbe(hintergrund_));
    pal.setColor(QPalette::WindowText, qFarbe(vordergrund_));
    setPalette(pal);
    // Back style 0 (transparent) paints no background at all; 1 (opaque) shows the back colour.
    setAutoFillBackground(!transparent_);
    update();
}

// Border and 3D style are copied before the text and text sizing, so the final resize measures
// with the copied frame. `setText` is used instead of `setzeText`, so the copy raises no `Change`.
Bezeichnung* kopiere(const Bezeichnung& vorlage) {
    auto* k = new Bezeichnung(vorlage.parentWidget());
    kopiereGemeinsames(vorlage, *k);
    k->setAlignment(vorlage.alignment());
    k->setzeUmbruch(vorlage.umbruch());
    k->setzeDreidimensional(vorlage.dreidimensional());
    k->setzeRahmen(vorlage.rahmen());
    k->setzeFarben(vorlage.hintergrund(), vorlage.vordergrund(), vorlage.transparent());
    k->setText(vorlage.text());
    k->setzeGroesseNachText(vorlage.groesseNachText());
    platziereKopie(vorlage, *k);
    return k;
}

} // namespace tintora
