// The command line: every option and bad input, run in process with a fake picker, and a few runs of the
// program file itself with no display at all.
#include "app/befehlszeile.h"
#include "system/qt_texte.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace tintora {
namespace {

using Ergebnis = Bildschirmaufnahme::Ergebnis;

// What one run printed and did.
struct Lauf {
    // Starts at -100, a value none of the checks below expects, so a run whose result never
    // reached this field cannot pass by accident.
    int ausgang = -100;
    QString aus;
    QString fehler;
    // Counts calls of the fake picker, so usage errors, help, version and conversions can be shown
    // never to pick; the pick tests expect exactly one.
    int aufnahmen = 0;
    // One entry per pick, so a single `--pick` gives a list of one side: 1 without `--average`,
    // otherwise the number given.
    QList<int> seiten; // the square's side of each pick
    QStringList kopiert;
    // Snapshot of the stdout buffer taken inside the clipboard callback. Since it reads the buffer
    // and not the stream, text shows up here only if the program flushed stdout before handing the
    // text to the clipboard.
    QString ausBeimKopieren; // what had reached stdout when the clipboard got the text
};

// Runs `befehlszeileAusfuehren` in process: stdout and stderr go to memory buffers, the picker is
// a lambda returning `aufnahme` (orange 255, 128, 0 by default), the clipboard is a recorder, and
// the memo file path comes from `merkdatei`. Nothing touches the screen, the real clipboard or a
// real display.
Lauf ausfuehren(const QStringList& argumente,
                const Bildschirmaufnahme& aufnahme = Bildschirmaufnahme::farbe(255, 128, 0),
                const QString& merkdatei = QStringLiteral("/gibt/es/nicht/Farben.txt")) {
    Lauf lauf;
    // The buffers outlive the streams below, so their contents can still be read after the streams
    // are gone.
    QBuffer ausPuffer;
    QBuffer fehlerPuffer;
    ausPuffer.open(QIODevice::WriteOnly);
    fehlerPuffer.open(QIODevice::WriteOnly);
    {
        // The streams live in an inner block. A QTextStream flushes when it is destroyed, so any
        // text still held in them reaches the buffers before they are read below.
        QTextStream aus(&ausPuffer);
        QTextStream fehler(&fehlerPuffer);
        // The argument list is prefixed with a program path. The help test checks that this path's
        // "irgendwo" never shows in the help, so the program's printed name does not come from
        // argv[0].
        lauf.ausgang = befehlszeileAusfuehren(
            QStringList{QStringLiteral("/irgendwo/Tintora")} + argumente, aus, fehler,
            [&](int seite) {
                ++lauf.aufnahmen;
                lauf.seiten << seite;
                return aufnahme;
            },
            [&](const QString& text) {
                lauf.kopiert << text;
                // Reads the buffer directly instead of asking the stream. This is what makes the
                // check at the end of the pick test meaningful: unflushed text would be missing
                // here.
                lauf.ausBeimKopieren = QString::fromUtf8(ausPuffer.data());
            },
            [&] { return merkdatei; });
    }
    // Read only after the streams' block has ended, so everything they held is included.
    lauf.aus = QString::fromUtf8(ausPuffer.data());
    lauf.fehler = QString::fromUtf8(fehlerPuffer.data());
    return lauf;
}

// True for any control or format character other than a line feed. The line feed is allowed
// because every message ends with one. ESC (0x1b) counts as Other_Control, and the direction mark
// U+202E counts as Other_Format.
bool hatSteuerzeichen(const QString& text) {
    for (const QChar c : text)
        if (c != u'\n' && (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format))
            return true;
    return false;
}

// Every complaint about the usage: on stderr only, starting with "Tintora: ", with the hint to the help,
// short whatever the input, without control characters; nothing picked.
void istFalscherAufruf(const Lauf& lauf, const QString& meldung, const char* was) {
    // A usage error must return the usage exit code and must leave stdout, the picker and the
    // clipboard untouched. Each of these is checked separately, so one failing check names its
    // part.
    EXPECT_EQ(lauf.ausgang, ausgang::FalscherAufruf) << was;
    EXPECT_EQ(lauf.aus, QString()) << was;
    EXPECT_EQ(lauf.aufnahmen, 0) << was;
    EXPECT_TRUE(lauf.kopiert.isEmpty()) << was;
    EXPECT_TRUE(lauf.fehler.startsWith(QStringLiteral("Tintora: ")))
        << was << ": " << lauf.fehler.toStdString();
    // `meldung` only has to be contained, so a case can give the whole message or just a fragment.
    EXPECT_TRUE(lauf.fehler.contains(meldung)) << was << ": " << lauf.fehler.toStdString();
    EXPECT_TRUE(lauf.fehler.contains(QStringLiteral("Tintora --help"))) << was;
    // 400 is a ceiling that holds even for the 1 MiB argument in `riesig`, which shows that
    // outside text is cut short before it is quoted.
    EXPECT_LT(lauf.fehler.size(), 400) << was;
    // Controls in the user's input must have been replaced before printing. The cases with ESC,
    // NUL, BEL and U+202E rely on this.
    EXPECT_FALSE(hatSteuerzeichen(lauf.fehler)) << was << ": " << lauf.fehler.toStdString();
}

// The runs as the program makes them: with Qt's German texts.
class Befehlszeile : public ::testing::Test {
protected:
    // Each run uses Qt's German texts, as the program does. If they cannot be loaded the test
    // stops at once, and the message names the package that provides them.
    void SetUp() override {
        texte_ = deutscheQtTexteLaden();
        ASSERT_TRUE(texte_) << "Qt's German translation (qt6-translations-l10n)";
    }
    // Owns the translator for the whole test; it is released at teardown.
    std::unique_ptr<QTranslator> texte_;
};

// Each conversion must return `Erledigt`, print exactly the expected line and leave stderr empty.
// Decimal is R + G·256 + B·65536, so RGB(255, 128, 0) gives 255 + 32768 = 33023 and rgb(1, 2, 3)
// gives 1 + 512 + 196608 = 197121. "000255" has only digits, so it is read as the decimal 255 (red
// 255) and not as hex.
TEST_F(Befehlszeile, UmrechnenInJedesFormat) {
    const struct {
        QStringList argumente;
        QString aus;
    } faelle[] = {
        {{"--convert", "#FF8000"}, "FF8000\n"},
        {{"--convert", "#ff8000", "--format", "hex"}, "FF8000\n"},
        {{"--convert", "#f80", "--format", "rgb"}, "RGB(255, 136, 0)\n"},
        {{"--format", "dezimal", "--convert", "RGB(255, 128, 0)"}, "33023\n"},
        {{"--convert=rgb( 1 , 2 , 3 )", "--format=dezimal"}, "197121\n"},
        {{"--convert", "65280"}, "00FF00\n"},
        {{"--convert", "00FF00", "--format", "dezimal"}, "65280\n"},
        {{"--convert", "000255", "--format", "rgb"}, "RGB(255, 0, 0)\n"},
        {{"--convert", " #abc\t"}, "AABBCC\n"},
        {{"--convert", "16777215", "--format", "rgb"}, "RGB(255, 255, 255)\n"},
        // The CSS notations, read and written.
        {{"--convert", "#336699", "--format", "hsl"}, "hsl(210 50% 40%)\n"},
        {{"--convert", "#336699", "--format", "oklch"}, "oklch(0.4993 0.0987 250.43)\n"},
        {{"--convert", "#FF0000", "--format", "lab"}, "lab(54.29 80.8 69.89)\n"},
        {{"--convert", "RGB(256, 0, 0)"}, "FF0000\n"}, // CSS clips, where the program's own form stops at 255
        {{"--convert", "rebeccapurple", "--format", "css"}, "#663399\n"},
        {{"--convert", "#663399", "--format", "name"}, "rebeccapurple\n"},
        {{"--convert", "#ffffff", "--format", "oklch"}, "oklch(1 0 none)\n"},
        {{"--convert", "hsl(210 50% 40%)", "--format", "css-rgb"}, "rgb(51 102 153)\n"},
        {{"--convert", "oklch(0.628 0.2577 29.23)", "--format", "css"}, "#ff0000\n"},
        {{"--convert", "RebeccaPurple", "--format", "name"}, "rebeccapurple\n"},
    };
    // The arguments joined with spaces label every failure, because the cases carry no name.
    for (const auto& f : faelle) {
        const Lauf lauf = ausfuehren(f.argumente);
        EXPECT_EQ(lauf.ausgang, ausgang::Erledigt) << f.argumente.join(' ').toStdString();
        EXPECT_EQ(lauf.aus, f.aus) << f.argumente.join(' ').toStdString();
        EXPECT_EQ(lauf.fehler, QString()) << f.argumente.join(' ').toStdString();
        // A conversion must never reach the picker.
        EXPECT_EQ(lauf.aufnahmen, 0);
    }
}

// Covers the picker's three outcomes with their exit codes: a colour (0), cancelled (1) and
// impossible (3). The impossible cases show how a reason is cleaned up: a full stop is appended
// where one is missing, a text is used when the reason is empty, and controls become '?'. So
// "a\x1b[31mb\nc" prints as "a?[31mb?c.".
TEST_F(Befehlszeile, AufnehmenMitDenDreiAusgaengenDerPipette) {
    const struct {
        const char* was;
        QStringList argumente;
        Bildschirmaufnahme aufnahme;
        int ausgang;
        QString aus;
        // An empty `kopiert` means the clipboard must receive nothing, even in the cancelled and
        // impossible cases that pass `--copy`.
        QString kopiert; // empty: nothing goes to the clipboard
        QString meldung; // part of stderr; empty: stderr stays empty
        bool hilfeHinweis;
    } faelle[] = {
        {"picked", {"--pick"}, Bildschirmaufnahme::farbe(255, 128, 0), 0, "FF8000\n", "", "", false},
        {"picked, rgb",
         {"--pick", "--format", "rgb"},
         Bildschirmaufnahme::farbe(1, 2, 3),
         0,
         "RGB(1, 2, 3)\n",
         "",
         "",
         false},
        {"picked and copied",
         {"--pick", "--copy"},
         Bildschirmaufnahme::farbe(10, 0, 255),
         0,
         "0A00FF\n",
         "0A00FF",
         "",
         false},
        {"copied, decimal",
         {"--copy", "--format=dezimal", "--pick"},
         Bildschirmaufnahme::farbe(0, 255, 0),
         0,
         "65280\n",
         "65280",
         "",
         false},
        {"cancelled",
         {"--pick", "--copy"},
         Bildschirmaufnahme::abgebrochen(),
         1,
         "",
         "",
         "Tintora: Abgebrochen, keine Farbe aufgenommen.",
         false},
        {"impossible",
         {"--pick", "--copy"},
         Bildschirmaufnahme::unmoeglich(QStringLiteral("Weder das Portal noch X11 sind erreichbar.")),
         3,
         "",
         "",
         "Tintora: Weder das Portal noch X11 sind erreichbar.\n",
         true},
        {"impossible, reason without a full stop",
         {"--pick"},
         Bildschirmaufnahme::unmoeglich(QStringLiteral("kein Bildschirm")),
         3,
         "",
         "",
         "Tintora: kein Bildschirm.\n",
         true},
        {"impossible, no reason",
         {"--pick"},
         Bildschirmaufnahme::unmoeglich(QString()),
         3,
         "",
         "",
         "Tintora: Hier lässt sich keine Farbe vom Bildschirm aufnehmen.\n",
         true},
        {"impossible, control characters in the reason",
         {"--pick"},
         Bildschirmaufnahme::unmoeglich(QStringLiteral("a\x1b[31mb\nc")),
         3,
         "",
         "",
         "Tintora: a?[31mb?c.\n",
         true},
    };
    // Each case runs with its own picker result and the default memo path.
    for (const auto& f : faelle) {
        const Lauf lauf = ausfuehren(f.argumente, f.aufnahme);
        EXPECT_EQ(lauf.ausgang, f.ausgang) << f.was;
        // Every case calls the picker exactly once, including those that end in cancel or failure.
        EXPECT_EQ(lauf.aufnahmen, 1) << f.was;
        EXPECT_EQ(lauf.aus, f.aus) << f.was;
        if (f.kopiert.isEmpty()) {
            EXPECT_TRUE(lauf.kopiert.isEmpty()) << f.was;
        } else {
            // The clipboard gets the text without the trailing newline that stdout has.
            EXPECT_EQ(lauf.kopiert, QStringList{f.kopiert}) << f.was;
            // The colour has to be on stdout before the clipboard step is reached, because stdout
            // was captured at that moment.
            EXPECT_EQ(lauf.ausBeimKopieren, f.aus) << f.was << ": printed before the clipboard wait";
        }
        if (f.meldung.isEmpty()) {
            EXPECT_EQ(lauf.fehler, QString()) << f.was;
        } else {
            EXPECT_TRUE(lauf.fehler.startsWith(QStringLiteral("Tintora: "))) << f.was;
            EXPECT_TRUE(lauf.fehler.contains(f.meldung)) << f.was << ": " << lauf.fehler.toStdString();
            // Only an impossible pick points to the help; a cancel does not.
            EXPECT_EQ(lauf.fehler.contains(QStringLiteral("Tintora --help")), f.hilfeHinweis) << f.was;
            EXPECT_FALSE(hatSteuerzeichen(lauf.fehler)) << f.was;
        }
    }
}

// Each case must be reported through `istFalscherAufruf`. Unknown and malformed options, missing
// or unexpected values, conflicting or repeated options, unreadable colours and stray arguments
// all give exit 2.
TEST_F(Befehlszeile, FalscherAufruf) {
    // 1 << 20 = 1048576 characters. The huge cases expect only the first 40 'x' followed by "…" in
    // the quote.
    const QString riesig(1 << 20, u'x');
    const struct {
        const char* was;
        QStringList argumente;
        QString meldung;
    } faelle[] = {
        {"unknown option", {"--bunt"}, "Tintora: Unbekannte Option 'bunt'.\n"},
        {"unknown short option", {"-x"}, "Unbekannte Option 'x'."},
        {"unknown beside a good one", {"--convert", "#fff", "--bunt"}, "Unbekannte Option 'bunt'."},
        {"single dash long option", {"-pick"}, "Unbekannte Option"},
        // Qt's --help-all would list Qt's own options, which this program does not take.
        {"help with Qt's options", {"--help-all"}, "Unbekannte Option 'help-all'."},
        {"missing colour", {"--convert"}, "Tintora: Nach '--convert' fehlt der Wert.\n"},
        {"missing format", {"--pick", "--format"}, "Nach '--format' fehlt der Wert."},
        {"value on a switch", {"--pick=ja"}, "Wert unerwartet nach '--pick'."},
        {"value on copy", {"--pick", "--copy=1"}, "Wert unerwartet nach '--copy'."},
        {"pick and convert", {"--pick", "--convert", "#fff"}, "--pick und --convert"},
        {"copy alone", {"--copy"}, "--copy gibt es nur zusammen mit --pick."},
        {"copy with convert", {"--convert", "#fff", "--copy"}, "--copy gibt es nur zusammen mit --pick."},
        {"format alone", {"--format", "hex"}, "--format gibt es nur zusammen mit --pick oder --convert."},
        {"unknown format",
         {"--pick", "--format", "HEX"},
         "Unbekanntes Format 'HEX'. Möglich sind: hex, dezimal, rgb, css, css-rgb, hsl, hsv, lab, lch, "
         "oklab, "
         "oklch, name."},
        {"empty format", {"--convert", "#fff", "--format", ""}, "Unbekanntes Format ''."},
        {"format twice",
         {"--convert", "#fff", "--format", "hex", "--format", "rgb"},
         "--format ist mehrfach"},
        {"colour twice", {"--convert", "#fff", "--convert", "#000"}, "--convert ist mehrfach"},
        {"unreadable colour", {"--convert", "#12"}, "Keine lesbare Farbe: '#12'."},
        {"colour out of range", {"--convert", "RGB(1, 2, 300%)"}, "Keine lesbare Farbe: 'RGB(1, 2, 300%)'."},
        {"CSS function", {"--convert", "calc(1)"}, "Keine lesbare Farbe: 'calc(1)'. "},
        {"colour number out of range", {"--convert", "16777216"}, "Keine lesbare Farbe: '16777216'."},
        {"empty colour", {"--convert", ""}, "Keine lesbare Farbe: ''."},
        {"colour that is an option", {"--convert", "--pick"}, "Keine lesbare Farbe: '--pick'."},
        {"argument beside convert", {"--convert", "#fff", "rot"}, "Unerwartetes Argument 'rot'."},
        {"argument before pick", {"bild.bmp", "--pick"}, "Unerwartetes Argument 'bild.bmp'."},
        {"argument after --", {"--pick", "--", "--copy"}, "Unerwartetes Argument '--copy'."},
        // Outside text is quoted short and without control characters.
        {"huge option", {"--" + riesig}, "Unbekannte Option '" + QString(40, u'x') + "…'."},
        {"huge colour", {"--convert", riesig}, "Keine lesbare Farbe: '" + QString(40, u'x') + "…'."},
        {"huge format", {"--pick", "--format", riesig}, "Unbekanntes Format '" + QString(40, u'x') + "…'."},
        {"huge argument", {"--pick", riesig}, "Unerwartetes Argument '" + QString(40, u'x') + "…'."},
        {"escape sequence", {"--convert", "\x1b[2J\x1b[31mrot"}, "Keine lesbare Farbe: '?[2J?[31mrot'."},
        {"line break and tab", {"--convert", "#fff\n\trot"}, "Keine lesbare Farbe: '#fff??rot'."},
        {"NUL", {"--convert", QString(QChar(0)) + "#fff"}, "Keine lesbare Farbe: '?#fff'."},
        {"NUL in the format",
         {"--pick", "--format", QStringLiteral("hex") + QChar(0)},
         "Unbekanntes Format 'hex?'."},
        {"direction mark", {QString::fromUtf8("--bunt\u202egnaf")}, "Unbekannte Option 'bunt?gnaf'."},
        {"control character option", {QStringLiteral("--\x07")}, "Unbekannte Option '?'."},
        {"non-ASCII colour",
         {"--convert", QString::fromUtf8("＃ｆｆｆ")},
         "Keine lesbare Farbe: '＃ｆｆｆ'."},
    };
    // No case sets a picker result, so the default one is used. It must never be called, which
    // `istFalscherAufruf` checks.
    for (const auto& f : faelle)
        istFalscherAufruf(ausfuehren(f.argumente), f.meldung, f.was);
}

// --average N: the side of the square whose average is picked, a whole number of 1 to 10000 in digits only.
TEST_F(Befehlszeile, MittelwertUeberEinQuadrat) {
    // Without `--average` the side is 1, and leading zeros are accepted, so "0008" gives 8. Both 1
    // and 10000 lie inside the range.
    const struct {
        QStringList argumente;
        int seite;
    } gut[] = {
        {{"--pick"}, 1},
        {{"--pick", "--average", "1"}, 1},
        {{"--pick", "--average", "5"}, 5},
        {{"--average=10000", "--pick", "--format", "rgb"}, 10000},
        {{"--pick", "--average", "0008"}, 8},
    };
    // Each valid run must pick exactly once with the given side.
    for (const auto& f : gut) {
        const Lauf lauf = ausfuehren(f.argumente);
        const std::string was = f.argumente.join(' ').toStdString();
        EXPECT_EQ(lauf.ausgang, ausgang::Erledigt) << was;
        EXPECT_EQ(lauf.seiten, QList<int>{f.seite}) << was;
        EXPECT_EQ(lauf.fehler, QString()) << was;
    }
    // `%1` is filled with the rejected text exactly as given, so the message quotes what the user
    // typed.
    const QString zahl = QStringLiteral("--average braucht eine ganze Zahl von 1 bis 10000, nicht '%1'.");
    // The value must be plain ASCII digits and nothing else. A sign, spaces, an exponent, a
    // fraction, Arabic-Indic digits and the empty string are all refused. "99999999999999999999"
    // exceeds any int and must still be reported with the original text. The last three cases
    // check where `--average` is allowed: it needs `--pick`, and `--export-palette` refuses it.
    const struct {
        const char* was;
        QStringList argumente;
        QString meldung;
    } falsch[] = {
        {"zero", {"--pick", "--average", "0"}, zahl.arg("0")},
        {"negative", {"--pick", "--average", "-3"}, zahl.arg("-3")},
        {"negative with =", {"--pick", "--average=-1"}, zahl.arg("-1")},
        {"above the largest", {"--pick", "--average", "10001"}, zahl.arg("10001")},
        {"far above", {"--pick", "--average", "99999999999999999999"}, zahl.arg("99999999999999999999")},
        {"not a number", {"--pick", "--average", "fünf"}, zahl.arg(QString::fromUtf8("fünf"))},
        {"exponent", {"--pick", "--average", "1e3"}, zahl.arg("1e3")},
        {"fraction", {"--pick", "--average", "2.5"}, zahl.arg("2.5")},
        {"sign", {"--pick", "--average", "+5"}, zahl.arg("+5")},
        {"space before", {"--pick", "--average", " 5"}, zahl.arg(" 5")},
        {"space after", {"--pick", "--average", "5 "}, zahl.arg("5 ")},
        {"empty", {"--pick", "--average", ""}, zahl.arg("")},
        {"Arabic-Indic digits",
         {"--pick", "--average", QString::fromUtf8("٥")},
         zahl.arg(QString::fromUtf8("٥"))},
        {"missing", {"--pick", "--average"}, "Nach '--average' fehlt der Wert."},
        {"twice", {"--pick", "--average", "3", "--average", "3"}, "--average ist mehrfach angegeben."},
        {"alone", {"--average", "3"}, "--average gibt es nur zusammen mit --pick."},
        {"with convert",
         {"--convert", "#fff", "--average", "3"},
         "--average gibt es nur zusammen mit --pick."},
        {"with export",
         {"--export-palette", "a.gpl", "--average", "3"},
         "--export-palette geht nicht zusammen mit --average."},
    };
    // Every wrong `--average` is a usage error with no pick.
    for (const auto& f : falsch)
        istFalscherAufruf(ausfuehren(f.argumente), f.meldung, f.was);
}

// --export-palette writes the memo colours in the format the file name's ending names and reads back as the
// same colours with each line's note as the name; a wrong ending or a file that cannot be written is said.
TEST_F(Befehlszeile, PaletteExportieren) {
    // The temporary folder and everything written in it are removed when `ordner` goes out of
    // scope.
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // This path is passed to each run as the memo file.
    const QString merkdatei = ordner.filePath(QStringLiteral("Farben.txt"));
    {
        QFile f(merkdatei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A header, a remembered colour, a note line, a line without colour and a Windows-1252 note.
        f.write("Tintora Mo 01.06.2026 10:00:00 ...\r\n51,102,153,Himmel\r\nNotiz\r\n1,2\r\n"
                "255,128,0,Gr\xfcn-Orange\r\n");
    }
    // Only the two lines with three components and a note become entries; the header, the note
    // line and "1,2" give none.
    const std::vector<Palettenfarbe> erwartet{{{51, 102, 153}, "Himmel"}, {{255, 128, 0}, "Grün-Orange"}};
    // For GIMP's .gpl and the .ase ending, the written file must read back through `paletteLesen`
    // without error and with the same colours and names.
    for (const char* endung : {"gpl", "ase"}) {
        const QString ziel = ordner.filePath(QStringLiteral("Palette.") + QLatin1String(endung));
        // `{}` is a default-constructed picker result. Exporting is expected to succeed without
        // it, and stdout stays empty.
        const Lauf lauf = ausfuehren({QStringLiteral("--export-palette"), ziel}, {}, merkdatei);
        EXPECT_EQ(lauf.ausgang, ausgang::Erledigt) << endung << lauf.fehler.toStdString();
        EXPECT_EQ(lauf.aus, QString());
        QFile f(ziel);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << endung;
        const Palettenlesung gelesen = paletteLesen(f.readAll().toStdString());
        EXPECT_EQ(gelesen.fehler, "") << endung;
        EXPECT_EQ(gelesen.farben, erwartet) << endung;
    }
    // The CSS and text exports are only checked for the two colours as lowercase hex. "TXT" shows
    // that the ending is recognised regardless of case.
    for (const char* endung : {"css", "TXT"}) {
        const QString ziel = ordner.filePath(QStringLiteral("Palette.") + QLatin1String(endung));
        EXPECT_EQ(ausfuehren({QStringLiteral("--export-palette"), ziel}, {}, merkdatei).ausgang,
                  ausgang::Erledigt);
        QFile f(ziel);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray inhalt = f.readAll();
        EXPECT_TRUE(inhalt.contains("#336699") && inhalt.contains("#ff8000")) << inhalt.toStdString();
    }

    // Bad usage: exit 2 and nothing written.
    const QString png = ordner.filePath(QStringLiteral("Palette.png"));
    // Each bad export must be a usage error. The checks that follow show that no file appears for
    // an ending the program does not know.
    const struct {
        const char* was;
        QStringList argumente;
        QString meldung;
    } falsch[] = {
        {"other ending", {"--export-palette", png}, "nennt kein Palettenformat"},
        {"no ending", {"--export-palette", ordner.filePath("Palette")}, "nennt kein Palettenformat"},
        {"missing file", {"--export-palette"}, "Nach '--export-palette' fehlt der Wert."},
        {"with pick", {"--export-palette", "a.gpl", "--pick"}, "geht nicht zusammen mit --pick"},
        {"with format", {"--export-palette", "a.gpl", "--format", "hex"}, "geht nicht zusammen mit --format"},
        {"twice",
         {"--export-palette", "a.gpl", "--export-palette", "b.gpl"},
         "--export-palette ist mehrfach"},
    };
    // The real memo file is passed here, so these fail on the arguments alone.
    for (const auto& f : falsch)
        istFalscherAufruf(ausfuehren(f.argumente, {}, merkdatei), f.meldung, f.was);
    // The refused ".png" export must not have created the file.
    EXPECT_FALSE(QFile::exists(png));

    // A file that cannot be written (a path below a file, a folder: both fail for root too): exit 4, said.
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("Ordner.gpl")));
    // The first target lies below a regular file, and the second is that folder. Neither can be
    // written, whatever the user's rights.
    for (const QString& ziel : {merkdatei + QStringLiteral("/unter.gpl"), ordner.filePath("Ordner.gpl")}) {
        const Lauf lauf = ausfuehren({QStringLiteral("--export-palette"), ziel}, {}, merkdatei);
        // Write failures have their own exit code, separate from usage errors.
        EXPECT_EQ(lauf.ausgang, ausgang::Dateifehler) << ziel.toStdString();
        EXPECT_TRUE(lauf.fehler.startsWith(QStringLiteral("Tintora: Die Palette ließ sich nicht")))
            << lauf.fehler.toStdString();
    }
    // No memo file yet: an empty palette, and a note saying so.
    const QString leer = ordner.filePath(QStringLiteral("leer.gpl"));
    // The memo path points to a file this test never creates.
    const Lauf ohne =
        ausfuehren({QStringLiteral("--export-palette"), leer}, {}, ordner.filePath("fehlt.txt"));
    // A missing memo file is not an error: the export still succeeds, prints a note on stderr and
    // writes a palette that reads back as empty.
    EXPECT_EQ(ohne.ausgang, ausgang::Erledigt);
    EXPECT_TRUE(ohne.fehler.contains(QStringLiteral("enthält keine Farben"))) << ohne.fehler.toStdString();
    QFile f(leer);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const Palettenlesung gelesen = paletteLesen(f.readAll().toStdString());
    EXPECT_EQ(gelesen.fehler, "");
    EXPECT_TRUE(gelesen.farben.empty());
}

