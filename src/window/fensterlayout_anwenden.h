#pragma once
// Lays the window out whenever its inner area changes size: reads the places of the controls, runs the
// layout rule on them and moves the controls whose place changed.
#include "window/fensterlayout.h"

#include <QObject>

class QWidget;

namespace tintora {

struct Form1Steuerelemente;
struct Form1Mitglieder;
class Fensterplatz;

class Layoutsteuerung : public QObject {
    Q_OBJECT
public:
    // `innen` is the window's inner area, whose size changes start the layout.
    Layoutsteuerung(Form1Steuerelemente& s, Form1Mitglieder& m, const Fensterplatz& platz, QWidget& innen);

    // The window's layout (its Resize event); also called after pots or rows were added or removed.
    void Form_Resize();
    // Draws the picture view's picture stretched over the whole view.
    void BildEinpassen();
    // Places the memo palette's fields in a square grid over their area; the layout's last step.
    void MFarben();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Form1Steuerelemente& s_;
    Form1Mitglieder& m_;
    const Fensterplatz& platz_;
    QWidget& innen_;
    Layoutplaetze plaetze_; // reused, so a layout allocates nothing once the arrays have their size
};

} // namespace tintora
