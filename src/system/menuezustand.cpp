/*
 * Refreshes the first menu each time it is about to show, and again after any of five toggling
 * entries fires, so every tick shows the state the click left behind. Each entry is updated in its
 * own schritt call. The numbers come from the settings store, the counts from the window's pots,
 * and the shortcut ticks from whether a shortcut file exists in the platform's special folders.
 */
#include "system/menuezustand.h"

#include "system/einstellungen.h"
#include "system/platform.h"
#include "system/verknuepfungen.h"
#include "widgets/ereignis.h"
#include "widgets/qt_text.h"
#include "window/form1_steuerelemente.h"

#include <QFileInfo>

namespace tintora {

namespace {
// True only when the platform names the folder (non-empty) and a regular file sits at the shortcut
// path inside it. A folder the platform cannot name counts as no shortcut.
bool verknuepfungDa(Platform& platform, Platform::Ordner ordner) {
    const QString o = platform.spezialOrdner(ordner);
    return !o.isEmpty() && QFileInfo(verknuepfungsdatei(o)).isFile();
}
} // namespace

Menuezustand::Menuezustand(Form1Steuerelemente& s, Einstellungen& einstellungen, Platform& platform)
    : s_(s), einstellungen_(einstellungen), platform_(platform) {
    bei(s_.mnuDatei, &QMenu::aboutToShow, this, [this] { mnuDatei_Click(); });
    // Connected after the entries' own actions: the tick then shows what the click made of the state.
    for (QAction* a : {s_.mnuFensterPositionEinschalten, s_.mnuStartProgramme, s_.mnuSymbolAutostart,
                       s_.mnuSymbolDesktop, s_.mnuSchaltertöne})
        bei(a, &QAction::triggered, this, [this] { mnuDatei_Click(); });
}

void Menuezustand::mnuDatei_Click() {
    auto& s = s_;
    auto& e = einstellungen_;
    schritt([&] {
        s.mnuFensterPositionEinschalten->setChecked(e.zahl(schluessel::FensterPositionEinschalten) != 0);
    });
    schritt([&] {
        s.mnuAnzahlBildtöpfe->setText(QStringLiteral("Anzahl Bildtöpfe ... ") + qDezimal(s.Bild.anzahl()));
    });
    schritt([&] {
        s.mnuAnzahlFarbtöpfe->setText(QStringLiteral("Anzahl Farbtöpfe ... ") + qDezimal(s.Topf.anzahl()));
    });
    schritt([&] { s.mnuStartProgramme->setChecked(verknuepfungDa(platform_, Platform::Ordner::Programme)); });
    schritt([&] { s.mnuSymbolDesktop->setChecked(verknuepfungDa(platform_, Platform::Ordner::Desktop)); });
    schritt(
        [&] { s.mnuSymbolAutostart->setChecked(verknuepfungDa(platform_, Platform::Ordner::Autostart)); });
    // Only the stored value 1 ticks this entry, and 2 or any other number leaves it unticked. The
    // window-position entry above is ticked by any non-zero value.
    schritt([&] { s.mnuSchaltertöne->setChecked(e.zahl(schluessel::Schaltertoene) == 1); });
}

} // namespace tintora
