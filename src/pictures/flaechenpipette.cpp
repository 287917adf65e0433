#include "pictures/flaechenpipette.h"

#include "pictures/mittelwert.h"
#include "widgets/bildbox.h"
#include "widgets/ereignis.h"
#include "widgets/maus_ereignisse.h"
#include "window/twips.h"

#include <QApplication>
#include <QRubberBand>
#include <cstring>

namespace tintora {

Ziehrahmen::Ziehrahmen(QWidget* ziel)
    : QObject(ziel), ziel_(ziel), rahmen_(new QRubberBand(QRubberBand::Rectangle, ziel)) {
    rahmen_->setObjectName(QStringLiteral("Ziehrahmen"));
    rahmen_->hide();
    bei(maus(ziel), &MausEreignisse::runter, this,
        [this](Qt::MouseButton knopf, QPointF twips) { runter(knopf, pixelBei(twips)); });
    bei(maus(ziel), &MausEreignisse::bewegt, this,
        [this](Qt::MouseButtons knoepfe, QPointF twips) { bewegt(knoepfe, pixelBei(twips)); });
}

void Ziehrahmen::runter(Qt::MouseButton knopf, QPoint punkt) {
    if (knopf != Qt::LeftButton)
        return;
    start_ = punkt;
    gezogen_ = false;
    rahmen_->hide();
}

void Ziehrahmen::bewegt(Qt::MouseButtons knoepfe, QPoint punkt) {
    if (!start_)
        return;
    if (!(knoepfe & Qt::LeftButton)) {
        // The release was missed (the control lost the mouse): no drag any more.
        start_.reset();
        rahmen_->hide();
        return;
    }
    gezogen_ = gezogen_ || weitGenug(punkt);
    if (!gezogen_)
        return;
    rahmen_->setGeometry(flaeche(punkt));
    rahmen_->show();
}

std::optional<QRect> Ziehrahmen::loslassen(Qt::MouseButton knopf, QPoint punkt) {
    if (knopf != Qt::LeftButton || !start_)
        return std::nullopt;
    const bool gezogen = gezogen_ || weitGenug(punkt);
    const QRect r = flaeche(punkt);
    start_.reset();
    gezogen_ = false;
    rahmen_->hide();
    if (!gezogen || !ziel_->rect().contains(punkt) || r.isEmpty())
        return std::nullopt;
    return r;
}

bool Ziehrahmen::weitGenug(QPoint punkt) const {
    return start_ && (punkt - *start_).manhattanLength() > QApplication::startDragDistance();
}

QRect Ziehrahmen::flaeche(QPoint punkt) const {
    const QPoint a = start_.value_or(punkt);
    return QRect(QPoint(std::min(a.x(), punkt.x()), std::min(a.y(), punkt.y())),
                 QPoint(std::max(a.x(), punkt.x()), std::max(a.y(), punkt.y())))
        .intersected(ziel_->rect());
}

namespace {

std::optional<Anteile> mittelwertVon(const QImage& bild, QRect r) {
    const Mittelwertbild speicher{{bild.constBits(), static_cast<std::size_t>(bild.sizeInBytes()),
                                   static_cast<std::size_t>(bild.bytesPerLine()),
                                   static_cast<std::size_t>(bild.height()), 32},
                                  static_cast<std::size_t>(bild.width()),
                                  nullptr,
                                  0};
    return mittelwert(speicher, {r.x(), r.y(), r.width(), r.height()});
}

// Formats whose memory is blue, green, red and one byte more, the colour as the pipette reads it.
bool vierBytesBgr(const QImage& bild) {
    return QSysInfo::ByteOrder == QSysInfo::LittleEndian &&
           (bild.format() == QImage::Format_RGB32 || bild.format() == QImage::Format_ARGB32);
}

} // namespace

std::optional<Anteile> ansichtsmittel(const Bildbox& box, QRect flaeche) {
    const QRect r = flaeche.intersected(box.rect());
    if (r.isEmpty())
        return std::nullopt;
    // The usual case: the drawing covers the whole area; read in place.
    if (box.zeichnung().rect().contains(r) && vierBytesBgr(box.zeichnung()))
        return mittelwertVon(box.zeichnung(), r);
    // Else the area as the pipette sees it: the back colour, the picture's pixels over it, the drawing's
    // pixels over those (taken as they are, as the pipette takes them, not blended).
    QImage teil(r.size(), QImage::Format_ARGB32);
    teil.fill(qFarbe(aufgeloest(box.hintergrund())));
    for (const QImage* ebene : {&box.bild(), &box.zeichnung()}) {
        const QRect s = r.intersected(ebene->rect());
        if (s.isEmpty())
            continue;
        const QImage stueck = ebene->copy(s).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < s.height(); ++y)
            std::memcpy(teil.scanLine(s.y() - r.y() + y) + 4 * (s.x() - r.x()), stueck.constScanLine(y),
                        4 * static_cast<std::size_t>(s.width()));
    }
    return mittelwertVon(teil, teil.rect());
}

} // namespace tintora
