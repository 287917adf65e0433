/*
 * Turns a command line into an Auftrag and carries it out. optionenSetzen fills a fresh
 * QCommandLineParser. lesen then checks the options in a fixed order and returns the first
 * complaint as a Fehler. befehlszeileAusfuehren dispatches on the kind: results go to one stream,
 * complaints to the other, and the exit code comes from ausgang. Picking, copying and finding the
 * memo file arrive as functions, and only inZwischenablageHalten needs a GUI application. Each
 * public entry builds its own parser, so texts come from whatever translation is loaded at that
 * moment.
 */
#include "app/befehlszeile.h"

#include "collections/merkdatei.h"
#include "collections/merkpalette.h"
#include "system/dateien.h"

#include "system/hersteller.h"
#include "widgets/qt_text.h"

#include <QClipboard>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTextStream>

namespace tintora {

namespace {

// Constant without a constructor at program start: the window's start does not pay for the command line.
constexpr QLatin1String Pick("pick");
constexpr QLatin1String Convert("convert");
constexpr QLatin1String FormatOption("format");
constexpr QLatin1String Copy("copy");
constexpr QLatin1String Average("average");
constexpr QLatin1String ExportPalette("export-palette");
// The memo file is read up to this size, as the window reads it.
constexpr qint64 GroessteMerkdatei = qint64(256) << 20;
// Registered by hand in optionenSetzen under -h and --help, in place of Qt's help option.
constexpr QLatin1String Hilfe("help");

// The colour the help's examples show.
constexpr Anteile Beispielfarbe{255, 128, 0};

// Looks the text up in Qt's QCommandLineParser context. Qt's own wording then comes out translated
// when a translation is loaded, and unchanged otherwise.
QString parserText(const char* text) {
    return QCoreApplication::translate("QCommandLineParser", text);
}

// Lists the names in the order formate() gives them, for example "hex, rgb, …". The same list
// appears in the --format option text and in the unknown-format complaint.
QString formatListe() {
    QStringList namen;
    for (const FormatName& f : formate())
        namen << qText(f.name);
    return namen.join(QStringLiteral(", "));
}

QString beschreibung() {
    QString text = QStringLiteral(
        "Tintora mischt Farben und rechnet sie um. Ohne Optionen öffnet sich das Fenster.\n"
        "\n"
        "Beispiele:\n"
        "  Tintora --pick\n"
        "  Tintora --pick --format rgb --copy\n"
        "  Tintora --pick --average 5\n"
        "  Tintora --convert \"#FF8000\" --format dezimal\n"
        "  Tintora --convert \"oklch(0.7 0.15 50)\" --format rgb\n"
        "  Tintora --export-palette Merkfarben.gpl\n"
        "\n"
        "Farben für --convert:\n"
        "  #RRGGBB, #RGB      hexadezimal, etwa #FF8000 oder #F80\n"
        "  RGB(r, g, b)       Rot, Grün und Blau, je 0 bis 255\n"
        "  nur Ziffern        die Farbzahl Rot + 256 × Grün + 65536 × Blau, 0 bis 16777215\n"
        "  RRGGBB             sechs hexadezimale Ziffern, mindestens eine davon ein Buchstabe\n"
        "  CSS                #rgb, #rrggbb (auch mit Deckkraft), rgb(), rgba(), hsl(), hsla(), hwb(),\n"
        "                     lab(), lch(), oklab(), oklch() und die 148 Farbnamen wie rebeccapurple\n"
        "\n"
        "Formate für --format (Vorgabe: hex):\n");
    // Each line pads the name to 19 characters and then shows Beispielfarbe as farbeSchreiben
    // writes it, so the examples follow the formats themselves. leftJustified does not cut a
    // longer name; it only pushes that line's example to the right.
    for (const FormatName& f : formate())
        text += QStringLiteral("  %1%2\n")
                    .arg(qText(f.name).leftJustified(19), qText(farbeSchreiben(Beispielfarbe, f.format)));
    // These numbers are the values of the ausgang constants that befehlszeileAusfuehren returns.
    text += QStringLiteral("\n"
                           "Rückgabewerte:\n"
                           "  0  erledigt\n"
                           "  1  abgebrochen\n"
                           "  2  falscher Aufruf\n"
                           "  3  hier lässt sich keine Farbe vom Bildschirm aufnehmen\n"
                           "  4  die Merkdatei ließ sich nicht lesen oder die Palette nicht schreiben");
    return text;
}

// The program's options. Built anew for every use: the help and version options take their texts from the
// translation loaded at that moment.
void optionenSetzen(QCommandLineParser& parser) {
    // The description is built on each call, so the format examples and names are current.
    parser.setApplicationDescription(beschreibung());
    // Qt's own help option would bring --help-all, which promises Qt's options; this program takes none.
    parser.addOption({{QStringLiteral("h"), Hilfe}, parserText("Displays help on commandline options.")});
    // Adds -v and --version; lesen tests it by the name "version".
    parser.addVersionOption();
    parser.addOption({Pick, QStringLiteral("Nimmt eine Farbe vom Bildschirm auf und gibt sie aus.")});
    parser.addOption(
        {Convert, QStringLiteral("Liest die Farbe <farbe> und gibt sie aus."), QStringLiteral("farbe")});
    parser.addOption(
        {FormatOption,
         QStringLiteral("Gibt die Farbe im Format <format> aus: %1 (Vorgabe: hex).").arg(formatListe()),
         QStringLiteral("format")});
    parser.addOption({Copy, QStringLiteral("Legt die aufgenommene Farbe auch in die Zwischenablage (nur mit "
                                           "--pick).")});
    parser.addOption(
        {Average,
         QStringLiteral(
             "Nimmt den Mittelwert (in linearem Licht) eines Quadrats von <n> × <n> Bildschirmpixeln "
             "um das gewählte auf, <n> von 1 bis %1; bei geradem <n> liegt das gewählte Pixel rechts "
             "unterhalb der Mitte (nur mit --pick).")
             .arg(GroessteMittelseite),
         QStringLiteral("n")});
    parser.addOption({ExportPalette,
                      QStringLiteral("Schreibt die Merkfarben als Palette in die Datei <datei>; ihre Endung "
                                     "bestimmt das Format: .gpl, .ase, .css oder .txt."),
                      QStringLiteral("datei")});
}

// Digits only (no sign, no space, no exponent), 1 to GroessteMittelseite.
std::optional<int> mittelseiteLesen(const QString& text) {
    // Leading zeros are allowed, so "007" gives 7. "0" or "000" adds up to 0 and fails the check
    // below.
    if (text.isEmpty())
        return std::nullopt;
    int seite = 0;
    for (const QChar z : text) {
        if (z < u'0' || z > u'9')
            return std::nullopt;
        seite = seite * 10 + (z.unicode() - u'0');
        // Checked after every digit, so a long string such as "99999999999" stops at its fifth
        // digit (99999) and never overflows int. "10001" stops the same way.
        if (seite > GroessteMittelseite)
            return std::nullopt;
    }
    if (seite < 1)
        return std::nullopt;
    return seite;
}

// Only the kind is set; every other field keeps its default from Auftrag.
Auftrag nurArt(Auftrag::Art art) {
    Auftrag a;
    a.art = art;
    return a;
}

Auftrag fehler(const QString& text) {
    Auftrag a;
    a.art = Auftrag::Art::Fehler;
    a.fehler = text;
    return a;
}

// The parser's complaint. Qt's message would quote an unknown option whole, so that one is said again here
// (in Qt's words) with the name shortened.
QString parserFehler(const QCommandLineParser& parser) {
    // Qt's own message would quote the whole unknown option, so it is rebuilt here from the
    // shortened name.
    const QStringList unbekannt = parser.unknownOptionNames();
    if (!unbekannt.isEmpty())
        return parserText("Unknown option '%1'.").arg(zitierbar(unbekannt.constFirst()));
    // Any other parser complaint is shortened to 200 characters.
    return zitierbar(parser.errorText(), 200);
}

// The checks run in order and the first failure wins. For example, "--pick --convert x --copy"
// reports the pick/convert clash, not the --copy rule.
Auftrag lesen(QCommandLineParser& parser, const QStringList& argumente) {
    // Only the program name: the window, without parsing at all. A default Auftrag has the kind
    // Fenster.
    if (argumente.size() < 2)
        return {};
    // parse(), unlike process(), neither prints nor exits, so every complaint comes back as an
    // Auftrag.
    if (!parser.parse(argumente))
        return fehler(parserFehler(parser));
    if (parser.optionNames().isEmpty())
        return {}; // no option: the window, as it has always started with a file name or the like
    // Help and version are checked before every consistency rule. "--pick --convert x --help"
    // therefore prints the help.
    if (parser.isSet(Hilfe))
        return nurArt(Auftrag::Art::Hilfe);
    if (parser.isSet(QStringLiteral("version")))
        return nurArt(Auftrag::Art::Version);

    if (const QStringList uebrig = parser.positionalArguments(); !uebrig.isEmpty())
        return fehler(QStringLiteral("Unerwartetes Argument '%1'.").arg(zitierbar(uebrig.constFirst())));
    // Each occurrence counts, so "--format hex --format rgb" is refused. Repeating a flag without
    // a value, such as --pick or --copy, is not checked here.
    for (const QLatin1String name : {Convert, FormatOption, ExportPalette, Average})
        if (parser.values(name).size() > 1)
            return fehler(QStringLiteral("--%1 ist mehrfach angegeben.").arg(name));

    if (parser.isSet(ExportPalette)) {
        for (const QLatin1String name : {Pick, Convert, FormatOption, Copy, Average})
            if (parser.isSet(name))
                return fehler(QStringLiteral("--export-palette geht nicht zusammen mit --%1.").arg(name));
        Auftrag a;
        a.art = Auftrag::Art::Exportieren;
        a.datei = parser.value(ExportPalette);
        // The format comes only from the file name's ending; the name is handed over as UTF-8.
        const std::optional<Palettenformat> format = palettenformatAusEndung(a.datei.toStdString());
        if (!format)
            return fehler(QStringLiteral("Die Endung von '%1' nennt kein Palettenformat. Möglich sind .gpl, "
                                         ".ase, .css und .txt.")
                              .arg(zitierbar(a.datei, 80)));
        a.palettenformat = *format;
        return a;
    }
    const bool pick = parser.isSet(Pick);
    const bool convert = parser.isSet(Convert);
    if (pick && convert)
        return fehler(QStringLiteral("--pick und --convert gehen nicht zusammen."));
    if (parser.isSet(Copy) && !pick)
        return fehler(QStringLiteral("--copy gibt es nur zusammen mit --pick."));
    if (parser.isSet(Average) && !pick)
        return fehler(QStringLiteral("--average gibt es nur zusammen mit --pick."));
    // At this point help, version, export, copy and average are ruled out. If neither --pick nor
    // --convert is set, the option left must be --format.
    if (!pick && !convert)
        return fehler(QStringLiteral("--format gibt es nur zusammen mit --pick oder --convert."));

    Auftrag a;
    a.art = pick ? Auftrag::Art::Aufnehmen : Auftrag::Art::Umrechnen;
    a.kopieren = parser.isSet(Copy);
    // Without --average, seite stays at its default of 1, so a pick samples a single pixel.
    if (parser.isSet(Average)) {
        const QString text = parser.value(Average);
        const std::optional<int> seite = mittelseiteLesen(text);
        if (!seite)
            return fehler(QStringLiteral("--average braucht eine ganze Zahl von 1 bis %1, nicht '%2'.")
                              .arg(GroessteMittelseite)
                              .arg(zitierbar(text)));
        a.seite = *seite;
    }
    // Without --format, the default Format::hex stays.
    if (parser.isSet(FormatOption)) {
        const QString name = parser.value(FormatOption);
        const std::optional<Format> format = formatLesen(name.toStdString());
        if (!format)
            return fehler(QStringLiteral("Unbekanntes Format '%1'. Möglich sind: %2.")
                              .arg(zitierbar(name), formatListe()));
        a.format = *format;
    }
    if (convert) {
        const QString text = parser.value(Convert);
        const Farbleseergebnis gelesen = farbeLesen(text.toStdString());
        // The complaint ends with farbeLesen's own reason, after the quoted input.
        if (!gelesen.farbe)
            return fehler(
                QStringLiteral("Keine lesbare Farbe: '%1'. %2").arg(zitierbar(text), qText(gelesen.fehler)));
        a.farbe = *gelesen.farbe;
    }
    return a;
}

// Qt's first help line names the program by the path it was started from. For example, "Usage:
// ./build/tintora [options]" is replaced up to the first newline by "Usage: Tintora [options]" in
// the loaded language.
QString hilfe(const QCommandLineParser& parser) {
    // Qt names the program by the path it was started with; the help names it as the examples do.
    QString text = parser.helpText();
    const QString aufruf = parserText("Usage: %1").arg(QStringLiteral("Tintora ") + parserText("[options]"));
    return text.replace(0, text.indexOf(u'\n'), aufruf);
}

QString versionText() {
    return QStringLiteral("Tintora %1.%2.%3")
        .arg(hersteller::VersionHaupt)
        .arg(hersteller::VersionNeben)
        .arg(hersteller::VersionRevision);
}

// Flushes on every call, so the message appears even if the process then waits on the clipboard or
// ends at once.
void fehlerMelden(QTextStream& fehler, const QString& text, bool mitHinweis) {
    fehler << "Tintora: " << text << '\n';
    if (mitHinweis)
        fehler << "Mehr dazu: Tintora --help\n";
    fehler.flush();
}

// A memo file that dateiLesen reports as not found is not an error. Its bytes are parsed like any
// others, and an empty palette is still written.
int paletteExportieren(const Auftrag& auftrag, const QString& merkpfad, QTextStream& fehler) {
    const Dateiinhalt gelesen = dateiLesen(merkpfad, GroessteMerkdatei);
    // A memo file found but not read whole stops the export before anything is written, so an
    // existing palette file keeps its content.
    if (gelesen.gefunden && !gelesen.ganz) {
        fehlerMelden(fehler,
                     QStringLiteral("Die Merkdatei '%1' ließ sich nicht ganz lesen; es wurde keine Palette "
                                    "geschrieben.")
                         .arg(zitierbar(merkpfad, 200)),
                     false);
        return ausgang::Dateifehler;
    }
    const std::vector<Palettenfarbe> farben = merkfarbenAlsPalette(merkdateiLesen(gelesen.bytes));
    const std::string bytes = paletteSchreiben(farben, auftrag.palettenformat, "Tintora Merkfarben");
    if (!dateiErsetzen(auftrag.datei, QByteArray::fromStdString(bytes))) {
        fehlerMelden(fehler,
                     QStringLiteral("Die Palette ließ sich nicht nach '%1' schreiben.")
                         .arg(zitierbar(auftrag.datei, 200)),
                     false);
        return ausgang::Dateifehler;
    }
    // The note only warns: the palette has already been written, and the run still ends with
    // Erledigt.
    if (farben.empty())
        fehlerMelden(fehler,
                     QStringLiteral("Die Merkdatei '%1' enthält keine Farben; die Palette ist leer.")
                         .arg(zitierbar(merkpfad, 200)),
                     false);
    return ausgang::Erledigt;
}

} // namespace

// Needs no application object: it only parses and builds the Auftrag.
Auftrag befehlszeileLesen(const QStringList& argumente) {
    QCommandLineParser parser;
    optionenSetzen(parser);
    return lesen(parser, argumente);
}

QString befehlszeilenHilfe() {
    QCommandLineParser parser;
    optionenSetzen(parser);
    return hilfe(parser);
}

int befehlszeileAusfuehren(const QStringList& argumente, QTextStream& aus, QTextStream& fehler,
                           const std::function<Bildschirmaufnahme(int seite)>& aufnehmen,
                           const std::function<void(const QString&)>& kopieren,
                           const std::function<QString()>& merkdatei) {
    QCommandLineParser parser;
    optionenSetzen(parser);
    // The command line is parsed again here rather than taken from befehlszeileLesen, because
    // hilfe() needs this parser's help text.
    const Auftrag auftrag = lesen(parser, argumente);
    switch (auftrag.art) {
    case Auftrag::Art::Fenster:
        return ausgang::Fenster;
    case Auftrag::Art::Hilfe:
        aus << hilfe(parser);
        aus.flush();
        return ausgang::Erledigt;
    case Auftrag::Art::Version:
        aus << versionText() << '\n';
        aus.flush();
        return ausgang::Erledigt;
    case Auftrag::Art::Fehler:
        fehlerMelden(fehler, auftrag.fehler, true);
        return ausgang::FalscherAufruf;
    case Auftrag::Art::Umrechnen:
        aus << qText(farbeSchreiben(auftrag.farbe, auftrag.format)) << '\n';
        aus.flush();
        return ausgang::Erledigt;
    case Auftrag::Art::Exportieren:
        // The memo path is looked up only for an export.
        return paletteExportieren(auftrag, merkdatei(), fehler);
    case Auftrag::Art::Aufnehmen:
        break;
    }

    // Called exactly once, with 1 when --average was not given.
    const Bildschirmaufnahme aufnahme = aufnehmen(auftrag.seite);
    switch (aufnahme.ergebnis) {
    case Bildschirmaufnahme::Ergebnis::Farbe: {
        const QString text =
            qText(farbeSchreiben({aufnahme.rot, aufnahme.gruen, aufnahme.blau}, auftrag.format));
        aus << text << '\n';
        aus.flush(); // printed before the clipboard wait, which may last long
        // Copying happens only after the colour has been printed and flushed.
        if (auftrag.kopieren)
            kopieren(text);
        return ausgang::Erledigt;
    }
    case Bildschirmaufnahme::Ergebnis::Abgebrochen:
        // No hint to the help: the call itself was correct.
        fehlerMelden(fehler, QStringLiteral("Abgebrochen, keine Farbe aufgenommen."), false);
        return ausgang::Abgebrochen;
    case Bildschirmaufnahme::Ergebnis::Unmoeglich:
        break;
    }
    // The reason is trimmed, cut to 300 characters and finished with a full stop unless it already
    // ends in '.' or '!'. For example, "kein Bildschirm" becomes "kein Bildschirm.". An empty
    // reason falls back to the stock sentence.
    QString grund = zitierbar(aufnahme.grund.trimmed(), 300);
    if (!grund.isEmpty() && !grund.endsWith(u'.') && !grund.endsWith(u'!'))
        grund += u'.';
    fehlerMelden(fehler,
                 grund.isEmpty() ? QStringLiteral("Hier lässt sich keine Farbe vom Bildschirm aufnehmen.")
                                 : grund, // a whole sentence that says why
                 true);
    return ausgang::KeineAufnahme;
}

void inZwischenablageHalten(const QString& text) {
    QClipboard* ablage = QGuiApplication::clipboard();
    ablage->setText(text, QClipboard::Clipboard);
    // If the clipboard is not owned right after setText, the platform already holds the text and
    // there is nothing to wait for.
    if (!ablage->ownsClipboard())
        return; // kept by the platform (or already taken over)
    QEventLoop schleife;
    // Changes to the selection or find buffer are ignored. Only losing ownership of the main
    // clipboard ends the wait, because then another program serves the text.
    QObject::connect(ablage, &QClipboard::changed, &schleife, [&](QClipboard::Mode art) {
        if (art == QClipboard::Clipboard && !ablage->ownsClipboard())
            schleife.quit();
    });
    schleife.exec();
}

} // namespace tintora
