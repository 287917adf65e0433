#include "widgets/bildelement.h"

#include "widgets/gemeinsam.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace tintora {

Bildelement::Bildelement(QWidget* eltern) : QWidget(eltern) {
    mausBleibtBeimSteuerelement(this);
}

void Bildelement::setzeSvg(const QString& ressource) {
    svg_ = ressource;
    bild_ = QPixmap();
    // One parsed drawing per resource, shared by every element that shows it.
    static QHash<QString, std::weak_ptr<QSvgRenderer>> geladen;
    renderer_ = geladen.value(ressource).lock();
    if (!renderer_) {
        renderer_ = std::make_shared<QSvgRenderer>(ressource);
        geladen.insert(ressource, renderer_);
    }
    update();
}

void Bildelement::setzeBild(const QPixmap& bild) {
    svg_.clear();
    renderer_.reset();
    bild_ = bild;
    update();
}

bool Bildelement::hatBild() const {
    return !bild_.isNull() || (renderer_ && renderer_->isValid());
}

void Bildelement::paintEvent(QPaintEvent*) {
    if (!hatBild())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    if (renderer_ && renderer_->isValid()) {
        const QRectF ziel = gestreckt_ ? QRectF(rect()) : QRectF(QPointF(0, 0), renderer_->defaultSize());
        renderer_->render(&p, ziel);
    } else if (gestreckt_) {
        p.drawPixmap(rect(), bild_);
    } else {
        p.drawPixmap(0, 0, bild_);
    }
}

Bildelement* kopiere(const Bildelement& vorlage) {
    auto* k = new Bildelement(vorlage.parentWidget());
    kopiereGemeinsames(vorlage, *k);
    if (!vorlage.svgRessource().isEmpty())
        k->setzeSvg(vorlage.svgRessource());
    else
        k->setzeBild(vorlage.bild());
    k->setzeGestreckt(vorlage.gestreckt());
    platziereKopie(vorlage, *k);
    return k;
}

} // namespace tintora
