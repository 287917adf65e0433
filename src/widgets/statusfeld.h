#pragma once
// A panel of the status bar: a symbol and a text that is shortened in the middle ("/home/…/Tintora") when the
// panel is too narrow, so that a long text never widens the window. The text itself stays whole.
#include <QIcon>
#include <QString>
#include <QWidget>

namespace tintora {

class Statusfeld : public QWidget {
    Q_OBJECT
public:
    explicit Statusfeld(QWidget* eltern = nullptr);

    void setzeText(const QString& text);
    const QString& text() const { return text_; }
    void setzeSymbol(const QIcon& symbol);
    // The text as it is drawn at the panel's present width.
    QString gezeigterText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QRect textRechteck() const;

    QString text_;
    QIcon symbol_;
};

} // namespace tintora
