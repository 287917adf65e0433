// The menu bar of the window: "&Menü", "&Bearbeiten", "&Extras", "&?" and the pop-up menu of the picture
// view, with every entry's caption; the entries' actions belong to the areas that handle them.
#include "window/form1.h"

#include "system/hersteller.h"
#include "system/info_texte.h"
#include "widgets/qt_text.h"

#include <QActionGroup>
#include <QKeySequence>
#include <QMenuBar>

namespace tintora {

namespace {

// Each call appends to the bar, so the call order below sets the order of the menus (Menü,
// Bearbeiten, Extras, ?, MausMenu); the object name lets the menu be found by name.
QMenu* menue(QMenuBar* leiste, const QString& name, const QString& titel) {
    QMenu* m = leiste->addMenu(titel);
    m->setObjectName(name);
    return m;
}

// Works like menue, but the new QMenu is nested inside eltern, which takes ownership of it.
QMenu* untermenue(QMenu* eltern, const QString& name, const QString& titel) {
    QMenu* m = eltern->addMenu(titel);
    m->setObjectName(name);
    return m;
}

// Entries are appended in call order, so moving a call moves the entry within its menu.
QAction* eintrag(QMenu* menu, const QString& name, const QString& titel) {
    QAction* a = menu->addAction(titel);
    a->setObjectName(name);
    return a;
}

// Separators are QActions as well, so they get object names and their own member in the controls,
// just like the entries.
QAction* linie(QMenu* menu, const QString& name) {
    QAction* a = menu->addSeparator();
    a->setObjectName(name);
    return a;
}

// A menu array: element 0 is the design entry, further elements are new entries appended to the same menu
// with its caption, hidden until shown.
Steuerfeld<QAction> menuefeld(QMenu* menu, const QString& name, const QString& titel) {
    // Element 0 is an ordinary visible entry with no object name of its own; the callback at the
    // end names the elements in the form name(n).
    QAction* null = eintrag(menu, QString(), titel);
    Steuerfeld<QAction> feld(
        null,
        [menu](QAction* vorlage) {
            // A copy takes its caption, checkability and enabled state from its template, but not
            // the checked state; it is parented to the menu, appended at the menu's end and stays
            // hidden until shown.
            auto* a = new QAction(vorlage->text(), menu);
            a->setCheckable(vorlage->isCheckable());
            a->setEnabled(vorlage->isEnabled());
            a->setVisible(false);
            menu->addAction(a);
            return a;
        },
        [menu](QAction* a) {
            // The action leaves the menu at once and its name is cleared, so a search by name no
            // longer finds it; it is deleted only when control returns to the event loop.
            menu->removeAction(a);
            a->setObjectName(QString());
            a->deleteLater();
        });
    // For example, element 2 of the second array below is named mnuMerkspeicher(2).
    feld.verbinde([name](QAction* a, int n) { a->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(n)); });
    return feld;
}

} // namespace