// `--help` wins over everything else: it also applies next to `--pick`, where no pick happens, and
// next to a stray argument. The output must equal `befehlszeilenHilfe()` exactly.
TEST_F(Befehlszeile, HilfeAufDeutsch) {
    for (const QStringList& argumente : {QStringList{"--help"}, QStringList{"-h"},
                                         QStringList{"--pick", "--help"}, QStringList{"--help", "x"}}) {
        const Lauf lauf = ausfuehren(argumente);
        const std::string was = argumente.join(' ').toStdString();
        EXPECT_EQ(lauf.ausgang, ausgang::Erledigt) << was;
        EXPECT_EQ(lauf.fehler, QString()) << was;
        EXPECT_EQ(lauf.aufnahmen, 0) << was;
        EXPECT_EQ(lauf.aus, befehlszeilenHilfe()) << was;
    }
    // These fragments fix the help's German wording, the options, the examples, the format table
    // with sample output for RGB(255, 128, 0), and the exit codes.
    const QString hilfe = befehlszeilenHilfe();
    EXPECT_TRUE(hilfe.startsWith(QStringLiteral("Aufruf: Tintora [Optionen]\n"))) << hilfe.toStdString();
    for (const char* teil : {
             "\nOptionen:\n",
             "-h, --help",
             "-v, --version",
             "--pick ",
             "--convert <farbe>",
             "--format <format>",
             "--copy ",
             "--average <n>",
             "Tintora --pick --average 5",
             "Tintora --pick --format rgb --copy",
             "Tintora --convert \"#FF8000\" --format dezimal",
             // The formats, each with an example of its output.
             "hex                FF8000\n",
             "dezimal            33023\n",
             "rgb                RGB(255, 128, 0)\n",
             // The exit codes.
             "Rückgabewerte:",
             "  0  erledigt",
             "  1  abgebrochen",
             "  2  falscher Aufruf",
             "  3  hier lässt sich keine Farbe vom Bildschirm aufnehmen",
         }) {
        EXPECT_TRUE(hilfe.contains(QString::fromUtf8(teil))) << teil;
    }
    // None of Qt's English help texts, `--help-all` or the test's program path may leak into the
    // help.
    for (const char* englisch : {"Usage", "Options:", "Displays", "irgendwo", "help-all"})
        EXPECT_FALSE(hilfe.contains(QString::fromUtf8(englisch))) << englisch;
}

