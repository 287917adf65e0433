#pragma once
// The window position: restoring it (Fensterposition) and the three menu entries that save it, go to it
// and switch its restoring on and off.
#include <QObject>

namespace tintora {

struct Form1Steuerelemente;
struct Form1Mitglieder;
class Fensterplatz;
class Einstellungen;
class Platform;

class FensterpositionSteuerung : public QObject {
    Q_OBJECT
public:
    FensterpositionSteuerung(Form1Steuerelemente& s, Form1Mitglieder& m, Fensterplatz& platz,
                             Einstellungen& einstellungen, Platform& platform);

    void Fensterposition();
    void mnuFensterPosition_Click();             // "Fensterposition speichern"
    void mnuFensterPositiongespeicherte_Click(); // "Gehe zu Fensterposition"
    void mnuFensterPositionEinschalten_Click();  // "Fensterposition einschalten"

private:
    Form1Mitglieder& m_;
    Fensterplatz& platz_;
    Einstellungen& einstellungen_;
    Platform& platform_;
};

} // namespace tintora
