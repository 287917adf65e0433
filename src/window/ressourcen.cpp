#include "window/ressourcen.h"

#include "pictures/bilddatei.h"
#include "pictures/eingebaute_bilder.h"
#include "window/cursor_bilder.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSvgRenderer>

#include <cmath>
#include <vector>

namespace tintora {

namespace {

constexpr int CursorSeite = 32;

// The cursor as the build drew it at `seite` pixels; a null pixmap when it has no such picture.
QPixmap gezeichneterCursor(const QString& name, int seite) {
    const QByteArray schluessel = name.toUtf8();
    for (const CursorBild& b : cursorBilder()) {
        if (b.seite != seite || b.name != std::string_view(schluessel.constData(), schluessel.size()))
            continue;
        // The pixels stay in the program; the image only points at them until it is turned into a pixmap.
        const QImage bild(reinterpret_cast<const uchar*>(b.pixel), b.seite, b.seite,
                          QImage::Format_ARGB32_Premultiplied);
        return QPixmap::fromImage(bild);
    }
    return {};
}

} // namespace

QImage eingebautesBild(int nummer) {
    if (nummer < ErstesEingebautesBild || nummer > LetztesEingebautesBild) {
        return {};
    }
    // Decoded once: the pots load them again with every new count, and a QImage copy shares the pixels.
    static QHash<int, QImage> geladen;
    auto da = geladen.constFind(nummer);
    if (da == geladen.constEnd())
        da = geladen.insert(nummer, ansichtsformat(QImage(QStringLiteral(":/bilder/%1.bmp").arg(nummer))));
    return *da;
}

QString symbolPfad(const QString& name) {
    return QStringLiteral(":/icons/") + name + QStringLiteral(".svg");
}

QCursor eigenerCursor(const QString& name, int hotX, int hotY) {
    // Made once per cursor: many controls share the same two, so the look-up is kept cheap.
    struct Gemacht {
        QString name;
        int hotX;
        int hotY;
        QCursor cursor;
    };
    static std::vector<Gemacht> gemacht;
    for (const Gemacht& g : gemacht)
        if (g.hotX == hotX && g.hotY == hotY && g.name == name)
            return g.cursor;
    qreal pixelFaktor = 1.0;
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        pixelFaktor = bildschirm->devicePixelRatio();
    }
    const int seite = static_cast<int>(std::ceil(CursorSeite * pixelFaktor));
    QPixmap bild = gezeichneterCursor(name, seite);
    if (bild.isNull()) {
        // A scale factor the build drew no picture for: drawn from the SVG now.
        QSvgRenderer zeichner(QStringLiteral(":/cursors/") + name + QStringLiteral(".svg"));
        if (!zeichner.isValid()) {
            return QCursor(Qt::ArrowCursor);
        }
        bild = QPixmap(seite, seite);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        zeichner.render(&maler, QRectF(0, 0, seite, seite));
    }
    bild.setDevicePixelRatio(pixelFaktor);
    // The hot spot is given in logical pixels of the 32 x 32 picture.
    gemacht.push_back({name, hotX, hotY, QCursor(bild, hotX, hotY)});
    return gemacht.back().cursor;
}

} // namespace tintora
