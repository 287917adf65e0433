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

// Some decoders leave the rows of a file that ends early as the memory they were given (a bitmap whose pixel
// data is cut off). The picture is therefore made here, in the size and form the reader will fill, and
// cleared: the decoder writes into it, and what the file lacks stays 0 (black, or a palette's first colour)
// instead of showing leftover memory. Qt's limit on one picture's memory applies as in the reader itself.
QImage geleertesBild(const QImageReader& leser) {
    const bool eckeSelbst = leser.clipRect().isValid() && leser.supportsOption(QImageIOHandler::ClipRect);
    // A bitmap stored top down tells its height as a negative number.
    const QSize gesagt = eckeSelbst ? leser.clipRect().size() : leser.size();
    const QSize groesse(qAbs(gesagt.width()), qAbs(gesagt.height()));
    QImage bild;
    if (!groesse.isValid() || leser.imageFormat() == QImage::Format_Invalid ||
        !QImageIOHandler::allocateImage(groesse, leser.imageFormat(), &bild))
        return {};
    bild.fill(0);
    return bild;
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
    QImage bild = geleertesBild(leser);
    if (!leser.read(&bild))
        bild = QImage();
    if (bild.isNull())
        return {{}, fehlertext(pfad, grundVon(leser.error()))};
    if (ecke && (bild.width() > ecke->width() || bild.height() > ecke->height()))
        bild = bild.copy(QRect(QPoint(0, 0), bild.size().boundedTo(*ecke)));
    return {ansichtsformat(std::move(bild)), {}};
}

} // namespace

namespace {
// A QRgb lies in memory as blue, green, red, alpha on little-endian machines: the first three bytes of every
// pixel are the 24-bit pixel. The pixels move down within the picture's own memory, row by row (a 24-bit row
// is never longer than a 32-bit one, and each pixel is read before anything is written over it), so a photo
// costs no second buffer and no time to have one mapped; the new picture keeps the old one's memory alive.
QImage bgr888AusRgb32(QImage bild) {
    auto* halter = new QImage(std::move(bild));
    const int breite = halter->width();
    const int hoehe = halter->height();
    uchar* basis = halter->bits();
    const qsizetype von = halter->bytesPerLine();
    const qsizetype nach = (3 * static_cast<qsizetype>(breite) + 3) & ~qsizetype(3);
    for (int y = 0; y < hoehe; ++y) {
        const uchar* v = basis + y * von;
        uchar* n = basis + y * nach;
        for (int x = 0; x < breite; ++x, v += 4, n += 3) {
            const uchar blau = v[0], gruen = v[1], rot = v[2];
            n[0] = blau;
            n[1] = gruen;
            n[2] = rot;
        }
    }
    return QImage(
        basis, breite, hoehe, nach, QImage::Format_BGR888, [](void* h) { delete static_cast<QImage*>(h); },
        halter);
}
} // namespace

QImage ansichtsformat(QImage bild) {
    if (bild.isNull() || bild.format() == QImage::Format_Indexed8 || bild.format() == QImage::Format_BGR888)
        return bild;
    if (bild.format() == QImage::Format_RGB32 && QSysInfo::ByteOrder == QSysInfo::LittleEndian)
        return bgr888AusRgb32(std::move(bild));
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
