#pragma once
// "&Extras" > "Farbe vom Bildschirm aufnehmen" (Ctrl+Shift+P): a colour picked from anywhere on the screen
// becomes the current colour, as a pot's button makes its colour current. A cancel changes nothing; when no
// way of picking works here, a message says why.
#include <QObject>

class QWidget;

namespace tintora {

struct Form1Steuerelemente;
class Platform;

class Bildschirmpipette : public QObject {
    Q_OBJECT
public:
    Bildschirmpipette(Form1Steuerelemente& s, Platform& platform, QWidget& fenster);

    void mnuBildschirmfarbe_Click();

private:
    Form1Steuerelemente& s_;
    Platform& platform_;
    QWidget& fenster_;
    bool laeuft_ = false; // a pick waits: the shortcut pressed again meanwhile starts no second one
};

} // namespace tintora
