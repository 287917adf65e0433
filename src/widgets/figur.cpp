#include "widgets/figur.h"

#include "widgets/gemeinsam.h"
#include "widgets/tastatur.h"

#include <QPainter>
#include <algorithm>

namespace tintora {

Figur::Figur(QWidget* eltern) : QWidget(eltern) {
    // A shape takes no mouse input; what lies behind it gets the events.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Figur::setzeFuellfarbe(Farbzahl f) {
    if (f == fuellfarbe_)
        return;
    fuellfarbe_ = f;
    update();
    Q_EMIT fuellfarbeGeaendert(f);
}

void Figur::setzeRandfarbe(std::optional<Farbzahl> f) {
    randfarbe_ = f;
    update();
}

void Figur::setzeAnzeigefilter(AnzeigefilterZeiger f) {
    anzeigefilter_ = std::move(f);
    update();
}

void Figur::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(angezeigt(anzeigefilter_, qFarbe(fuellfarbe_)));
    QRectF kreis = QRectF(rect());
    if (randfarbe_) {
        p.setPen(QPen(qFarbe(*randfarbe_), 1.0));
        kreis.adjust(0.5, 0.5, -0.5, -0.5);
    } else {
        p.setPen(Qt::NoPen);
    }
    // A circle in the middle of the control, as wide as its smaller side.
    const qreal d = std::min(kreis.width(), kreis.height());
    p.drawEllipse(QRectF(kreis.center().x() - d / 2, kreis.center().y() - d / 2, d, d));
    fokusrahmenZeichnen(p, this);
}

} // namespace tintora
