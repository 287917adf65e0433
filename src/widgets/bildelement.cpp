/*
 * Implements the image control. It shows either an SVG resource or a pixmap, never both at once,
 * because setting one clears the other. The SVG is parsed only when it is first needed for
 * painting or `hatBild`. The parsed renderer is shared through a process-wide table of weak
 * pointers, keyed by resource. Painting stretches to the control or uses the picture's own size.
 */
#include "widgets/bildelement.h"

#include "widgets/gemeinsam.h"
#include "widgets/tastatur.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace tintora {

Bildelement::Bildelement(QWidget* eltern) : QWidget(eltern) {
    mausBleibtBeimSteuerelement(this);
}

void Bildelement::setzeSvg(const QString& ressource) {
    svg_ = ressource;
    // Clears the pixmap, so the SVG is the only picture left.
    bild_ = QPixmap();
    // Read when the drawing is first needed: many elements are hover pictures that a start never shows.
    renderer_.reset();
    update();
}

QSvgRenderer* Bildelement::renderer() const {
    if (!renderer_ && !svg_.isEmpty()) {
        // One parsed drawing per resource, shared by every element that shows it.
        static QHash<QString, std::weak_ptr<QSvgRenderer>> geladen;
        renderer_ = geladen.value(svg_).lock();
        if (!renderer_) {
            renderer_ = std::make_shared<QSvgRenderer>(svg_);
            geladen.insert(svg_, renderer_);
        }
    }
    return renderer_.get();
}

void Bildelement::setzeBild(const QPixmap& bild) {
    svg_.clear();
    renderer_.reset();
    bild_ = bild;
    update();
}

// May parse the SVG, so the first call after `setzeSvg` does the parsing.
bool Bildelement::hatBild() const {
    if (!bild_.isNull())
        return true;
    const QSvgRenderer* r = renderer();
    return r && r->isValid();
}

void Bildelement::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!hatBild()) {
        fokusrahmenZeichnen(p, this);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    if (QSvgRenderer* r = renderer(); r && r->isValid()) {
        // Unstretched, the SVG is drawn at its default size from the top left corner.
        const QRectF ziel = gestreckt_ ? QRectF(rect()) : QRectF(QPointF(0, 0), r->defaultSize());
        r->render(&p, ziel);
    } else if (gestreckt_) {
        p.drawPixmap(rect(), bild_);
    } else {
        p.drawPixmap(0, 0, bild_);
    }
    fokusrahmenZeichnen(p, this);
}

Bildelement* kopiere(const Bildelement& vorlage) {
    auto* k = new Bildelement(vorlage.parentWidget());
    kopiereGemeinsames(vorlage, *k);
    // An SVG template is copied by resource name, so the copy finds the same parsed renderer in
    // the shared table.
    if (!vorlage.svgRessource().isEmpty())
        k->setzeSvg(vorlage.svgRessource());
    else
        k->setzeBild(vorlage.bild());
    k->setzeGestreckt(vorlage.gestreckt());
    platziereKopie(vorlage, *k);
    return k;
}

} // namespace tintora
