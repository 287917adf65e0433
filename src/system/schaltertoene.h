#pragma once
// The menu switch "Schaltertöne": turns the switch sounds on and off.
#include <QObject>

namespace tintora {

class Einstellungen;
struct Form1Steuerelemente;

class SchaltertoeneSteuerung : public QObject {
    Q_OBJECT
public:
    SchaltertoeneSteuerung(Form1Steuerelemente& s, Einstellungen& einstellungen);
    void mnuSchaltertöne_Click();

private:
    Einstellungen& einstellungen_;
};

} // namespace tintora
