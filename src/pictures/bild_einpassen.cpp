#include "pictures/bild_einpassen.h"

#include "widgets/bildbox.h"

#include <QPainter>

namespace tintora {

namespace {

QImage zeichnung(QSize groesse, QColor hintergrund, const QImage& bild, bool gestreckt) {
    QImage zeichnung(groesse, QImage::Format_RGB32);
    zeichnung.fill(hintergrund);
    if (!bild.isNull()) {
        QPainter maler(&zeichnung);
        // Every pixel of the drawing is a pixel of the picture: no smoothing, so that a colour picked from
        // the view is a colour of the picture.
        maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // Scaled first: only the view's pixels are taken from the picture, however large it is.
        if (gestreckt)
            maler.drawImage(QPoint(0, 0),
                            bild.scaled(groesse, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        else
            maler.drawImage(QPoint(0, 0), bild);
    }
    return zeichnung;
}

void zeichnen(Bildbox& ansicht, bool gestreckt) {
    const QSize groesse = ansicht.size();
    if (groesse.isEmpty()) {
        ansicht.zeichnungLoeschen();
        return;
    }
    // Made when the view is painted or read: the view of the folded side panel is neither at the start.
    // The picture is shared, not copied; a later change of its pixels makes the box's picture its own.
    ansicht.setzeZeichnungSpaeter([groesse, hintergrund = qFarbe(ansicht.hintergrund()),
                                   bild = ansicht.bild(),
                                   gestreckt] { return zeichnung(groesse, hintergrund, bild, gestreckt); });
}

} // namespace

void bildEinpassen(Bildbox& ansicht) {
    zeichnen(ansicht, true);
}

void bildOriginal(Bildbox& ansicht) {
    zeichnen(ansicht, false);
}

} // namespace tintora
