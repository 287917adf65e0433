#pragma once
// The colour pots of the side panel: loading the pots, their buttons and the picture pots from the store,
// removing them again, dropping the pipette colour into a pot, the number of pots, emptying the pots and
// turning them into web-safe colours.
#include <QObject>

namespace tintora {

class Form1;

class Farbtoepfe : public QObject {
    Q_OBJECT
public:
    explicit Farbtoepfe(Form1& form);

    void FarbspeicherLaden();
    void FarbspeicherLöschen();
    // A mouse button released over pot `n`: the pipette colour goes into it and into the store.
    void Topf_MouseUp(int n);
    void mnuAnzahlFarbtöpfe_Click();
    void mnuFarbtöpfe_Click();
    void mnuInternetfarben_Click();

private:
    void bilderLaden();
    Form1& form_;
};

} // namespace tintora
