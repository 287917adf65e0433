#pragma once
// The order in which Tab visits the window's controls: as the user reads the window, top to bottom and left
// to right, panel by panel. Elements of control arrays made later (more pots, the gradient labels) take
// their place in it when they are made.
#include <QObject>
#include <vector>

class QWidget;

namespace tintora {

struct Form1Steuerelemente;

class Tabfolge : public QObject {
    Q_OBJECT
public:
    explicit Tabfolge(Form1Steuerelemente& s);

    // The controls in their Tab order, as far as they exist.
    std::vector<QWidget*> reihe() const;

private:
    void einreihen(QWidget* neu);

    Form1Steuerelemente& s_;
};

} // namespace tintora
