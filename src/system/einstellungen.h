#pragma once
// Reading and writing the settings store with the program's conventions: every value is a text, numbers
// are read with the leading-number parse, a missing key gives the key's default.
#include "system/einstellungen_schluessel.h"
#include "widgets/qt_text.h"

#include <QString>
#include <string_view>

namespace tintora {

class Platform;

class Einstellungen {
public:
    explicit Einstellungen(Platform& platform) : platform_(platform) {}

    QString text(const schluessel::Eintrag& eintrag);
    QString text(std::string_view schluessel, std::string_view standard);
    // The number at the start of the stored text (0 when there is none).
    double zahl(const schluessel::Eintrag& eintrag);
    double zahl(std::string_view schluessel, std::string_view standard);

    void speichern(std::string_view schluessel, const QString& wert);
    void speichern(const schluessel::Eintrag& eintrag, const QString& wert) { speichern(eintrag.name, wert); }
    void allesLoeschen();

private:
    Platform& platform_;
};

} // namespace tintora
