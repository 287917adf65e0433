#pragma once
// The image: a picture drawn stretched (or in its own size) over the control.
#include "widgets/eigenschaften.h"

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <memory>

class QSvgRenderer;

namespace tintora {

class Bildelement : public QWidget {
    Q_OBJECT
public:
    explicit Bildelement(QWidget* eltern = nullptr);
    void setzeSvg(const QString& ressource); // e.g. ":/icons/pfeil.svg"
    void setzeBild(const QPixmap& bild);
    QString svgRessource() const { return svg_; }
    bool hatBild() const;
    void setzeGestreckt(bool an) {
        gestreckt_ = an;
        update();
    }
    bool gestreckt() const { return gestreckt_; }
    const QPixmap& bild() const { return bild_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // The parsed drawing of `svg_`, read on first use.
    QSvgRenderer* renderer() const;

    QString svg_;
    mutable std::shared_ptr<QSvgRenderer> renderer_;
    QPixmap bild_;
    bool gestreckt_ = true;
};

// A copy for a control array: same container, place, look, caption, tooltip, font, colours, cursor and
// tag; hidden until shown.
Bildelement* kopiere(const Bildelement& vorlage);

} // namespace tintora
