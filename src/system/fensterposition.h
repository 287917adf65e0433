#pragma once
// The window position: restoring it (Fensterposition) and the three menu entries that save it, go to it
// and switch its restoring on and off.
#include <QObject>

namespace tintora {

class Form1;

class FensterpositionSteuerung : public QObject {
    Q_OBJECT
public:
    explicit FensterpositionSteuerung(Form1& form);

    void Fensterposition();
    void speichern();             // "Fensterposition speichern"
    void gespeicherteAufrufen();  // "Gehe zu Fensterposition"
    void einschaltenUmschalten(); // "Fensterposition einschalten"

private:
    Form1& form_;
};

} // namespace tintora
