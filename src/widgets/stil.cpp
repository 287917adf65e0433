#include "widgets/stil.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleOption>
#include <QWidget>

namespace tintora {

namespace {
// A double chevron ">>" (or pointing down) in the text colour, 16 x 16 pixels.
QIcon doppelpfeil(bool senkrecht, const QColor& farbe) {
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    if (senkrecht) {
        p.translate(16, 0);
        p.rotate(90);
    }
    p.setPen(QPen(farbe, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const qreal x : {4.0, 9.0}) {
        QPainterPath winkel;
        winkel.moveTo(x, 4);
        winkel.lineTo(x + 3.5, 8);
        winkel.lineTo(x, 12);
        p.drawPath(winkel);
    }
    return QIcon(bild);
}
} // namespace

Stil::Stil() = default;

QIcon Stil::standardIcon(StandardPixmap welches, const QStyleOption* option, const QWidget* widget) const {
    if (welches == SP_ToolBarHorizontalExtensionButton || welches == SP_ToolBarVerticalExtensionButton) {
        const QPalette farben = option ? option->palette : widget ? widget->palette() : QPalette();
        return doppelpfeil(welches == SP_ToolBarVerticalExtensionButton, farben.color(QPalette::WindowText));
    }
    return QProxyStyle::standardIcon(welches, option, widget);
}

} // namespace tintora
