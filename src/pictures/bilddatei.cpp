#include "pictures/bilddatei.h"

#include <QFileInfo>
#include <QImageReader>

namespace tintora {

QImage ansichtsformat(QImage bild) {
    if (bild.isNull() || bild.format() == QImage::Format_Indexed8 || bild.format() == QImage::Format_BGR888)
        return bild;
    return bild.convertToFormat(QImage::Format_BGR888);
}

QImage bildDateiLaden(const QString& pfad) {
    // Only plain files: a device or a pipe under a stored path must not keep the window waiting.
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile())
        return {};
    QImageReader leser(pfad);
    leser.setAutoTransform(true);
    return ansichtsformat(leser.read());
}

} // namespace tintora
