#include "system/schaltertoene.h"

#include "system/einstellungen.h"
#include "window/form1_steuerelemente.h"

namespace tintora {

SchaltertoeneSteuerung::SchaltertoeneSteuerung(Form1Steuerelemente& s, Einstellungen& einstellungen)
    : einstellungen_(einstellungen) {
    connect(s.mnuSchaltertöne, &QAction::triggered, this, [this] { umschalten(); });
}

void SchaltertoeneSteuerung::umschalten() {
    // Only "1" means on; any other stored number counts as off and switches to on.
    const bool an = einstellungen_.zahl(schluessel::Schaltertoene) == 1;
    einstellungen_.speichern(schluessel::Schaltertoene, an ? QStringLiteral("0") : QStringLiteral("1"));
}

} // namespace tintora
