// The texts of the "&?" menu and their pieces, on plain values.
#include "system/info_texte.h"

#include "system/hersteller.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tintora {
namespace {

// The text cut after each line end, every piece keeping its own end ("\r\n" or "\n"), so that a wrong line
// or a wrong line end shows as one differing element.
std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        const std::size_t lf = text.find('\n', anfang);
        const std::size_t ende = lf == std::string::npos ? text.size() : lf + 1;
        z.push_back(text.substr(anfang, ende - anfang));
        anfang = ende;
    }
    return z;
}

const std::string Version = std::to_string(hersteller::VersionHaupt) + "." +
                            std::to_string(hersteller::VersionNeben) + "." +
                            std::to_string(hersteller::VersionRevision);

TEST(InfoTexte, VersionIstDieDesBuilds) {
    EXPECT_EQ(Version, "2.0.46");
}

struct HostFall {
    std::string adresse, host;
};

class Hostname : public ::testing::TestWithParam<HostFall> {};

TEST_P(Hostname, NurDerHostInKleinschrift) {
    EXPECT_EQ(hostname(GetParam().adresse), GetParam().host) << GetParam().adresse;
}

INSTANTIATE_TEST_SUITE_P(
    Adressen, Hostname,
    ::testing::Values(HostFall{"https://www.example.org/", "www.example.org"},
                      HostFall{"https://www.example.org", "www.example.org"},
                      HostFall{"http://WWW.Example.ORG/Download/", "www.example.org"},
                      HostFall{"https://www.example.org:8443/a/b", "www.example.org"},
                      HostFall{"https://anna:geheim@www.example.org:21/", "www.example.org"},
                      HostFall{"https://a@b@www.example.org/", "www.example.org"},
                      HostFall{"https://www.example.org?frage=1", "www.example.org"},
                      HostFall{"https://www.example.org#teil", "www.example.org"},
                      HostFall{"www.example.org/download/", "www.example.org"},
                      HostFall{"www.example.org:80", "www.example.org"},
                      HostFall{"//www.example.org/pfad", "www.example.org"},
                      HostFall{"  https://www.example.org/ \n", "www.example.org"},
                      HostFall{"svn+ssh://host.example.net/repo", "host.example.net"},
                      HostFall{"https://[2001:db8::1]:8080/", "[2001:db8::1]"},
                      HostFall{"https://[2001:db8::1", "[2001:db8::1"},
                      HostFall{"https://192.0.2.7/", "192.0.2.7"},
                      HostFall{"https://münchen.example/", "münchen.example"}, HostFall{"", ""},
                      HostFall{"   ", ""}, HostFall{"https://", ""}, HostFall{"://", ""},
                      HostFall{"https:///pfad", ""}, HostFall{"https://:8080/", ""},
                      HostFall{"https://nutzer@/", ""}, HostFall{"/nur/ein/pfad", ""},
                      // Not a scheme: the text before "://" has a blank, so the whole text is the host part.
                      HostFall{"a b://x", "a b"}));

TEST(InfoTexte, FirmennameIstDerHostOderSonstDieAdresse) {
    const std::vector<HostFall> faelle = {
        {"https://www.example.org/", "www.example.org"},
        {"https://Anbieter.Example:8080/x", "anbieter.example"},
        {"https:///nur-pfad", "https:///nur-pfad"},
        {"", ""},
    };
    for (const HostFall& f : faelle)
        EXPECT_EQ(firmenname(f.adresse), f.host) << f.adresse;
}

TEST(InfoTexte, UpdateArchiv) {
    EXPECT_EQ(updateArchiv(), "tintora_entpacken_.zip");
}

TEST(InfoTexte, DatumMitDeutschenPunktenUndFuehrendenNullen) {
    const std::vector<std::pair<Datum, std::string>> faelle = {
        {{1, 2, 2026}, "01.02.2026"},  {{31, 12, 1999}, "31.12.1999"}, {{9, 10, 999}, "09.10.0999"},
        {{29, 2, 2028}, "29.02.2028"}, {{5, 6, 12345}, "05.06.12345"},
    };
    for (const auto& [datum, text] : faelle)
        EXPECT_EQ(datumText(datum), text);
}

