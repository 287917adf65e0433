#pragma once
// One frameless window of the screen loupe over one screen: paints the screen's frozen picture and, while
// the chosen pixel lies on this screen, the loupe and a cross around the pixel; hands the pointer, wheel and
// keys to the loupe (pictures/bildschirmlupe.h).
#include <QRect>
#include <QWidget>

namespace tintora {

class Bildschirmlupe;
struct Schirmbild;

class Lupenfenster : public QWidget {
    Q_OBJECT
public:
    Lupenfenster(Bildschirmlupe& lupe, int index);

    // The area the loupe's drawing covers now, with the outline of the area whose average is taken (empty
    // when neither is on this screen); the next paint covers the old and the new area.
    QRect lupenBereich() const;
    void lupeAktualisieren();
    // Painted once with the loupe since shown.
    bool gezeichnet() const { return gezeichnet_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    const Schirmbild& bild() const;
    // The area whose average is taken, in logical pixels of this window; empty when it is on another
    // screen or there is none.
    QRectF auswahlBereich() const;

    Bildschirmlupe& lupe_;
    int index_;
    QRect gemalt_; // the loupe's area at the last update
    bool gezeichnet_ = false;
};

} // namespace tintora
