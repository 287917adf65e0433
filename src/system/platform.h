#pragma once
// Everything the window asks of the system goes through this interface, so that tests can script it:
// the settings store, modal dialogs, sounds, the shell, the pending-input probe, the clock, the program's
// own folder and file, and the screen size. QtPlatform is the real one; tests use a scripted fake.
#include "system/bildschirmaufnahme.h"
#include "system/dateien.h"

#include <QDateTime>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace tintora {

class Platform {
public:
    virtual ~Platform() = default;

    // --- settings store (application "Tintora", section "Optionen") ---
    virtual QString einstellungLesen(const QString& schluessel, const QString& standard) = 0;
    virtual void einstellungSpeichern(const QString& schluessel, const QString& wert) = 0;
    virtual void einstellungenLoeschen() = 0; // every key of the application

    // --- modal dialogs ---
    enum class Knoepfe { Ok, OkAbbrechen, JaNein, JaNeinAbbrechen };
    enum class Symbol { Keins, Frage, Information, Warnung, Kritisch };
    enum class Antwort { Ok, Abbrechen, Ja, Nein };
    // An empty title means the application title "Tintora". `standardKnopf` counts from 0.
    virtual Antwort meldung(const QString& text, Knoepfe knoepfe, Symbol symbol, int standardKnopf,
                            const QString& titel) = 0;
    // The text typed, or the empty text when cancelled.
    virtual QString eingabe(const QString& aufforderung, const QString& titel, const QString& vorgabe) = 0;
    // The chosen path, or nothing when cancelled. `filter` in Qt's form ("Bilder (*.bmp *.jpg);;Alle (*)"),
    // its first entry chosen; `ordner` the start folder, or a file whose folder the dialog opens; `dateiname`
    // the proposed file name.
    virtual std::optional<QString> dateiOeffnen(const QString& titel, const QString& filter,
                                                const QString& ordner, const QString& dateiname) = 0;
    // The path to write to, or nothing when cancelled; the dialog asks before an existing file is replaced.
    // The arguments as for dateiOeffnen; a name typed without an ending gets the chosen filter's first one.
    virtual std::optional<QString> dateiSpeichern(const QString& titel, const QString& filter,
                                                  const QString& ordner, const QString& dateiname) = 0;
    // One entry of a list (its index), or nothing when cancelled. `vorgabe` is the entry chosen at first.
    virtual std::optional<int> auswahl(const QString& aufforderung, const QString& titel,
                                       const QStringList& eintraege, int vorgabe) = 0;

    // --- sounds: play asynchronously; a new sound stops the old one; silent when it cannot play ---
    virtual void tonSpielen(const QString& name) = 0;

    // --- shell ---
    // Programme: the user's applications (desktop entries); Symbole: the user's scalable application icons
    // of the default icon theme.
    enum class Ordner { Desktop, Autostart, Programme, Dokumente, Daten, Symbole };
    virtual QString spezialOrdner(Ordner ordner) = 0;
    virtual bool oeffnen(const QString& urlOderPfad) = 0;
    // Starts a program with an argument list (never through a shell).
    virtual bool programmStarten(const QString& programm, const QStringList& argumente) = 0;
    virtual bool imDateimanagerZeigen(const QString& pfad) = 0;
    // Picks a colour from anywhere on the screen (system/bildschirmfarbe.h); blocks while the user picks.
    // `fenster` is the window the desktop's picker belongs to.
    virtual Bildschirmaufnahme farbeVomBildschirm(QWidget* fenster) = 0;

    // --- files (system/dateien.h); tests may replace them to make a write fail ---
    virtual bool dateiExistiert(const QString& pfad);
    virtual QDateTime letzteAenderung(const QString& pfad);
    virtual bool bytesAnhaengen(const QString& pfad, const QByteArray& bytes);
    virtual bool dateiErsetzen(const QString& pfad, const QByteArray& bytes);
    virtual Dateiinhalt dateiLesen(const QString& pfad, qint64 hoechstens);
    virtual bool dateiLoeschen(const QString& pfad);
    virtual bool ausfuehrbarMachen(const QString& pfad);
    virtual std::optional<qint64> dateiGroesse(const QString& pfad);
    virtual std::optional<QString> imBaumSuchen(const QString& wurzel, const QString& name);

    // --- probes ---
    // True when a mouse button or a key was pressed since the last call (the user wants to interrupt).
    virtual bool eingabeWartet() = 0;
    // Forgets the presses so far: a long run starts, and only what the user does from now on interrupts it.
    virtual void eingabeVergessen() = 0;
    virtual QDateTime jetzt() = 0;
    virtual QString programmOrdner() = 0;
    virtual QString programmDatei() = 0;
    // The primary screen in twips.
    virtual QSizeF bildschirmGroesse() = 0;
};

} // namespace tintora
