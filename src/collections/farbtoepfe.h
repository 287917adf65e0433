#pragma once
// The colour pots of the side panel: loading the pots, their buttons and the picture pots from the store,
// removing them again (their pictures come from `Bildtoepfe`), dropping the pipette colour into a pot, the
// number of pots, emptying the pots, turning them into web-safe colours and showing another row of colours in
// them.
#include "colour/systemfarben.h"

#include <QObject>
#include <optional>
#include <string_view>
#include <vector>

namespace tintora {

struct Form1Steuerelemente;
struct Form1Mitglieder;
class Einstellungen;
class Platform;
class Toene;
class Layoutsteuerung;
class Seitenfeld;
class Bildtoepfe;

class Farbtoepfe : public QObject {
    Q_OBJECT
public:
    Farbtoepfe(Form1Steuerelemente& s, const Form1Mitglieder& m, Einstellungen& einstellungen,
               Platform& platform, Toene& toene, Layoutsteuerung& layout, Seitenfeld& seitenfeld,
               Bildtoepfe& bildtoepfe);

    void FarbspeicherLaden();
    void FarbspeicherLöschen();
    // A mouse button released over pot `n`: the pipette colour goes into it and into the store.
    void Topf_MouseUp(int n);
    void mnuAnzahlFarbtöpfe_Click();
    void mnuAnzahlBildtöpfe_Click();
    void mnuFarbtöpfe_Click();
    void mnuInternetfarben_Click();

    // Shows a row of colours in the pots instead of the working colours: removes the pots from 1 up with
    // their buttons, then makes one shown pot per colour with the buttons "<1>", "<2>", ... A colour that is
    // not there leaves its pot with the colour it has (a new pot takes that of pot 0). The picture pots, the
    // count of pots and the store stay as they are; the caller lays the window out.
    void topfreiheZeigen(const std::vector<std::optional<Farbzahl>>& farben);

private:
    // Asks for a new count of pots, stores it under `schluessel` and builds the rows anew.
    void anzahlAendern(const QString& aufforderung, const QString& titel, std::string_view schluessel,
                       const QString& vorschlag);

    Form1Steuerelemente& s_;
    const Form1Mitglieder& m_;
    Einstellungen& einstellungen_;
    Platform& platform_;
    Toene& toene_;
    Layoutsteuerung& layout_;
    Seitenfeld& seitenfeld_;
    Bildtoepfe& bildtoepfe_;
};

} // namespace tintora
