#include "widgets/bildbox.h"

#include "widgets/gemeinsam.h"
#include "widgets/tastatur.h"

#include <QPainter>

namespace tintora {

Bildbox::Bildbox(QWidget* eltern) : QWidget(eltern) {
    mausBleibtBeimSteuerelement(this);
}

void Bildbox::setzeHintergrund(Farbzahl f) {
    const bool anders = f != hintergrund_;
    hintergrund_ = f;
    update();
    if (anders)
        Q_EMIT hintergrundGeaendert();
}

void Bildbox::setzeRahmen(bool an) {
    rahmen_ = an;
    update();
}

void Bildbox::setzeBild(const QImage& bild) {
    bild_ = bild;
    update();
}

QImage& Bildbox::bildZumAendern() {
    bild_.detach();
    update();
    return bild_;
}

void Bildbox::setzeZeichnung(const QImage& zeichnung) {
    zeichnung_ = zeichnung;
    update();
}

void Bildbox::zeichnungLoeschen() {
    zeichnung_ = QImage();
    update();
}

Farbzahl Bildbox::farbeBei(QPoint punkt) const {
    if (!rect().contains(punkt))
        return -1;
    const QImage& oben = zeichnung_.valid(punkt) ? zeichnung_ : bild_;
    if (!oben.valid(punkt))
        return aufgeloest(hintergrund_);
    const QRgb farbe = oben.pixel(punkt);
    return qRed(farbe) + 256 * qGreen(farbe) + 65536 * qBlue(farbe);
}

void Bildbox::setzeAnzeigefilter(AnzeigefilterZeiger f) {
    anzeigefilter_ = std::move(f);
    update();
}

void Bildbox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), angezeigt(anzeigefilter_, qFarbe(hintergrund_)));
    if (!bild_.isNull())
        p.drawImage(QPoint(0, 0), bild_);
    if (!zeichnung_.isNull())
        p.drawImage(QPoint(0, 0), zeichnung_);
    if (rahmen_) {
        const QRect r = rect().adjusted(0, 0, -1, -1);
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    fokusrahmenZeichnen(p, this);
}

Bildbox* kopiere(const Bildbox& vorlage) {
    auto* k = new Bildbox(vorlage.parentWidget());
    kopiereGemeinsames(vorlage, *k);
    k->setzeHintergrund(vorlage.hintergrund());
    k->setzeVordergrund(vorlage.vordergrund());
    k->setzeRahmen(vorlage.rahmen());
    k->setzeBild(vorlage.bild());
    platziereKopie(vorlage, *k);
    return k;
}

} // namespace tintora
