#include "pictures/bilddatei.h"

#include <QFileInfo>
#include <QImageReader>
#include <QSysInfo>
#include <optional>

namespace tintora {

namespace {

QString fehlertext(const QString& pfad, const QString& grund) {
    return grund + QStringLiteral("\r\n") + pfad;
}

QString grundVon(QImageReader::ImageReaderError fehler) {
    switch (fehler) {
    case QImageReader::FileNotFoundError:
        return QStringLiteral("Die Bilddatei wurde nicht gefunden:");
    case QImageReader::DeviceError:
        return QStringLiteral("Die Bilddatei kann nicht gelesen werden:");
    case QImageReader::UnsupportedFormatError:
        return QStringLiteral("Die Datei ist kein Bild in einem bekannten Format:");
    case QImageReader::InvalidDataError:
        return QStringLiteral("Das Bild ist beschädigt oder zu groß:");
    case QImageReader::UnknownError:
        break;
    }
    return QStringLiteral("Das Bild kann nicht geladen werden:");
}

Bildergebnis lesen(const QString& pfad, std::optional<QSize> ecke) {
    // Only plain files: a device or a pipe under a stored path must not keep the window waiting.
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !info.exists())
        return {{}, fehlertext(pfad, QStringLiteral("Die Bilddatei wurde nicht gefunden:"))};
    if (!info.isFile())
        return {{}, fehlertext(pfad, QStringLiteral("Das ist keine Bilddatei:"))};
    QImageReader leser(pfad);
    leser.setAutoTransform(true);
    if (ecke) {
        const QSize ganz = leser.size();
        // A rotated picture's corner is not the file's corner: such pictures are read whole and cut.
        if (ganz.isValid() && leser.transformation() == QImageIOHandler::TransformationNone)
            leser.setClipRect(QRect(QPoint(0, 0), ganz.boundedTo(*ecke)));
    }
    QImage bild = leser.read();
    if (bild.isNull())
        return {{}, fehlertext(pfad, grundVon(leser.error()))};
    if (ecke && (bild.width() > ecke->width() || bild.height() > ecke->height()))
        bild = bild.copy(QRect(QPoint(0, 0), bild.size().boundedTo(*ecke)));
    return {ansichtsformat(std::move(bild)), {}};
}

} // namespace

namespace {
// A QRgb lies in memory as blue, green, red, alpha on little-endian machines: the first three bytes of every
// pixel are the 24-bit pixel. Several times faster than Qt's general conversion, which matters for photos.
QImage bgr888AusRgb32(const QImage& bild) {
    QImage ziel(bild.size(), QImage::Format_BGR888);
    if (ziel.isNull())
        return ziel;
    const int breite = bild.width();
    for (int y = 0; y < bild.height(); ++y) {
        const uchar* von = bild.constScanLine(y);
        uchar* nach = ziel.scanLine(y);
        for (int x = 0; x < breite; ++x, von += 4, nach += 3) {
            nach[0] = von[0];
            nach[1] = von[1];
            nach[2] = von[2];
        }
    }
    return ziel;
}
} // namespace

QImage ansichtsformat(QImage bild) {
    if (bild.isNull() || bild.format() == QImage::Format_Indexed8 || bild.format() == QImage::Format_BGR888)
        return bild;
    if (bild.format() == QImage::Format_RGB32 && QSysInfo::ByteOrder == QSysInfo::LittleEndian)
        return bgr888AusRgb32(bild);
    if (bild.format() == QImage::Format_Mono || bild.format() == QImage::Format_MonoLSB)
        return bild.convertToFormat(QImage::Format_Indexed8);
    return bild.convertToFormat(QImage::Format_BGR888);
}

Bildergebnis bildDateiLesen(const QString& pfad) {
    return lesen(pfad, std::nullopt);
}

Bildergebnis bildEckeLesen(const QString& pfad, QSize ecke) {
    return lesen(pfad, ecke);
}

} // namespace tintora
