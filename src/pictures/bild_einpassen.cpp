#include "pictures/bild_einpassen.h"

#include "widgets/bildbox.h"

#include <QPainter>

namespace tintora {

void bildEinpassen(Bildbox& ansicht) {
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
        maler.drawImage(QRect(QPoint(0, 0), groesse), ansicht.bild());
    }
    ansicht.setzeZeichnung(zeichnung);
}

} // namespace tintora
