/*
 * Implements svgSymbol with an icon engine that at first holds only the resource path and whether
 * that file exists, and builds a QSvgRenderer the first time the icon is painted or turned into a
 * pixmap. Normal painting renders the drawing straight into the target rectangle. Disabled
 * painting and every non-Normal pixmap go through a raster pixmap, which the application style
 * then greys or highlights. A clone copies only the path and reads the drawing again on its own
 * first use.
 */
#include "widgets/svg_symbol.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <memory>

namespace tintora {

namespace {

class SvgSymbolMaschine : public QIconEngine {
public:
    explicit SvgSymbolMaschine(QString ressource)
        : ressource_(std::move(ressource)), da_(QFile::exists(ressource_)) {}

    void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode mode, QIcon::State state) override {
        if (mode == QIcon::Disabled) {
            // The pixmap is made in device pixels, so a 16×16 rectangle on a screen with ratio 2
            // gives 32×32, and the greyed image stays sharp when it is drawn back into the
            // rectangle.
            const qreal faktor = maler->device() ? maler->device()->devicePixelRatio() : 1.0;
            maler->drawPixmap(rechteck, pixmap(rechteck.size() * faktor, mode, state));
        } else if (QSvgRenderer* r = renderer()) {
            r->render(maler, QRectF(rechteck));
        }
    }

    QPixmap pixmap(const QSize& groesse, QIcon::Mode mode, QIcon::State) override {
        QPixmap bild(groesse);
        bild.fill(Qt::transparent);
        if (QSvgRenderer* r = renderer()) {
            QPainter maler(&bild);
            maler.setRenderHint(QPainter::Antialiasing);
            r->render(&maler, QRectF(QPointF(0, 0), QSizeF(groesse)));
        }
        if (mode != QIcon::Normal && QApplication::style()) {
            // Greyed or highlighted as the style does it for any icon.
            QStyleOption option;
            return QApplication::style()->generatedIconPixmap(mode, bild, &option);
        }
        return bild;
    }

    QSize actualSize(const QSize& groesse, QIcon::Mode, QIcon::State) override { return groesse; }
    QIconEngine* clone() const override { return new SvgSymbolMaschine(ressource_); }
    QString key() const override { return QStringLiteral("tintora-svg"); }
    // Without reading the drawing: a layout asks this long before the icon is painted.
    bool isNull() override { return !da_; }

private:
    QSvgRenderer* renderer() {
        // The file is read at most once: when it is unreadable or invalid, renderer_ stays null,
        // every later call returns null without trying again, and the icon paints nothing.
        if (!gelesen_) {
            gelesen_ = true;
            auto r = std::make_unique<QSvgRenderer>(ressource_);
            if (r->isValid())
                renderer_ = std::move(r);
        }
        return renderer_.get();
    }

    QString ressource_;
    bool da_;
    bool gelesen_ = false;
    std::unique_ptr<QSvgRenderer> renderer_;
};

} // namespace

QIcon svgSymbol(const QString& ressource) {
    return QIcon(new SvgSymbolMaschine(ressource));
}

} // namespace tintora