// Exactly one line on stdout: the name followed by three dot-separated numbers.
TEST_F(Befehlszeile, Version) {
    for (const QStringList& argumente : {QStringList{"--version"}, QStringList{"-v"}}) {
        const Lauf lauf = ausfuehren(argumente);
        EXPECT_EQ(lauf.ausgang, ausgang::Erledigt);
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^Tintora \\d+\\.\\d+\\.\\d+\\n$")).match(lauf.aus).hasMatch())
            << lauf.aus.toStdString();
        EXPECT_EQ(lauf.fehler, QString());
    }
}

// Without any option the window starts as it always has, whatever else is given (a file manager may pass a
// file); the command line then does nothing.
TEST_F(Befehlszeile, OhneOptionDasFenster) {
    // None of these lists holds an option. After "--" even "--pick" counts as a plain argument, so
    // the window starts. Compare "--pick -- --copy" in `FalscherAufruf`, which is refused because
    // `--pick` comes before the "--".
    for (const QStringList& argumente :
         {QStringList{}, QStringList{"bild.bmp"}, QStringList{"-"}, QStringList{"--", "--pick"},
          QStringList{"a", "b c"}, QStringList{""}}) {
        const std::string was = argumente.join(' ').toStdString();
        // Reading the arguments alone already chooses the window.
        EXPECT_EQ(befehlszeileLesen(QStringList{"Tintora"} + argumente).art, Auftrag::Art::Fenster) << was;
        const Lauf lauf = ausfuehren(argumente);
        // Running then returns the window's exit code, prints nothing and does not pick.
        EXPECT_EQ(lauf.ausgang, ausgang::Fenster) << was;
        EXPECT_EQ(lauf.aus + lauf.fehler, QString()) << was;
        EXPECT_EQ(lauf.aufnahmen, 0) << was;
    }
}

