/*
 * Draws a status bar panel from a symbol and a text, eliding the text in the middle to the width
 * left after the symbol. Its horizontal size policy is Ignored, so the layout may give it less
 * than sizeHint and the drawn text shrinks instead of the window growing.
 */
#include "widgets/statusfeld.h"

#include <QAccessible>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace tintora {

namespace {
constexpr int Rand = 2;
constexpr int Symbolseite = 16;
} // namespace

Statusfeld::Statusfeld(QWidget* eltern) : QWidget(eltern) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void Statusfeld::setzeText(const QString& text) {
    // An unchanged text returns at once, so no relayout or repaint follows.
    if (text == text_)
        return;
    text_ = text;
    setAccessibleDescription(text_);
    updateGeometry();
    update();
}

void Statusfeld::setzeSymbol(const QIcon& symbol) {
    symbol_ = symbol;
    updateGeometry();
    update();
}

QRect Statusfeld::textRechteck() const {
    // With a symbol the text starts at 2 + 16 + 4 = 22 pixels: the outer margin, the symbol and a
    // margin on each side of it.
    QRect r = rect().adjusted(Rand, 0, -Rand, 0);
    if (!symbol_.isNull())
        r.setLeft(r.left() + Symbolseite + 2 * Rand);
    return r;
}

QString Statusfeld::gezeigterText() const {
    return fontMetrics().elidedText(text_, Qt::ElideMiddle, std::max(textRechteck().width(), 0));
}

QSize Statusfeld::sizeHint() const {
    const int symbol = symbol_.isNull() ? 0 : Symbolseite + 2 * Rand;
    return {symbol + fontMetrics().horizontalAdvance(text_) + 2 * Rand,
            std::max(fontMetrics().height(), Symbolseite)};
}

QSize Statusfeld::minimumSizeHint() const {
    // As narrow as the symbol: the text gives way.
    const int symbol = symbol_.isNull() ? 0 : Symbolseite + 2 * Rand;
    return {symbol + 2 * Rand, std::max(fontMetrics().height(), Symbolseite)};
}

void Statusfeld::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!symbol_.isNull()) {
        // A panel lower than 16 pixels shrinks the symbol to its height, centred vertically.
        const int seite = std::min(Symbolseite, height());
        symbol_.paint(&p, QRect(Rand, (height() - seite) / 2, seite, seite));
    }
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(textRechteck(), Qt::AlignLeft | Qt::AlignVCenter, gezeigterText());
    // A panel that reacts to keys shows where the keyboard is.
    if (hasFocus()) {
        QStyleOptionFocusRect fokus;
        fokus.initFrom(this);
        fokus.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fokus, &p, this);
    }
}

} // namespace tintora
