#pragma once
// The state of the first menu ("&Menü"), prepared each time it opens: the check marks of the options come
// from the store and from the shortcut files, the two count entries name the pots on the window. No entry
// keeps a tick of its own: after a click the tick shows the state again.
#include <QObject>

namespace tintora {

struct Form1Steuerelemente;
class Einstellungen;
class Platform;

class Menuezustand : public QObject {
    Q_OBJECT
public:
    Menuezustand(Form1Steuerelemente& s, Einstellungen& einstellungen, Platform& platform);

    // Opening the first menu.
    void mnuDatei_Click();

private:
    Form1Steuerelemente& s_;
    Einstellungen& einstellungen_;
    Platform& platform_;
};

} // namespace tintora