TEST(InfoTexte, KilobyteGerundetMitPunktZwischenDenTausendern) {
    const std::vector<std::pair<std::int64_t, std::string>> faelle = {
        {0, "0"},
        {511, "0"},
        {512, "1"}, // half a KB rounds up
        {1023, "1"},
        {1024, "1"},
        {1535, "1"},
        {1536, "2"},
        {1024 * 999 + 511, "999"},
        {1024 * 999 + 512, "1.000"},
        {2500000, "2.441"},
        {1024 * 123456, "123.456"},
        {1024LL * 1000000, "1.000.000"},
        {1073741824, "1.048.576"}, // 1 GiB
        {5LL * 1024 * 1024 * 1024 + 1, "5.242.880"},
        {1099511627776LL, "1.073.741.824"}, // 1 TiB
        {-1, "0"},
        {-1000000, "0"},
    };
    for (const auto& [bytes, text] : faelle)
        EXPECT_EQ(kilobyteText(bytes), text) << bytes << " bytes";
}

TEST(InfoTexte, InfoTextZeileFuerZeile) {
    const Programmdatei datei{"/opt/tintora/tintora", Datum{7, 3, 2025}, 2500000};
    const std::vector<std::string> erwartet = {
        "Produktname: \r\n",
        "Tintora  V. " + Version + "  Freeware (kostenlos)\n",
        "\n",
        "Entwickelt seit 2026 von anbieter.example\n",
        "\n",
        "AD, Anno Domini, im Jahre des Herrn, 2031 n. Chr.\n",
        "\n",
        "Dieses kleine Programm hilft\r\n",
        "bei Farben und Farbwerten.\r\n",
        "Einfügen > ändern, kopieren > Einfügen\r\n",
        " \n",
        "\n",
        "Verzeichnis: \r\n",
        "/opt/tintora/tintora\r\n",
        "\r\n",
        "Letzte Änderung: 07.03.2025\r\n",
        "Dateigröße: 2.441 KB\r\n",
        "\r\n",
    };
    EXPECT_EQ(zeilen(infoText(2031, "anbieter.example", datei)), erwartet);
}

TEST(InfoTexte, InfoTextOhneDateiBehaeltDieLeerenZeilen) {
    struct Fall {
        Programmdatei datei;
        std::vector<std::string> dateizeilen; // from "Verzeichnis: " on
    };
    const std::vector<Fall> faelle = {
        {Programmdatei{}, {"Verzeichnis: \r\n", "\r\n", "\r\n", "\r\n", "\r\n", "\r\n"}},
        // Found, but its date or size could not be read: only that line stays empty.
        {Programmdatei{"/p/t", std::nullopt, 0},
         {"Verzeichnis: \r\n", "/p/t\r\n", "\r\n", "\r\n", "Dateigröße: 0 KB\r\n", "\r\n"}},
        {Programmdatei{"/p/t", Datum{31, 12, 2030}, std::nullopt},
         {"Verzeichnis: \r\n", "/p/t\r\n", "\r\n", "Letzte Änderung: 31.12.2030\r\n", "\r\n", "\r\n"}},
    };
    for (const Fall& f : faelle) {
        const std::vector<std::string> z = zeilen(infoText(2026, "x", f.datei));
        ASSERT_EQ(z.size(), 12 + f.dateizeilen.size());
        EXPECT_EQ(z[5], "AD, Anno Domini, im Jahre des Herrn, 2026 n. Chr.\n");
        EXPECT_EQ(std::vector<std::string>(z.begin() + 12, z.end()), f.dateizeilen) << f.datei.pfad;
    }
}

TEST(InfoTexte, JahrImmerMitVierStellen) {
    const std::vector<std::string> z = zeilen(infoText(987, "x", {}));
    ASSERT_GT(z.size(), 5u);
    EXPECT_EQ(z[5], "AD, Anno Domini, im Jahre des Herrn, 0987 n. Chr.\n");
}

