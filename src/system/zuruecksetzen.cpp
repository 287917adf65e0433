/*
 * Adds the "Einstellungen löschen" menu command to the window. It asks an OK/Cancel question that
 * names the memo file, which is kept. On OK it clears the stored settings and then, one step after
 * another, rebuilds the pots, window position, start picture, extend arrow and layout from the
 * defaults. Each step runs through `schritt`.
 */
#include "system/zuruecksetzen.h"

#include "collections/farbtoepfe.h"
#include "pictures/bildtoepfe.h"
#include "system/einstellungen.h"
#include "system/fensterposition.h"
#include "system/platform.h"
#include "widgets/ereignis.h"
#include "window/fensterlayout_anwenden.h"
#include "window/form1_mitglieder.h"
#include "window/form1_steuerelemente.h"

namespace tintora {

Zuruecksetzen::Zuruecksetzen(Form1Steuerelemente& s, const Form1Mitglieder& m, Einstellungen& einstellungen,
                             Platform& platform, Farbtoepfe& farbtoepfe, Bildtoepfe& bildtoepfe,
                             FensterpositionSteuerung& fensterposition, Layoutsteuerung& layout)
    : s_(s), m_(m), einstellungen_(einstellungen), platform_(platform), farbtoepfe_(farbtoepfe),
      bildtoepfe_(bildtoepfe), fensterposition_(fensterposition), layout_(layout) {
    // Connected through `bei` with this object as receiver, so the connection ends when the object
    // goes.
    bei(s_.mnuEinstellungen, &QAction::triggered, this, [this] { mnuEinstellungen_Click(); });
}

void Zuruecksetzen::mnuEinstellungen_Click() {
    const QString frage =
        QStringLiteral("Alle Einstellungen löschen?\r\n(Fensterposition, Farben, Bilder)\r\n"
                       "Ohne ") +
        m_.MerkDateiPfad.toString() +
        QStringLiteral("\r\n\r\n= Standardeinstellungen. Programm neu starten.");
    // Any answer but OK, Cancel included, returns before a single setting is touched.
    if (platform_.meldung(frage, Platform::Knoepfe::OkAbbrechen, Platform::Symbol::Frage, 1, QString()) !=
        Platform::Antwort::Ok)
        return;

    // The store is cleared first, because every step after it reads its defaults from the now
    // empty store.
    schritt([&] { einstellungen_.allesLoeschen(); });
    // The pot rows are built anew from the empty store, so that their number is the default one too and no
    // pot beyond it keeps its old colour.
    schritt([&] { farbtoepfe_.FarbspeicherLöschen(); });
    schritt([&] { farbtoepfe_.FarbspeicherLaden(); });
    schritt([&] { fensterposition_.Fensterposition(); });
    schritt([&] { bildtoepfe_.startbildZeigen(); });
    schritt([&] { s_.Pfeil->show(); });
    schritt([&] { layout_.Form_Resize(); });
}

} // namespace tintora
