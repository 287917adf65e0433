/*
 * Paints the frame container: a fill in the back colour and, when the caption is visible, a thin
 * half-transparent line around it whose top edge leaves a gap for the caption text. Each setter
 * only stores its value and schedules a repaint.
 */
#include "widgets/rahmen.h"

#include "widgets/gemeinsam.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace tintora {

Rahmen::Rahmen(QWidget* eltern) : QFrame(eltern) {
    mausBleibtBeimSteuerelement(this);
    setFrameStyle(QFrame::NoFrame);
}

void Rahmen::setzeTitel(const QString& titel, bool sichtbar) {
    titel_ = titel;
    titelSichtbar_ = sichtbar;
    update();
}

void Rahmen::setzeHintergrund(Farbzahl f) {
    hintergrund_ = f;
    update();
}

void Rahmen::setzeVordergrund(Farbzahl f) {
    vordergrund_ = f;
    update();
}

void Rahmen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), qFarbe(hintergrund_));
    if (!titelSichtbar_)
        return;
    // A framed panel: a thin line around it, broken at the top by the caption.
    const QFontMetrics fm(font());
    // Example: a caption 50 pixels wide and a font 16 pixels high give titelBreite 58 and mitte 8,
    // so the top line runs at y 8 with a gap from x 4 to x 62, and the caption starts at x 8.
    const int titelBreite = titel_.isEmpty() ? 0 : fm.horizontalAdvance(titel_) + 8;
    const int mitte = fm.height() / 2;
    QColor linie = qFarbe(vordergrund_);
    linie.setAlpha(110);
    p.setPen(QPen(linie, 1.0));
    const QRect r = rect().adjusted(0, mitte, -1, -1);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.drawLine(r.topRight(), r.bottomRight());
    p.drawLine(r.topLeft(), QPoint(std::min(r.right(), 4), r.top()));
    p.drawLine(QPoint(std::min(r.right(), 4 + titelBreite), r.top()), r.topRight());
    if (!titel_.isEmpty()) {
        p.setFont(font());
        p.setPen(qFarbe(vordergrund_));
        p.drawText(QRect(8, 0, std::max(0, width() - 16), fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   titel_);
    }
}

} // namespace tintora
