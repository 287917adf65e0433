#pragma once
// "Einstellungen löschen...": after a question every setting of the program goes, the memo-colour file stays,
// and the window comes back with the defaults: pots, window position, the picture view's first picture, the
// extend arrow and the layout.
#include <QObject>

namespace tintora {

struct Form1Steuerelemente;
struct Form1Mitglieder;
class Einstellungen;
class Platform;
class Farbtoepfe;
class Bildtoepfe;
class FensterpositionSteuerung;
class Layoutsteuerung;

class Zuruecksetzen : public QObject {
    Q_OBJECT
public:
    Zuruecksetzen(Form1Steuerelemente& s, const Form1Mitglieder& m, Einstellungen& einstellungen,
                  Platform& platform, Farbtoepfe& farbtoepfe, Bildtoepfe& bildtoepfe,
                  FensterpositionSteuerung& fensterposition, Layoutsteuerung& layout);

    void mnuEinstellungen_Click();

private:
    Form1Steuerelemente& s_;
    const Form1Mitglieder& m_;
    Einstellungen& einstellungen_;
    Platform& platform_;
    Farbtoepfe& farbtoepfe_;
    Bildtoepfe& bildtoepfe_;
    FensterpositionSteuerung& fensterposition_;
    Layoutsteuerung& layout_;
};

} // namespace tintora
