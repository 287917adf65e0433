#include "pictures/bild_einpassen.h"

#include "widgets/bildbox.h"

#include <QPainter>

namespace tintora {

namespace {

void zeichnen(Bildbox& ansicht, bool gestreckt) {
    const QSize groesse = ansicht.size();
    if (groesse.isEmpty()) {
        ansicht.zeichnungLoeschen();
        return;
    }
    QImage zeichnung(groesse, QImage::Format_RGB32);
    zeichnung.fill(qFarbe(ansicht.hintergrund()));
    if (!ansicht.bild().isNull()) {
        QPainter maler(&zeichnung);
        // Every pixel of the drawing is a pixel of the picture: no smoothing, so that a colour picked from
        // the view is a colour of the picture.
        maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // Scaled first: only the view's pixels are taken from the picture, however large it is.
        if (gestreckt)
            maler.drawImage(QPoint(0, 0),
                            ansicht.bild().scaled(groesse, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        else
            maler.drawImage(QPoint(0, 0), ansicht.bild());
    }
    ansicht.setzeZeichnung(zeichnung);
}

} // namespace

void bildEinpassen(Bildbox& ansicht) {
    zeichnen(ansicht, true);
}

void bildOriginal(Bildbox& ansicht) {
    zeichnen(ansicht, false);
}

} // namespace tintora
