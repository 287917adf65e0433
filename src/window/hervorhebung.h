#pragma once
// The hover highlights of the colour editor panel: idle symbols swap in their active twin when the mouse is
// over them, the memo symbols light up, and moving over the panel's background puts everything back.
#include <QObject>

namespace tintora {

struct Form1Steuerelemente;

class Hervorhebung : public QObject {
    Q_OBJECT
public:
    explicit Hervorhebung(Form1Steuerelemente& s);

    // Puts every idle symbol and highlighted label back, the tools symbol included.
    void Nullschalter();
    // The mouse over the idle tools symbol: its active twin takes its place.
    void ImageW_MouseMove();

private:
    Form1Steuerelemente& s_;
};

} // namespace tintora
