#pragma once
// The settings file of the program: text values in INI sections, kept in memory for the whole run and
// written back after every change.
//
// - A damaged line of the file costs that line only; every other key is read.
// - What the program saves reads back within the run, whether or not the file could be written.
// - The file is only replaced by a whole new version (never truncated half-way), that version holds every
//   key the file had, and a file with damaged lines is first copied aside as "<file>.bak".
// - A file that exists but cannot be read is never written.
// - The first time in a run that a change cannot be written, the notice is told once, in German.
#include "system/ini_text.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace tintora {

class EinstellungsSpeicher {
public:
    using Hinweis = std::function<void(const QString& text)>;

    EinstellungsSpeicher(QString datei, Hinweis hinweis);

    std::optional<QString> lesen(const QString& abschnitt, const QString& schluessel) const;
    void speichern(const QString& abschnitt, const QString& schluessel, const QString& wert);
    void allesLoeschen(); // every key of every section

    const QString& datei() const { return datei_; }
    // False while changes of this run live only in memory because the file could not be written.
    bool geschrieben() const { return !ungeschrieben_; }
    // The lines of the file that could not be read completely when it was last read.
    const std::vector<int>& beschaedigteZeilen() const { return beschaedigteZeilen_; }

    // The notice for a file that cannot be written.
    static QString hinweisText(const QString& datei);

private:
    enum class Gelesen { Fehlt, Gelesen, Unlesbar };
    Gelesen dateiLesen(IniAbschnitte& abschnitte, QByteArray& roh);
    bool schreiben();

    QString datei_;
    Hinweis hinweis_;
    IniAbschnitte werte_;     // what the reads see: the file plus this run's changes
    IniAbschnitte geaendert_; // the changes of this run that are not in the file yet
    bool geleert_ = false;    // all keys were deleted and the file does not know yet
    bool ungeschrieben_ = false;
    bool hinweisGegeben_ = false;
    std::vector<int> beschaedigteZeilen_;
};

} // namespace tintora
