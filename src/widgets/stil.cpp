#include "widgets/stil.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleOption>
#include <QWidget>

namespace tintora {

namespace {
// A double chevron ">>" (or pointing down) in the text colour, drawn only when the menu bar first shows its
// overflow button: the menu bar asks for the icon when it is made, long before the window is painted, and a
// painter made that early costs the start-up its set-up.
class Doppelpfeil : public QIconEngine {
public:
    Doppelpfeil(bool senkrecht, const QColor& farbe) : senkrecht_(senkrecht), farbe_(farbe) {}

    void paint(QPainter* p, const QRect& rechteck, QIcon::Mode, QIcon::State) override {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->translate(rechteck.topLeft());
        p->scale(rechteck.width() / 16.0, rechteck.height() / 16.0);
        if (senkrecht_) {
            p->translate(16, 0);
            p->rotate(90);
        }
        p->setPen(QPen(farbe_, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p->setBrush(Qt::NoBrush);
        for (const qreal x : {4.0, 9.0}) {
            QPainterPath winkel;
            winkel.moveTo(x, 4);
            winkel.lineTo(x + 3.5, 8);
            winkel.lineTo(x, 12);
            p->drawPath(winkel);
        }
        p->restore();
    }

    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override {
        QPixmap bild(groesse);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        paint(&p, QRect(QPoint(), groesse), modus, zustand);
        return bild;
    }

    QIconEngine* clone() const override { return new Doppelpfeil(senkrecht_, farbe_); }

private:
    bool senkrecht_;
    QColor farbe_;
};
} // namespace

Stil::Stil() = default;

QIcon Stil::standardIcon(StandardPixmap welches, const QStyleOption* option, const QWidget* widget) const {
    if (welches == SP_ToolBarHorizontalExtensionButton || welches == SP_ToolBarVerticalExtensionButton) {
        const QPalette farben = option ? option->palette : widget ? widget->palette() : QPalette();
        return QIcon(new Doppelpfeil(welches == SP_ToolBarVerticalExtensionButton,
                                     farben.color(QPalette::WindowText)));
    }
    return QProxyStyle::standardIcon(welches, option, widget);
}

} // namespace tintora
