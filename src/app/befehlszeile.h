#pragma once
// The program's command line: pick a colour from the screen or convert one, and print it in a format.
//
//   Tintora                                   the window
//   Tintora --pick [--format F] [--copy] [--average N]
//                                             picks a colour (or the average of N x N pixels around it) and
//                                             prints it (and keeps it on the clipboard)
//   Tintora --convert FARBE [--format F]      reads a colour strictly and prints it
//   Tintora --export-palette DATEI            writes the memo colours as a palette (.gpl, .ase, .css, .txt)
//   Tintora --help | --version
#include "collections/palettendatei.h"
#include "colour/farbe_lesen.h"
#include "system/bildschirmaufnahme.h"
#include "widgets/zitierbar.h"

#include <QString>
#include <QStringList>
#include <functional>

class QTextStream;

namespace tintora {

// The largest square --average takes, in pixels a side.
inline constexpr int GroessteMittelseite = 10000;

// Exit codes of a command-line run.
namespace ausgang {
inline constexpr int Erledigt = 0;
inline constexpr int Abgebrochen = 1;    // the picking was cancelled
inline constexpr int FalscherAufruf = 2; // unknown option, missing or extra value, unreadable colour, ...
inline constexpr int KeineAufnahme = 3;  // no way of picking a colour from the screen works here
inline constexpr int Dateifehler = 4;    // the memo file could not be read whole, or the palette not written
inline constexpr int Fenster = -1;       // not a command-line run: the window starts
} // namespace ausgang

// What a command line asks for.
struct Auftrag {
    enum class Art {
        Fenster,     // no option at all: the window (other arguments, such as a file, are ignored)
        Hilfe,       // --help, -h
        Version,     // --version, -v
        Aufnehmen,   // --pick
        Umrechnen,   // --convert
        Exportieren, // --export-palette
        Fehler,      // bad usage: `fehler` says what is wrong
    };
    Art art = Art::Fenster;
    Format format = Format::hex;
    bool kopieren = false;                               // --copy
    int seite = 1;                                       // --average: the side of the square, 1 to 10000
    Anteile farbe;                                       // the colour of --convert
    QString datei;                                       // the palette file of --export-palette
    Palettenformat palettenformat = Palettenformat::gpl; // named by its ending
    QString fehler; // one German sentence; user text in it is shortened (`zitierbar`)
};

// Reads a command line as main receives it (the program file first). Needs no application object, so main
// can learn which one to create; the parser's own messages are German once Qt's German texts are loaded.
Auftrag befehlszeileLesen(const QStringList& argumente);

// Runs a command line that is not the window: prints the result to `aus`, errors (each starting with
// "Tintora: ", with a hint to the help) to `fehler`, and returns the exit code (ausgang::Fenster, doing
// nothing, for a command line that starts the window). --pick calls `aufnehmen` once with the side of the
// square to average (1 without --average); with --copy the printed text is flushed first and then handed to
// `kopieren`. --export-palette reads the memo file at
// `merkdatei()`.
int befehlszeileAusfuehren(const QStringList& argumente, QTextStream& aus, QTextStream& fehler,
                           const std::function<Bildschirmaufnahme(int seite)>& aufnehmen,
                           const std::function<void(const QString&)>& kopieren,
                           const std::function<QString()>& merkdatei);

// The German help of the command line (as --help prints it).
QString befehlszeilenHilfe();

// Puts the text on the clipboard and returns once another program owns the clipboard (an X11 clipboard
// ends with its owner); at once where the platform keeps the text by itself. Needs a QGuiApplication.
void inZwischenablageHalten(const QString& text);

} // namespace tintora
