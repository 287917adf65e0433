/*
 * Implements the picture box. It paints, from bottom to top, the back colour (through an optional
 * display filter), its picture, a kept drawing and an optional sunken border. The drawing can be
 * given directly or as a function, which runs the first time the drawing is painted or read.
 * `farbeBei` reads a pixel through the same layers, and `kopiere` rebuilds a box from a template.
 */
#include "widgets/bildbox.h"

#include "widgets/gemeinsam.h"
#include "widgets/tastatur.h"

#include <QPainter>
#include <utility>

namespace tintora {

Bildbox::Bildbox(QWidget* eltern) : QWidget(eltern) {
    mausBleibtBeimSteuerelement(this);
}

void Bildbox::setzeHintergrund(Farbzahl f) {
    // Compared before assigning. The box repaints on every call, but `hintergrundGeaendert` is
    // raised only for a different colour.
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
    // A drawing still to be made shares the old picture: made now, it lets the old picture go.
    zeichnung();
    bild_ = bild;
    update();
}

QImage& Bildbox::bildZumAendern() {
    // The same, and the change of the pixels then copies nothing for the drawing still to be made.
    zeichnung();
    // Called after the drawing is made, so the copy of shared memory happens here and not inside
    // `machen`.
    bild_.detach();
    update();
    return bild_;
}

void Bildbox::setzeZeichnung(const QImage& zeichnung) {
    // Drops any pending `machen`. A later read would otherwise replace the drawing just set.
    zeichnungMachen_ = nullptr;
    zeichnung_ = zeichnung;
    update();
}

void Bildbox::setzeZeichnungSpaeter(std::function<QImage()> machen) {
    zeichnungMachen_ = std::move(machen);
    zeichnung_ = QImage();
    update();
}

const QImage& Bildbox::zeichnung() const {
    if (zeichnungMachen_) {
        // Taken out first: whatever `machen` does, it runs once.
        const auto machen = std::exchange(zeichnungMachen_, nullptr);
        zeichnung_ = machen();
    }
    return zeichnung_;
}

void Bildbox::zeichnungLoeschen() {
    zeichnungMachen_ = nullptr;
    zeichnung_ = QImage();
    update();
}

// The drawing wins where it has the pixel, then the picture, then the back colour. A pure red
// pixel (255, 0, 0) gives 255, because red is the low byte of the colour number.
Farbzahl Bildbox::farbeBei(QPoint punkt) const {
    if (!rect().contains(punkt))
        return -1;
    const QImage& oben = zeichnung().valid(punkt) ? zeichnung() : bild_;
    if (!oben.valid(punkt))
        return aufgeloest(hintergrund_);
    const QRgb farbe = oben.pixel(punkt);
    return qRed(farbe) + 256 * qGreen(farbe) + 65536 * qBlue(farbe);
}

void Bildbox::setzeAnzeigefilter(AnzeigefilterZeiger f) {
    anzeigefilter_ = std::move(f);
    update();
}

// The fill alone goes through the filter. The picture and drawing are drawn unchanged.
void Bildbox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), angezeigt(anzeigefilter_, qFarbe(hintergrund_)));
    if (!bild_.isNull())
        p.drawImage(QPoint(0, 0), bild_);
    if (const QImage& z = zeichnung(); !z.isNull())
        p.drawImage(QPoint(0, 0), z);
    // A sunken edge: dark at the top and left, light at the bottom and right, one pixel inside the
    // box.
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
