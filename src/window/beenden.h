#pragma once
// Ending the program: "&Beenden" and the exit symbol with its question "Beenden?".
#include <QObject>

class QWidget;

namespace tintora {

struct Form1Steuerelemente;

class Beenden : public QObject {
    Q_OBJECT
public:
    // Closing `fenster` unloads the window, which ends the program.
    Beenden(Form1Steuerelemente& s, QWidget& fenster);

    void mnuBeenden_Click();
    void FrameFarbeAus_MouseMove();
    void Label8_MouseMove();
    void FrameFarbeAusB_Click();

private:
    Form1Steuerelemente& s_;
    QWidget& fenster_;
};

} // namespace tintora
