#include "system/schaltertoene.h"

#include "system/einstellungen.h"
#include "widgets/ereignis.h"
#include "window/form1_steuerelemente.h"

namespace tintora {

SchaltertoeneSteuerung::SchaltertoeneSteuerung(Form1Steuerelemente& s, Einstellungen& einstellungen)
    : einstellungen_(einstellungen) {
    bei(s.mnuSchaltertöne, &QAction::triggered, this, [this] { mnuSchaltertöne_Click(); });
}

void SchaltertoeneSteuerung::mnuSchaltertöne_Click() {
    // Only "1" means on; any other stored number counts as off and switches to on.
    const bool an = einstellungen_.zahl(schluessel::Schaltertoene) == 1;
    einstellungen_.speichern(schluessel::Schaltertoene, an ? QStringLiteral("0") : QStringLiteral("1"));
}

} // namespace tintora
