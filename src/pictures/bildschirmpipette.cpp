/*
 * Runs a screen colour pick from the menu action. The platform is asked for a colour on the
 * screen; a found colour goes into Text8 as a decimal colour number, a cancel leaves everything as
 * it was, and an impossible pick shows the platform's reason.
 */
#include "pictures/bildschirmpipette.h"

#include "colour/farbwerte.h"
#include "system/platform.h"
#include "widgets/ereignis.h"
#include "widgets/qt_text.h"
#include "window/form1_steuerelemente.h"

#include <QAction>
#include <QScopeGuard>

namespace tintora {

Bildschirmpipette::Bildschirmpipette(Form1Steuerelemente& s, Platform& platform, QWidget& fenster)
    : s_(s), platform_(platform), fenster_(fenster) {
    bei(s_.mnuBildschirmfarbe, &QAction::triggered, this, [this] { mnuBildschirmfarbe_Click(); });
}

void Bildschirmpipette::mnuBildschirmfarbe_Click() {
    if (laeuft_)
        return;
    laeuft_ = true;
    const Bildschirmaufnahme aufnahme = [this] {
        // Clears the flag however the platform call ends, a thrown exception included, so later
        // picks are not blocked.
        const QScopeGuard ende([this] { laeuft_ = false; });
        return platform_.farbeVomBildschirm(&fenster_);
    }();
    switch (aufnahme.ergebnis) {
    case Bildschirmaufnahme::Ergebnis::Farbe:
        // Emptied first, so that the colour the field already shows is taken again as well.
        s_.Text8->clear();
        s_.Text8->setText(qDezimal(farbzahlAus(aufnahme.rot, aufnahme.gruen, aufnahme.blau)));
        break;
    case Bildschirmaufnahme::Ergebnis::Abgebrochen:
        break;
    case Bildschirmaufnahme::Ergebnis::Unmoeglich:
        platform_.meldung(aufnahme.grund, Platform::Knoepfe::Ok, Platform::Symbol::Information, 0, QString());
        break;
    }
}

} // namespace tintora
