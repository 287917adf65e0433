/*
 * Builds the German texts of the help menu as UTF-8 strings: the maker's host name from a web
 * address, the update archive's name, dates and KB sizes, and the info, help and update texts
 * assembled from them. The character helpers work on ASCII bytes only. Because of that, trimming
 * and case changes do not depend on the locale and leave the bytes of multibyte UTF-8 characters
 * untouched. Line ends in the texts mix "\r\n" and "\n" to keep each text's own layout.
 */
#include "system/info_texte.h"

#include "colour/zahlen.h"
#include "system/hersteller.h"

#include <algorithm>
#include <cstdint>

namespace tintora {

namespace {

// Both line ends are used in the same text; which one follows a line is part of that text's
// layout.
constexpr std::string_view CrLf = "\r\n";
constexpr std::string_view Lf = "\n";

// The same set of blanks as isspace in the C locale, without any locale lookup.
bool leer(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Only A to Z change, so UTF-8 bytes above 0x7F pass through unchanged.
char klein(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string klein(std::string_view text) {
    std::string k(text);
    std::transform(k.begin(), k.end(), k.begin(), [](char c) { return klein(c); });
    return k;
}

std::string gross(std::string_view text) {
    std::string g(text);
    std::transform(g.begin(), g.end(), g.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return g;
}

// A scheme is a letter followed by letters, digits, "+", "-" or ".".
bool istSchema(std::string_view s) {
    // The first character must be a letter; the rest may also be digits, "+", "-" or ".".
    if (s.empty() || !((s[0] >= 'a' && s[0] <= 'z') || (s[0] >= 'A' && s[0] <= 'Z')))
        return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
               c == '-' || c == '.';
    });
}

// The version is made of three numbers joined by dots: major, minor and revision.
std::string version() {
    return std::to_string(hersteller::VersionHaupt) + "." + std::to_string(hersteller::VersionNeben) + "." +
           std::to_string(hersteller::VersionRevision);
}

} // namespace

std::string hostname(std::string_view adresse) {
    while (!adresse.empty() && leer(adresse.front()))
        adresse.remove_prefix(1);
    while (!adresse.empty() && leer(adresse.back()))
        adresse.remove_suffix(1);

    if (const auto ende = adresse.find("://");
        ende != std::string_view::npos && istSchema(adresse.substr(0, ende)))
        adresse.remove_prefix(ende + 3);
    else if (adresse.starts_with("//"))
        adresse.remove_prefix(2);

    // The authority ends where the path, the query or the fragment begins.
    adresse = adresse.substr(0, adresse.find_first_of("/?#\\"));
    // The last "@" is used, so user info that itself contains "@" is dropped whole.
    if (const auto at = adresse.rfind('@'); at != std::string_view::npos)
        adresse.remove_prefix(at + 1);
    // Without a closing bracket the bracketed host keeps all its text, colons included.
    if (adresse.starts_with('[')) {
        const auto zu = adresse.find(']');
        if (zu != std::string_view::npos)
            adresse = adresse.substr(0, zu + 1);
    } else {
        // Without a ":" the whole authority is the host.
        adresse = adresse.substr(0, adresse.find(':'));
    }
    return klein(adresse);
}

std::string firmenname(std::string_view webadresse) {
    std::string host = hostname(webadresse);
    // The fallback is the address exactly as passed in, not trimmed or lowercased.
    return host.empty() ? std::string(webadresse) : host;
}

std::string updateArchiv() {
    return klein(Produktname) + "_entpacken_.zip";
}

std::string datumText(const Datum& d) {
    return mitNullen(d.tag, 2) + "." + mitNullen(d.monat, 2) + "." + mitNullen(d.jahr, 4);
}

std::string kilobyteText(std::int64_t bytes) {
    // Adding 512 before dividing rounds to the nearest KB: 1535 bytes give 1, 1536 bytes give 2.
    const std::uint64_t kb = bytes <= 0 ? 0 : (static_cast<std::uint64_t>(bytes) + 512) / 1024;
    const std::string ziffern = std::to_string(kb);
    std::string text;
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        // A dot goes before each digit that starts a group of three counted from the right:
        // "1234567" gets dots before index 1 and index 4, giving "1.234.567".
        if (i > 0 && (ziffern.size() - i) % 3 == 0)
            text += '.';
        text += ziffern[i];
    }
    return text;
}

// The text is built in a fixed order, and every line break in it is fixed as well.
std::string infoText(int jahr, std::string_view firma, const Programmdatei& datei) {
    std::string t;
    t.append("Produktname: ").append(CrLf);
    t.append(Produktname).append("  V. ").append(version()).append("  Freeware (kostenlos)");
    t.append(Lf).append(Lf);
    t.append("Entwickelt seit ").append(std::to_string(ErstesJahr)).append(" von ").append(firma);
    t.append(Lf).append(Lf);
    t.append("AD, Anno Domini, im Jahre des Herrn, ").append(mitNullen(jahr, 4)).append(" n. Chr.");
    t.append(Lf).append(Lf);
    t.append("Dieses kleine Programm hilft").append(CrLf);
    t.append("bei Farben und Farbwerten.").append(CrLf);
    t.append("Einfügen > ändern, kopieren > Einfügen").append(CrLf);
    t.append(" ").append(Lf).append(Lf);
    t.append("Verzeichnis: ").append(CrLf).append(datei.pfad).append(CrLf).append(CrLf);
    // A missing date or size leaves its line empty, but the line break still follows, so the text
    // keeps the same number of lines.
    if (datei.geaendert)
        t.append("Letzte Änderung: ").append(datumText(*datei.geaendert));
    t.append(CrLf);
    if (datei.bytes)
        t.append("Dateigröße: ").append(kilobyteText(*datei.bytes)).append(" KB");
    t.append(CrLf).append(CrLf);
    return t;
}

// Every entry, including the empty ones, ends with "\r\n".
std::string hilfeText() {
    // An empty string stands for the empty line after a paragraph.
    static constexpr std::string_view Zeilen[] = {
        "Hilfe",
        "Farbangleichung",
        "Collagen, Farbkompositionen",
        "Web + Bild + Architektur + Farbpalette",
        "",
        "Einige Schalter haben zwei Funktionen: ",
        "Linke Maustaste / Rechte Maustaste",
        "Mischen sie eine Farbe aus Rot/Grün/Blau-Anteilen (RGB).",
        "Die Hexadezimalzahl besteht aus 6 Zeichen.",
        "Ein Beispiel im Homepage-Quellcode:",
        "<body bgcolor=#FFFF80>",
        "FFFF80 = Gelb ",
        "0=0, 1=1, 2=2 ... 9=9",
        "10=A, 11=B, 12=C, 13=D, 14=E, 15=F. ",
        "",
        "Webdesign <> Bildbearbeitung",
        "1. Hexadezimalzahl im Eingabefeld (> Pfeil)",
        "    einfügen oder Farbe auswählen",
        "2. Hexadezimalzahl im Ausgabefeld (< Pfeil)",
        "    kopieren und in den Quelltext",
        "    einer Homepage einfügen",
        "",
        "- Bild einfügen",
        "- mit Pipette eine Farbe entnehmen.",
        "- Farbe im Farbtopf merken",
    };
    std::string t;
    for (std::string_view zeile : Zeilen)
        t.append(zeile).append(CrLf);
    return t;
}

// The path and the year are placed as given; only the version is computed here.
std::string updateText(int jahr, std::string_view firma, std::string_view pfad) {
    std::string t;
    t.append("Vorhandene Programmdatei im Verzeichnis:").append(CrLf).append(pfad).append(CrLf).append(CrLf);
    t.append("Im Jahr ").append(mitNullen(jahr, 4)).append(" angeboten von ").append(firma);
    t.append(CrLf).append(CrLf);
    t.append("Produktname: ").append(Produktname).append(CrLf);
    t.append("Versions-Nummer: ").append(version()).append(CrLf);
    t.append("Die neuere Versions-Nummer finden sie auf der Internetseite. Das Programm ist kostenlos "
             "(Freeware).")
        .append(CrLf)
        .append(CrLf);
    t.append("1. Die komprimierte Datei aus dem Internet in einen Ordner (Download?) speichern, ")
        .append(CrLf);
    t.append(
         "2. Die gespeicherte Datei auswählen, _entpacken_ und die darin mitgelieferte Installations-Datei "
         "''Setup.exe'' anklicken und starten. ")
        .append(CrLf)
        .append(CrLf);
    t.append("Hinweis: Offene bzw. laufende Programm-Dateien werden nicht ersetzt.").append(CrLf);
    // The product name appears in capitals in this sentence only; elsewhere it keeps its own
    // spelling.
    t.append("Dieses Programm ")
        .append(gross(Produktname))
        .append(" wird beendet und übergibt an die Internet-Verbindung (Standard-Browser).")
        .append(CrLf);
    t.append(
         "Tipp: Wo abgelegt? Den Datei-Namen eingeben in Start > ''Suchen''. Der Installation-Vorgang kann "
         "wiederholt werden.")
        .append(CrLf);
    t.append("Hinweis: Siehe nach der Installation in der unteren Startleiste des Betriebssystems unter "
             "''Start'' > Programme > ... und ")
        .append(Produktname)
        .append(" neu starten.")
        .append(CrLf)
        .append(CrLf);
    t.append("Beenden und neueres Programm holen?");
    return t;
}

} // namespace tintora
