/*
 * Reads and writes settings through the Platform it holds by reference, with every call passed
 * straight on and nothing kept here. The Eintrag overloads pass on the key's name and default, and
 * numbers are parsed from the returned text.
 */
#include "system/einstellungen.h"

#include "colour/zahlen.h"
#include "system/platform.h"

namespace tintora {

QString Einstellungen::text(const schluessel::Eintrag& eintrag) {
    return text(eintrag.name, eintrag.standard);
}

QString Einstellungen::text(std::string_view schluessel, std::string_view standard) {
    return platform_.einstellungLesen(qText(schluessel), qText(standard));
}

double Einstellungen::zahl(const schluessel::Eintrag& eintrag) {
    return zahl(eintrag.name, eintrag.standard);
}

// A missing key parses its default instead, so AnzahlFarben with nothing stored yields 10.
double Einstellungen::zahl(std::string_view schluessel, std::string_view standard) {
    return fuehrendeZahl(text(schluessel, standard).toStdString());
}

void Einstellungen::speichern(std::string_view schluessel, const QString& wert) {
    platform_.einstellungSpeichern(qText(schluessel), wert);
}

void Einstellungen::allesLoeschen() {
    platform_.einstellungenLoeschen();
}

} // namespace tintora
