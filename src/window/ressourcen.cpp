#include "window/ressourcen.h"

#include "pictures/bilddatei.h"
#include "pictures/eingebaute_bilder.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSvgRenderer>

#include <cmath>

namespace tintora {

namespace {

constexpr int CursorSeite = 32;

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
    // Drawn once per cursor: many controls share the same two.
    static QHash<QString, QCursor> gezeichnet;
    const QString schluessel = QStringLiteral("%1/%2/%3").arg(name).arg(hotX).arg(hotY);
    if (const auto da = gezeichnet.constFind(schluessel); da != gezeichnet.constEnd())
        return *da;
    QSvgRenderer zeichner(QStringLiteral(":/cursors/") + name + QStringLiteral(".svg"));
    if (!zeichner.isValid()) {
        return QCursor(Qt::ArrowCursor);
    }
    qreal pixelFaktor = 1.0;
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        pixelFaktor = bildschirm->devicePixelRatio();
    }
    const int seite = static_cast<int>(std::ceil(CursorSeite * pixelFaktor));
    QPixmap bild(seite, seite);
    bild.fill(Qt::transparent);
    {
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        zeichner.render(&maler, QRectF(0, 0, seite, seite));
    }
    bild.setDevicePixelRatio(pixelFaktor);
    // The hot spot is given in logical pixels of the 32 x 32 picture.
    return *gezeichnet.insert(schluessel, QCursor(bild, hotX, hotY));
}

} // namespace tintora
