#pragma once
// Lays the window out whenever its inner area changes size: reads the places of the controls, runs the
// layout rule on them and moves the controls whose place changed.
#include "window/fensterlayout.h"

#include <QObject>

namespace tintora {

class Form1;

class Layoutsteuerung : public QObject {
    Q_OBJECT
public:
    explicit Layoutsteuerung(Form1& form);

    // The window's layout (its Resize event); also called after pots or rows were added or removed.
    void Form_Resize();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Form1& form_;
    QObject* innen_;        // the window's inner area, whose size changes start the layout
    Layoutplaetze plaetze_; // reused, so a layout allocates nothing once the arrays have their size
};

} // namespace tintora
