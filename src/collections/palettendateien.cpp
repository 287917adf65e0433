/*
 * Handles the two palette menu commands. Export gathers either the colours of the memo file or the
 * visible pots, asks for a target file, picks the format from its ending and writes the bytes
 * paletteSchreiben makes. Import reads a chosen file up to GroesstePalette bytes and lets
 * paletteLesen parse it. It then turns each colour into a memo line and hands all lines to
 * Merkfarben to append. Both commands open their file dialog at letterOrdner_, or at the Documents
 * folder before any file was used, and report every stop through Platform messages.
 */
#include "collections/palettendateien.h"

#include "collections/merkdatei.h"
#include "collections/merkfarben.h"
#include "collections/merkpalette.h"
#include "collections/palettendatei.h"
#include "colour/farbwerte.h"
#include "system/platform.h"
#include "widgets/bildbox.h"
#include "widgets/ereignis.h"
#include "widgets/qt_text.h"
#include "widgets/sanduhr.h"
#include "widgets/zitierbar.h"
#include "window/form1_mitglieder.h"
#include "window/form1_steuerelemente.h"

#include <QAction>
#include <QFileInfo>

namespace tintora {

namespace {

// Sets the file path apart from a message; two of them give a blank line.
const QString Neu = QStringLiteral("\n");
const QString ExportTitel = QStringLiteral("Palette exportieren");
const QString ImportTitel = QStringLiteral("Palette importieren");

// Palette files larger than this are not read: a million colours take about 20 MB as .gpl.
constexpr qint64 GroesstePalette = qint64(256) << 20;

// Count with the matching noun phrase: 1 gives "1 " plus eins, and any other count, 0 included,
// gives the number and mehr. For example, 3 with "Farben wurden" gives "3 Farben wurden".
QString anzahlText(std::size_t n, const QString& eins, const QString& mehr) {
    return n == 1 ? QStringLiteral("1 ") + eins : QString::number(n) + u' ' + mehr;
}

} // namespace

// Connects each menu action's triggered signal to its handler; the references passed in are only
// stored, so they must outlive this object.
Palettendateien::Palettendateien(Form1Steuerelemente& s, const Form1Mitglieder& m, Platform& platform,
                                 Merkfarben& merkfarben)
    : s_(s), m_(m), platform_(platform), merkfarben_(merkfarben) {
    bei(s_.mnuPaletteExport, &QAction::triggered, this, [this] { mnuPaletteExport_Click(); });
    bei(s_.mnuPaletteImport, &QAction::triggered, this, [this] { mnuPaletteImport_Click(); });
}

QString Palettendateien::exportFilter() {
    return QStringLiteral("GIMP-Palette (*.gpl);;Adobe-Farbfelder (*.ase);;CSS-Variablen (*.css);;"
                          "Liste der Hexadezimalcodes (*.txt)");
}

QString Palettendateien::importFilter() {
    return QStringLiteral("Paletten (*.gpl *.ase);;GIMP-Palette (*.gpl);;Adobe-Farbfelder (*.ase);;"
                          "Alle Dateien (*)");
}

// Shows a warning with one OK button; a non-empty path is put below the text after a blank line,
// and an empty one adds nothing.
void Palettendateien::warnen(const QString& text, const QString& pfad) {
    platform_.meldung(text + (pfad.isEmpty() ? QString() : Neu + Neu + pfad), Platform::Knoepfe::Ok,
                      Platform::Symbol::Warnung, 0, QString());
}

void Palettendateien::mnuPaletteExport_Click() {
    // No answer means the dialog was cancelled, and nothing happens then; choice 0 is the memo
    // colours, 1 the pots.
    const std::optional<int> wahl =
        platform_.auswahl(QStringLiteral("Welche Farben sollen in die Palette?"), ExportTitel,
                          {QStringLiteral("Die Merkfarben"), QStringLiteral("Die Farbtöpfe")}, 0);
    if (!wahl)
        return;
    const bool merkfarben = *wahl == 0;

    std::vector<Palettenfarbe> farben;
    const QString merkpfad = m_.MerkDateiPfad.toString();
    if (merkfarben) {
        // A memo file that was not found does not stop the export here. Only one that was found
        // but read in part stops it, so no palette is made from half the colours.
        const Dateiinhalt gelesen = platform_.dateiLesen(merkpfad, Merkfarben::GroessteDatei);
        if (gelesen.gefunden && !gelesen.ganz) {
            warnen(QStringLiteral("Die Merkdatei konnte nicht ganz gelesen werden; es wurde keine Palette "
                                  "geschrieben."),
                   merkpfad);
            return;
        }
        farben = merkfarbenAlsPalette(merkdateiLesen(gelesen.bytes));
    } else {
        // The pots as the user sees them, counted from 1.
        for (int n = 0; n <= s_.Topf.obergrenze(); ++n)
            if (const Bildbox* topf = s_.Topf(n); topf && !topf->isHidden())
                farben.push_back({anteileVon(topf->hintergrund()), "Topf " + std::to_string(n + 1)});
    }
    // Both sources can be empty, when there are no memo colours yet or every pot is hidden or
    // absent; no empty palette file is written.
    if (farben.empty()) {
        platform_.meldung(merkfarben
                              ? QStringLiteral("Es gibt noch keine Merkfarben, die Palette bliebe leer.")
                              : QStringLiteral("Es gibt keine Farbtöpfe, die Palette bliebe leer."),
                          Platform::Knoepfe::Ok, Platform::Symbol::Information, 0, QString());
        return;
    }

    // letzterOrdner_ holds the path of the last file used, so the dialog opens next to it.
    const QString ordner =
        letzterOrdner_.isEmpty() ? platform_.spezialOrdner(Platform::Ordner::Dokumente) : letzterOrdner_;
    const std::optional<QString> ziel = platform_.dateiSpeichern(
        ExportTitel, exportFilter(), ordner,
        merkfarben ? QStringLiteral("Merkfarben.gpl") : QStringLiteral("Farbtöpfe.gpl"));
    if (!ziel)
        return;
    // The format follows the ending of the name actually chosen, not the filter picked in the
    // dialog, so an ending like ".png" stops here with a warning.
    const std::optional<Palettenformat> format = palettenformatAusEndung(ziel->toStdString());
    if (!format) {
        warnen(QStringLiteral("Die Palette wurde nicht geschrieben: Die Endung der Datei nennt kein "
                              "Palettenformat. Möglich sind .gpl, .ase, .css und .txt."),
               *ziel);
        return;
    }
    const std::string name = merkfarben ? "Tintora Merkfarben" : "Tintora Farbtöpfe";
    const std::string bytes = paletteSchreiben(farben, *format, name);
    {
        // The hourglass object lives only for the write in this block.
        Sanduhr sanduhr;
        if (!platform_.dateiErsetzen(*ziel, QByteArray::fromStdString(bytes))) {
            warnen(
                QStringLiteral("Die Palette wurde nicht geschrieben: Die Datei lässt sich nicht schreiben."),
                *ziel);
            return;
        }
    }
    // Remembered only after a successful write, so a failed export keeps the earlier start folder.
    letzterOrdner_ = *ziel;
}

void Palettendateien::mnuPaletteImport_Click() {
    const QString ordner =
        letzterOrdner_.isEmpty() ? platform_.spezialOrdner(Platform::Ordner::Dokumente) : letzterOrdner_;
    const std::optional<QString> quelle =
        platform_.dateiOeffnen(ImportTitel, importFilter(), ordner, QString());
    if (!quelle)
        return;
    // Remembered at once, before reading, so the next dialog opens at this file even when the
    // import fails.
    letzterOrdner_ = *quelle;
    const QString nichts = QStringLiteral("Es wurde keine Farbe angefügt.");

    Palettenlesung lesung;
    {
        Sanduhr sanduhr;
        // Reading is capped at GroesstePalette, that is 256 MB. A larger file comes back not whole
        // and is refused below, never parsed in part.
        const Dateiinhalt gelesen = platform_.dateiLesen(*quelle, GroesstePalette);
        if (!gelesen.gefunden) {
            warnen(QStringLiteral("Die Datei wurde nicht gefunden. ") + nichts, *quelle);
            return;
        }
        if (!gelesen.ganz) {
            warnen(
                QStringLiteral("Die Datei konnte nicht ganz gelesen werden (sie ist größer als 256 MB, oder "
                               "ein Lesefehler trat auf). ") +
                    nichts,
                *quelle);
            return;
        }
        // paletteLesen tells the format by content, so a .gpl file with another ending still
        // reads.
        lesung = paletteLesen(gelesen.bytes);
    }
    // On any error paletteLesen gives no colours, so the error is checked first; its German
    // sentence is shown together with the note that nothing was added.
    if (!lesung.fehler.empty()) {
        warnen(qText(lesung.fehler) + u' ' + nichts, *quelle);
        return;
    }
    // A palette that parsed whole but holds no colour is only reported, with an information
    // symbol.
    if (lesung.farben.empty()) {
        platform_.meldung(QStringLiteral("Die Palette enthält keine Farben. ") + nichts + Neu + Neu + *quelle,
                          Platform::Knoepfe::Ok, Platform::Symbol::Information, 0, QString());
        return;
    }
    // Each colour becomes one line "r,g,b,name", and all lines are handed to Merkfarben in a
    // single call.
    std::vector<std::string> zeilen;
    zeilen.reserve(lesung.farben.size());
    for (const Palettenfarbe& f : lesung.farben)
        zeilen.push_back(merkzeileFuerImport(f));
    if (!merkfarben_.zeilenAnfuegen(zeilen))
        return; // Merkfarben has said why
    // For example, 12 colours give "12 Farben wurden an die Merkfarben angefügt.".
    platform_.meldung(
        anzahlText(zeilen.size(), QStringLiteral("Farbe wurde"), QStringLiteral("Farben wurden")) +
            QStringLiteral(" an die Merkfarben angefügt."),
        Platform::Knoepfe::Ok, Platform::Symbol::Information, 0, QString());
    merkfarben_.mnuMFarben_Click(); // the palette shows them
}

} // namespace tintora