void Form1::menuesErzeugen() {
    auto& s = s_;
    // QMainWindow::menuBar creates the bar on first use; every menu below, the pop-up menu
    // included, is added to it.
    QMenuBar* leiste = menuBar();
    leiste->setObjectName(QStringLiteral("Menueleiste"));

    // --- "&Menü" -------------------------------------------------------------------------------------
    s.mnuDatei = menue(leiste, QStringLiteral("mnuDatei"), QStringLiteral("&Menü"));
    // d, b, h and m are short aliases for the menu being filled; each section adds only to its own
    // menu.
    QMenu* const d = s.mnuDatei;
    s.mnuMFarben = eintrag(d, QStringLiteral("mnuMFarben"), QStringLiteral("Öffnen...    M als Farbpalette"));
    s.mnuDateiöffnen =
        eintrag(d, QStringLiteral("mnuDateiöffnen"), QStringLiteral("Öffnen...    M als Textdatei"));
    s.mnuDateiOrdner = eintrag(d, QStringLiteral("mnuDateiOrdner"), QStringLiteral("Datei-Ordner..."));
    s.mnuFarbeMerken = eintrag(d, QStringLiteral("mnuFarbeMerken"), QStringLiteral("Farbe merken   M"));
    s.mnuLinieMFarben = linie(d, QStringLiteral("mnuLinieMFarben"));
    s.mnuFensterPosition =
        eintrag(d, QStringLiteral("mnuFensterPosition"), QStringLiteral("Fensterposition speichern"));
    s.mnuFensterPositiongespeicherte = eintrag(d, QStringLiteral("mnuFensterPositiongespeicherte"),
                                               QStringLiteral("Gehe zu Fensterposition"));
    s.mnuFensterPositionEinschalten = eintrag(d, QStringLiteral("mnuFensterPositionEinschalten"),
                                              QStringLiteral("Fensterposition einschalten"));
    s.mnuLinie1 = linie(d, QStringLiteral("mnuLinie1"));
    s.mnuStartProgramme =
        eintrag(d, QStringLiteral("mnuStartProgramme"), QStringLiteral("Eintrag in Start > Programme..."));
    s.mnuSymbolAutostart = eintrag(d, QStringLiteral("mnuSymbolAutostart"),
                                   QStringLiteral("Symbol in Autostart (startet mit Computer)"));
    s.mnuSymbolDesktop =
        eintrag(d, QStringLiteral("mnuSymbolDesktop"), QStringLiteral("Symbol auf dem Desktop (Bildschirm)"));
    s.mnuLinieBeenden = linie(d, QStringLiteral("mnuLinieBeenden"));
    s.mnuAnzahlBildtöpfe =
        eintrag(d, QStringLiteral("mnuAnzahlBildtöpfe"), QStringLiteral("Anzahl Bildtöpfe..."));
    s.mnuAnzahlFarbtöpfe =
        eintrag(d, QStringLiteral("mnuAnzahlFarbtöpfe"), QStringLiteral("Anzahl Farbtöpfe..."));
    s.mnuLinielöschen = linie(d, QStringLiteral("mnuLinielöschen"));
    s.mnuEinstellungen =
        eintrag(d, QStringLiteral("mnuEinstellungen"), QStringLiteral("Einstellungen löschen..."));
    s.mnuLinieEinstellungen = linie(d, QStringLiteral("mnuLinieEinstellungen"));
    s.mnuSchaltertöne = eintrag(d, QStringLiteral("mnuSchaltertöne"), QStringLiteral("Schaltertöne"));
    s.mnuLinieSchaltertöne = linie(d, QStringLiteral("mnuLinieSchaltertöne"));
    // Beenden is the last entry in Menü; the check-mark loop that follows must come after all the
    // entries it names have been created.
    s.mnuBeenden = eintrag(d, QStringLiteral("mnuBeenden"), QStringLiteral("&Beenden"));
    // These entries carry a check mark that the menu sets each time it opens.
    for (QAction* a : {s.mnuFensterPositionEinschalten, s.mnuStartProgramme, s.mnuSymbolAutostart,
                       s.mnuSymbolDesktop, s.mnuSchaltertöne})
        a->setCheckable(true);

    // --- "&Bearbeiten" -------------------------------------------------------------------------------
    s.mnuBearbeiten = menue(leiste, QStringLiteral("mnuBearbeiten"), QStringLiteral("&Bearbeiten"));
    QMenu* const b = s.mnuBearbeiten;
    s.mnuÖffnenMerkfarbe = untermenue(b, QStringLiteral("mnuÖffnenMerkfarbe"), QStringLiteral("Öffnen..."));
    // This submenu holds nothing but the array, so copies appended at its end stay together after
    // element 0; the same holds for the array at mnuFarbreihemerkenin.
    s.mnuMerkspeicherÖffnen = menuefeld(s.mnuÖffnenMerkfarbe, QStringLiteral("mnuMerkspeicherÖffnen"),
                                        QStringLiteral("Merkspeicher"));
    s.mnuFarbreihemerkenin =
        untermenue(b, QStringLiteral("mnuFarbreihemerkenin"), QStringLiteral("Farbtopfreihe merken in..."));
    s.mnuMerkspeicher =
        menuefeld(s.mnuFarbreihemerkenin, QStringLiteral("mnuMerkspeicher"), QStringLiteral("Merkspeicher"));
    // The memory of the composition the pots show carries a check mark, set each time the menu opens; the
    // entries made at start-up copy it.
    for (Steuerfeld<QAction>* feld : {&s.mnuMerkspeicherÖffnen, &s.mnuMerkspeicher})
        (*feld)(0)->setCheckable(true);
    s.mnuArbeitsfarben =
        eintrag(b, QStringLiteral("mnuArbeitsfarben"), QStringLiteral("Arbeitsplatz Farbkompositionen >  "));
    s.mnuLinieöffnen = linie(b, QStringLiteral("mnuLinieöffnen"));
    s.mnuEinfügen = eintrag(b, QStringLiteral("mnuEinfügen"), QStringLiteral("Bild einfügen"));
    s.mnuLinieFarbtöpfe = linie(b, QStringLiteral("mnuLinieFarbtöpfe"));
    s.mnuInternetfarben = eintrag(b, QStringLiteral("mnuInternetfarben"),
                                  QStringLiteral("Farbtöpfe in sichere Internetfarben umwandeln"));
    s.mnuLinieInternetfarben = linie(b, QStringLiteral("mnuLinieInternetfarben"));
    s.mnuFarbtöpfe = eintrag(b, QStringLiteral("mnuFarbtöpfe"), QStringLiteral("Farbtöpfe leeren"));

    // --- "&Extras": what the program offers beyond the other menus -----------------------------------
    s.mnuExtras = menue(leiste, QStringLiteral("mnuExtras"), QStringLiteral("&Extras"));
    s.mnuBildschirmfarbe = eintrag(s.mnuExtras, QStringLiteral("mnuBildschirmfarbe"),
                                   QStringLiteral("Farbe vom Bildschirm aufnehmen"));
    // Ctrl+Shift+P triggers the screen-colour entry while this window is active, without the menu
    // being opened.
    s.mnuBildschirmfarbe->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    s.mnuBildschirmfarbe->setShortcutContext(Qt::WindowShortcut);
    s.mnuKontrast = eintrag(s.mnuExtras, QStringLiteral("mnuKontrast"), QStringLiteral("Kontrast prüfen..."));
    s.mnuLinieExtras = linie(s.mnuExtras, QStringLiteral("mnuLinieExtras"));
    s.mnuPaletteExport =
        eintrag(s.mnuExtras, QStringLiteral("mnuPaletteExport"), QStringLiteral("Palette exportieren..."));
    s.mnuPaletteImport =
        eintrag(s.mnuExtras, QStringLiteral("mnuPaletteImport"), QStringLiteral("Palette importieren..."));
    s.mnuLinieFarbsehen = linie(s.mnuExtras, QStringLiteral("mnuLinieFarbsehen"));
    s.mnuFarbsehen =
        untermenue(s.mnuExtras, QStringLiteral("mnuFarbsehen"), QStringLiteral("Farbsehen &simulieren"));
    // The five views are created first and then tied together in the group below; their order here
    // is the order shown in the submenu.
    s.mnuFarbsehenNormal =
        eintrag(s.mnuFarbsehen, QStringLiteral("mnuFarbsehenNormal"), QStringLiteral("&Normal"));
    s.mnuFarbsehenProtanopie =
        eintrag(s.mnuFarbsehen, QStringLiteral("mnuFarbsehenProtanopie"), QStringLiteral("&Protanopie"));
    s.mnuFarbsehenDeuteranopie =
        eintrag(s.mnuFarbsehen, QStringLiteral("mnuFarbsehenDeuteranopie"), QStringLiteral("&Deuteranopie"));
    s.mnuFarbsehenTritanopie =
        eintrag(s.mnuFarbsehen, QStringLiteral("mnuFarbsehenTritanopie"), QStringLiteral("&Tritanopie"));
    s.mnuFarbsehenGraustufen =
        eintrag(s.mnuFarbsehen, QStringLiteral("mnuFarbsehenGraustufen"), QStringLiteral("&Graustufen"));
    // An action group is exclusive by default, so checking one view unchecks the one checked
    // before; the group is owned by the submenu.
    auto* sehweisen = new QActionGroup(s.mnuFarbsehen);
    sehweisen->setObjectName(QStringLiteral("mnuFarbsehenGruppe"));
    for (QAction* a : {s.mnuFarbsehenNormal, s.mnuFarbsehenProtanopie, s.mnuFarbsehenDeuteranopie,
                       s.mnuFarbsehenTritanopie, s.mnuFarbsehenGraustufen}) {
        a->setCheckable(true);
        sehweisen->addAction(a);
    }
    // Normal starts checked, so exactly one of the five views is checked from the start.
    s.mnuFarbsehenNormal->setChecked(true);

    // --- "&?" ----------------------------------------------------------------------------------------
    s.mnuHilfe = menue(leiste, QStringLiteral("mnuHilfe"), QStringLiteral("&?"));
    QMenu* const h = s.mnuHilfe;
    s.mnuInfo = eintrag(h, QStringLiteral("mnuInfo"), QStringLiteral("Info"));
    // F1 triggers Info while the window is active, in the same way as the screen-colour shortcut.
    s.mnuInfo->setShortcut(QKeySequence(Qt::Key_F1));
    s.mnuInfo->setShortcutContext(Qt::WindowShortcut);
    s.mnuHilfe2 = eintrag(h, QStringLiteral("mnuHilfe2"), QStringLiteral("Hilfe"));
    s.mnuProgrammOrdner =
        eintrag(h, QStringLiteral("mnuProgrammOrdner"), QStringLiteral("Programm-Ordner..."));
    // The maker's web host, as the build was configured.
    s.mnuHomepage = eintrag(h, QStringLiteral("mnuHomepage"), qText(firmenname(hersteller::Webadresse)));
    s.mnuUpdate = eintrag(h, QStringLiteral("mnuUpdate"),
                          QStringLiteral("Update: ") + qText(updateArchiv()) + QStringLiteral(" ..."));

    // --- pop-up menu of the picture view ---------------------------------------------------------------
    s.mnuMausMenu = menue(leiste, QStringLiteral("mnuMausMenu"), QStringLiteral("MausMenu"));
    QMenu* const m = s.mnuMausMenu;
    s.mnuBildeinfügen = eintrag(m, QStringLiteral("mnuBildeinfügen"), QStringLiteral("Bild einfügen"));
    s.mnuLinieBildgröße = linie(m, QStringLiteral("mnuLinieBildgröße"));
    s.mnuBildanBoxgroße =
        eintrag(m, QStringLiteral("mnuBildanBoxgroße"), QStringLiteral("Bildgröße an Bildbox anpassen"));
    s.mnuBildoriginal =
        eintrag(m, QStringLiteral("mnuBildoriginal"), QStringLiteral("Bild in Originalgröße"));
    s.mnuLinieAbbrechen = linie(m, QStringLiteral("mnuLinieAbbrechen"));
    s.mnuAbbrechen = eintrag(m, QStringLiteral("mnuAbbrechen"), QStringLiteral("[ Abbrechen ]"));
}

} // namespace tintora