TEST(InfoTexte, HilfeTextZeileFuerZeileMitLeerzeilenNachDenAbsaetzen) {
    const std::vector<std::string> erwartet = {
        "Hilfe\r\n",
        "Farbangleichung\r\n",
        "Collagen, Farbkompositionen\r\n",
        "Web + Bild + Architektur + Farbpalette\r\n",
        "\r\n",
        "Einige Schalter haben zwei Funktionen: \r\n",
        "Linke Maustaste / Rechte Maustaste\r\n",
        "Mischen sie eine Farbe aus Rot/Grün/Blau-Anteilen (RGB).\r\n",
        "Die Hexadezimalzahl besteht aus 6 Zeichen.\r\n",
        "Ein Beispiel im Homepage-Quellcode:\r\n",
        "<body bgcolor=#FFFF80>\r\n",
        "FFFF80 = Gelb \r\n",
        "0=0, 1=1, 2=2 ... 9=9\r\n",
        "10=A, 11=B, 12=C, 13=D, 14=E, 15=F. \r\n",
        "\r\n",
        "Webdesign <> Bildbearbeitung\r\n",
        "1. Hexadezimalzahl im Eingabefeld (> Pfeil)\r\n",
        "    einfügen oder Farbe auswählen\r\n",
        "2. Hexadezimalzahl im Ausgabefeld (< Pfeil)\r\n",
        "    kopieren und in den Quelltext\r\n",
        "    einer Homepage einfügen\r\n",
        "\r\n",
        "- Bild einfügen\r\n",
        "- mit Pipette eine Farbe entnehmen.\r\n",
        "- Farbe im Farbtopf merken\r\n",
    };
    EXPECT_EQ(zeilen(hilfeText()), erwartet);
}

TEST(InfoTexte, UpdateTextZeileFuerZeile) {
    const std::vector<std::string> erwartet = {
        "Vorhandene Programmdatei im Verzeichnis:\r\n",
        "/home/anna/programme/tintora\r\n",
        "\r\n",
        "Im Jahr 2031 angeboten von anbieter.example\r\n",
        "\r\n",
        "Produktname: Tintora\r\n",
        "Versions-Nummer: " + Version + "\r\n",
        "Die neuere Versions-Nummer finden sie auf der Internetseite. Das Programm ist kostenlos "
        "(Freeware).\r\n",
        "\r\n",
        "1. Die komprimierte Datei aus dem Internet in einen Ordner (Download?) speichern, \r\n",
        "2. Die gespeicherte Datei auswählen, _entpacken_ und die darin mitgelieferte Installations-Datei "
        "''Setup.exe'' anklicken und starten. \r\n",
        "\r\n",
        "Hinweis: Offene bzw. laufende Programm-Dateien werden nicht ersetzt.\r\n",
        "Dieses Programm TINTORA wird beendet und übergibt an die Internet-Verbindung "
        "(Standard-Browser).\r\n",
        "Tipp: Wo abgelegt? Den Datei-Namen eingeben in Start > ''Suchen''. Der Installation-Vorgang kann "
        "wiederholt werden.\r\n",
        "Hinweis: Siehe nach der Installation in der unteren Startleiste des Betriebssystems unter ''Start'' "
        "> "
        "Programme > ... und Tintora neu starten.\r\n",
        "\r\n",
        "Beenden und neueres Programm holen?",
    };
    EXPECT_EQ(zeilen(updateText(2031, "anbieter.example", "/home/anna/programme/tintora")), erwartet);
}

TEST(InfoTexte, UpdateTextOhneProgrammdateiHatEineLeerePfadzeile) {
    const std::vector<std::string> z = zeilen(updateText(2026, "x", ""));
    ASSERT_GT(z.size(), 3u);
    EXPECT_EQ(z[0], "Vorhandene Programmdatei im Verzeichnis:\r\n");
    EXPECT_EQ(z[1], "\r\n");
    EXPECT_EQ(z[2], "\r\n");
    EXPECT_EQ(z[3], "Im Jahr 2026 angeboten von x\r\n");
}

} // namespace
} // namespace tintora