// The first reading, before there is an application object, tells main which one to create: a GUI
// application only for a pick that will really run.
TEST(BefehlszeileLesen, ArtOhneUebersetzung) {
    // A plain TEST with no fixture loads no translator, so the kind of job is shown to depend on
    // the arguments alone. Any flaw in a pick turns it into an error, so only a pick that can run
    // is reported as `Aufnehmen`.
    const struct {
        QStringList argumente;
        Auftrag::Art art;
    } faelle[] = {
        {{"--pick"}, Auftrag::Art::Aufnehmen},
        {{"--pick", "--copy", "--format", "rgb"}, Auftrag::Art::Aufnehmen},
        {{"--pick", "--format", "bunt"}, Auftrag::Art::Fehler},
        {{"--pick", "--convert", "#fff"}, Auftrag::Art::Fehler},
        {{"--pick", "x"}, Auftrag::Art::Fehler},
        {{"--bunt"}, Auftrag::Art::Fehler},
        {{"--convert", "#fff"}, Auftrag::Art::Umrechnen},
        {{"--help"}, Auftrag::Art::Hilfe},
        {{"--version"}, Auftrag::Art::Version},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(befehlszeileLesen(QStringList{"Tintora"} + f.argumente).art, f.art)
            << f.argumente.join(' ').toStdString();

    // Beyond the kind, the reading also carries the parsed options.
    const Auftrag pick = befehlszeileLesen({"Tintora", "--pick", "--copy", "--format", "dezimal"});
    EXPECT_TRUE(pick.kopieren);
    EXPECT_EQ(pick.format, Format::dezimal);
    const Auftrag convert = befehlszeileLesen({"Tintora", "--convert", "RGB(1, 2, 3)"});
    EXPECT_FALSE(convert.kopieren);
    // Without `--format` the format is hex.
    EXPECT_EQ(convert.format, Format::hex);
    // The colour to convert is parsed while the arguments are read, so it arrives as components.
    EXPECT_EQ(convert.farbe, (Anteile{1, 2, 3}));
}

} // namespace
} // namespace tintora
