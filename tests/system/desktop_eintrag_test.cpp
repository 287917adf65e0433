// The desktop entry on plain text: string escaping, the quoting of Exec arguments, the strict reader of an
// Exec line and the content of the shortcut file.
#include "system/desktop_eintrag.h"
#include "system/hersteller.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace tintora {
namespace {

using Argumente = std::vector<std::string>;

// Key and value of each "Key=Value" line of one group; a key twice is a failure.
std::map<std::string, std::string> schluessel(const std::string& inhalt,
                                              const std::string& gruppe = "[Desktop Entry]") {
    std::map<std::string, std::string> werte;
    std::istringstream zeilen(inhalt);
    std::string zeile;
    bool inGruppe = false;
    while (std::getline(zeilen, zeile)) {
        if (zeile.empty() || zeile[0] == '#')
            continue;
        if (zeile[0] == '[') {
            inGruppe = zeile == gruppe;
            continue;
        }
        const std::size_t gleich = zeile.find('=');
        if (!inGruppe || gleich == std::string::npos)
            continue;
        const bool neu = werte.emplace(zeile.substr(0, gleich), zeile.substr(gleich + 1)).second;
        EXPECT_TRUE(neu) << "key twice: " << zeile;
    }
    return werte;
}

TEST(Zeichenkette, MaskierenUndZuruecklesen) {
    const std::pair<std::string, std::string> faelle[] = {
        {"Tintora", "Tintora"},
        {"a b", "a b"},
        // A reader trims blanks around the value: those at the ends are escaped.
        {" a", "\\sa"},
        {"a ", "a\\s"},
        {" ", "\\s"},
        {"  a  ", "\\s a \\s"},
        {"a\\b", "a\\\\b"},
        {"zwei\nZeilen\tund\rmehr", "zwei\\nZeilen\\tund\\rmehr"},
        {"Grüße", "Grüße"},
        {"", ""},
    };
    for (const auto& [text, datei] : faelle) {
        EXPECT_EQ(zeichenketteMaskieren(text), datei) << text;
        EXPECT_EQ(zeichenketteLesen(datei), text) << datei;
    }
}

TEST(Zeichenkette, LesenIstStreng) {
    for (const std::string& falsch : std::vector<std::string>{
             "a\\x",              // no such escape
             "a\\",               // a backslash at the end
             "a\\;b",             // the list escape belongs to lists
             std::string("a\tb"), // a raw control character: not in a file's line
             std::string("a\x01"),
             std::string("\xff"),     // not UTF-8
             std::string("\xc3"),     // a cut-off character
             std::string("\xc0\xa0"), // an overlong blank
         }) {
        EXPECT_EQ(zeichenketteLesen(falsch), std::nullopt) << ::testing::PrintToString(falsch);
    }
}

// One path as a program file: the Exec value as it stands in the file.
struct ExecFall {
    const char* was;
    std::string pfad;
    std::string datei;
};

const ExecFall ExecFaelle[] = {
    {"plain", "/opt/Tintora/Tintora", "/opt/Tintora/Tintora"},
    {"blank", "/home/ich/Mein Programm/Tintora", "\"/home/ich/Mein Programm/Tintora\""},
    {"double quotes", "/a/\"zitat\"/T", "\"/a/\\\\\"zitat\\\\\"/T\""},
    {"apostrophe", "/a/it's/T", "\"/a/it's/T\""},
    {"percent", "/a/100%/T", "/a/100%%/T"},
    {"percent in quotes", "/a b/50%", "\"/a b/50%%\""},
    // A backslash takes one in the quotes, and the string escaping doubles both: four in the file.
    {"backslash", "/a/b\\c", "\"/a/b\\\\\\\\c\""},
    {"dollar", "/a/$HOME/T", "\"/a/\\\\$HOME/T\""},
    {"backtick", "/a/`id`/T", "\"/a/\\\\`id\\\\`/T\""},
    {"line feed", "/a/zwei\nZeilen/T", "\"/a/zwei\\nZeilen/T\""},
    {"tab", "/a/\t/T", "\"/a/\\t/T\""},
    {"umlaut", "/home/jürgen/Tintora", "/home/jürgen/Tintora"},
    {"shell characters", "/a/~(x)|y&z;*?#<>", "\"/a/~(x)|y&z;*?#<>\""},
    {"empty", "", "\"\""},
    {"all at once", "/a b/5% \"x\" $`\\", "\"/a b/5%% \\\\\"x\\\\\" \\\\$\\\\`\\\\\\\\\""},
};

TEST(Exec, ArgumentWieInDerDatei) {
    for (const ExecFall& f : ExecFaelle) {
        EXPECT_EQ(execZeile({f.pfad}), f.datei) << f.was;
        EXPECT_EQ(execLesen(f.datei), Argumente{f.pfad}) << f.was;
    }
}

TEST(Exec, JedesZeichenKommtZurueck) {
    // Every printable ASCII character and the three escaped control characters, alone, at the ends and in
    // the middle of a path, and beside a second argument.
    std::vector<char> zeichen{'\t', '\n', '\r'};
    for (char c = 0x20; c < 0x7F; ++c)
        zeichen.push_back(c);
    for (const char c : zeichen) {
        const std::string z(1, c);
        for (const Argumente& argumente : {
                 Argumente{z},
                 Argumente{z + "/a"},
                 Argumente{"/a/" + z},
                 Argumente{"/a" + z + z + "b", "--zweites " + z},
             }) {
            const std::optional<std::string> zeile = execZeile(argumente);
            ASSERT_TRUE(zeile) << "character " << int(c);
            EXPECT_EQ(execLesen(*zeile), argumente) << "character " << int(c) << ": " << *zeile;
            EXPECT_EQ(zeile->find_first_of("\t\n\r"), std::string::npos) << "one line in the file";
        }
    }
}

TEST(Exec, NichtDarstellbarGibtKeineZeile) {
    for (const Argumente& falsch : {
             Argumente{},
             Argumente{std::string("/a/\x01")},
             Argumente{std::string("/a/\x7f")},
             Argumente{std::string("/a/\x1b[0m")},
             Argumente{std::string("/a/\xff")},
             Argumente{"/gut", std::string("\xc3")},
         }) {
        EXPECT_EQ(execZeile(falsch), std::nullopt) << ::testing::PrintToString(falsch);
    }
}

TEST(Exec, LesenTrenntUndEntschluesselt) {
    const std::pair<std::string, Argumente> faelle[] = {
        {"Tintora", {"Tintora"}},
        {"/usr/bin/Tintora  --a   b", {"/usr/bin/Tintora", "--a", "b"}},
        {"\\s Tintora\\s", {"Tintora"}},
        {"\"a b\" c%%d \"\"", {"a b", "c%d", ""}},
        {"\"\\\\$HOME\" \"\\\\`\"", {"$HOME", "`"}},
        {"\"a\\\\\\\\b\"", {"a\\b"}},
        {"\"x'y\"", {"x'y"}},
        {"\"a\\nb\"", {"a\nb"}},
    };
    for (const auto& [zeile, argumente] : faelle)
        EXPECT_EQ(execLesen(zeile), argumente) << zeile;
}

TEST(Exec, LesenWeistFehlerAb) {
    for (const std::string& falsch : std::vector<std::string>{
             "",
             "\\s\\s",
             "\"offen",
             "\"a b",
             "\"a\\\\\"",   // the escaped quote leaves the quote open
             "\"a\\\\qb\"", // no such escape in quotes
             "\"a\\qb\"",   // no such string escape
             "a\"b\"",      // a quote inside an unquoted argument
             "\"a\"b",      // a quote that does not end its argument
             "a$b",         // reserved outside quotes
             "a\\\\b",      // a backslash outside quotes
             "a'b",         // an apostrophe outside quotes
             "Tintora %f",  // field codes are not literal arguments
             "\"%u\"",
             "a%",
             "a%%%",
             "abc\\", // a backslash at the end
             std::string("a\tb"),
             std::string("\xff"),
         }) {
        EXPECT_EQ(execLesen(falsch), std::nullopt) << ::testing::PrintToString(falsch);
    }
}

TEST(Verknuepfung, InhaltStartetDasProgrammImProgrammordner) {
    const std::string programm = "/home/ich/Meine Programme/50% \"Tintora\"/Tintora";
    const std::string ordner = "/home/ich/Meine Programme/50% \"Tintora\"";
    const std::optional<std::string> inhalt = verknuepfungsInhalt(programm, ordner);
    ASSERT_TRUE(inhalt);
    EXPECT_EQ(inhalt->rfind("[Desktop Entry]\n", 0), 0U);
    EXPECT_EQ(inhalt->back(), '\n');
    auto werte = schluessel(*inhalt);
    EXPECT_EQ(werte["Type"], "Application");
    EXPECT_EQ(werte["Name"], "Tintora");
    EXPECT_EQ(werte["GenericName"], "Farbwerkzeug");
    EXPECT_EQ(werte["Comment"], "Farben mischen, umrechnen und aus Bildern aufnehmen");
    EXPECT_EQ(werte["Categories"], "Graphics;");
    EXPECT_EQ(werte["Terminal"], "false");
    EXPECT_EQ(werte["Icon"], hersteller::DesktopId);
    EXPECT_EQ(execLesen(werte["Exec"]), Argumente{programm});
    EXPECT_EQ(zeichenketteLesen(werte["Path"]), ordner);
    // The action picks a colour from the screen with the same program file.
    EXPECT_EQ(werte["Actions"], "Pipette;");
    auto aktion = schluessel(*inhalt, "[Desktop Action Pipette]");
    EXPECT_EQ(aktion["Name"], "Farbe vom Bildschirm aufnehmen");
    EXPECT_EQ(execLesen(aktion["Exec"]), (Argumente{programm, "--pick", "--copy"}));
    EXPECT_EQ(aktion.size(), 2U);
}

TEST(Verknuepfung, OrdnerMitSonderzeichen) {
    const std::pair<std::string, std::string> faelle[] = {
        {"/a/zwei\nZeilen", "/a/zwei\\nZeilen"},
        {"/a/b\\c", "/a/b\\\\c"},
        {"/a/ende ", "/a/ende\\s"},
        {"/a/$x `y` %z", "/a/$x `y` %z"},
    };
    for (const auto& [ordner, datei] : faelle) {
        const std::optional<std::string> inhalt = verknuepfungsInhalt(ordner + "/Tintora", ordner);
        ASSERT_TRUE(inhalt) << ordner;
        auto werte = schluessel(*inhalt);
        EXPECT_EQ(werte["Path"], datei);
        EXPECT_EQ(execLesen(werte["Exec"]), Argumente{ordner + "/Tintora"});
        EXPECT_EQ(execLesen(schluessel(*inhalt, "[Desktop Action Pipette]")["Exec"]),
                  (Argumente{ordner + "/Tintora", "--pick", "--copy"}));
    }
}

TEST(Verknuepfung, OhneOrdnerKeinPfadOhneProgrammKeinInhalt) {
    const std::optional<std::string> inhalt = verknuepfungsInhalt("/opt/Tintora", "");
    ASSERT_TRUE(inhalt);
    EXPECT_EQ(schluessel(*inhalt).count("Path"), 0U);
    EXPECT_EQ(verknuepfungsInhalt("", "/opt"), std::nullopt);
    EXPECT_EQ(verknuepfungsInhalt(std::string("/opt/\x01"), "/opt"), std::nullopt);
    EXPECT_EQ(verknuepfungsInhalt("/opt/Tintora", std::string("/opt/\xff")), std::nullopt);
}

// The shortcuts describe the program as the installed entry does.
TEST(Verknuepfung, TexteWieImInstalliertenEintrag) {
    std::ifstream datei(TINTORA_DESKTOPDATEI, std::ios::binary);
    ASSERT_TRUE(datei) << TINTORA_DESKTOPDATEI;
    std::ostringstream text;
    text << datei.rdbuf();
    auto installiert = schluessel(text.str());
    auto verknuepfung = schluessel(*verknuepfungsInhalt("/opt/Tintora", "/opt"));
    for (const char* name :
         {"Type", "Version", "Name", "GenericName", "Comment", "Icon", "Categories", "Terminal", "Actions"})
        EXPECT_EQ(verknuepfung[name], installiert[name]) << name;

    // The same action: its name, and the arguments after the program file.
    auto aktionInstalliert = schluessel(text.str(), "[Desktop Action Pipette]");
    auto aktionVerknuepfung =
        schluessel(*verknuepfungsInhalt("/opt/Tintora", "/opt"), "[Desktop Action Pipette]");
    EXPECT_EQ(aktionVerknuepfung["Name"], aktionInstalliert["Name"]);
    const auto execInstalliert = execLesen(aktionInstalliert["Exec"]);
    const auto execVerknuepfung = execLesen(aktionVerknuepfung["Exec"]);
    ASSERT_TRUE(execInstalliert && execVerknuepfung);
    EXPECT_EQ(Argumente(execInstalliert->begin() + 1, execInstalliert->end()),
              Argumente(execVerknuepfung->begin() + 1, execVerknuepfung->end()));
    EXPECT_EQ(execInstalliert->front(), execLesen(installiert["Exec"])->front()) << "the same program file";
}

} // namespace
} // namespace tintora
