// Fuzz target for the command line (app/befehlszeile.h): the input split at NUL bytes into the arguments
// after the program's name, each read as UTF-8 as main receives them, parsed with the program's own
// QCommandLineParser set-up and run with a screen pick that only reports what it was asked.
//
// Rules checked: no option at all starts the window; a command line without "-" in front of any argument
// starts the window; a parse gives the same answer twice; every error is one German sentence (Qt's messages
// translated when Qt's German texts are there) without control characters and of bounded length; --average
// is 1..10000; --convert gives the strict reading of its value (`farbeLesen`) and a lone "--convert X" is
// that colour or an error; --export-palette names its format by the ending. The run returns the documented
// exit code (-1 window, 0 done, 1 cancelled, 2 bad usage, 3 no pick) with German text on the right stream,
// picks only for --pick (once, with the side asked for), copies only for --pick --copy after a colour, prints
// the conversion in the asked format, and never reaches the memo file or writes a palette.
#include "app/befehlszeile.h"
#include "system/qt_texte.h"
#include "widgets/qt_text.h"

#include "fuzz_regel.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace tintora;

bool deutsch = false;

bool ohneSteuerzeichen(const QString& text) {
    for (const char32_t z : text.toUcs4()) {
        switch (QChar::category(z)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return false;
        default:
            break;
        }
    }
    return true;
}

void fehlertextPruefen(const QString& text) {
    if (text.isEmpty() || text.size() > 1000 || !ohneSteuerzeichen(text))
        std::fprintf(stderr, "Fehlertext: %s\n", qPrintable(text));
    pruefen(!text.isEmpty() && text.size() <= 1000 && ohneSteuerzeichen(text));
    if (deutsch) {
        for (const char* englisch :
             {"Unknown option", "Missing value", "Unexpected value", "Unknown options"})
            pruefen(!text.contains(QLatin1String(englisch)));
    }
}

bool gleich(const Auftrag& a, const Auftrag& b) {
    return a.art == b.art && a.format == b.format && a.kopieren == b.kopieren && a.seite == b.seite &&
           a.farbe == b.farbe && a.datei == b.datei && a.palettenformat == b.palettenformat &&
           a.fehler == b.fehler;
}

void auftragPruefen(const QStringList& argumente, const Auftrag& a) {
    bool mitStrich = false;
    for (qsizetype i = 1; i < argumente.size(); ++i)
        mitStrich = mitStrich || argumente[i].startsWith(u'-');
    if (!mitStrich)
        pruefen(a.art == Auftrag::Art::Fenster);
    pruefen((a.art == Auftrag::Art::Fehler) == !a.fehler.isEmpty());
    if (a.art == Auftrag::Art::Fehler)
        fehlertextPruefen(a.fehler);
    pruefen(a.seite >= 1 && a.seite <= GroessteMittelseite);
    if (a.seite != 1 || a.kopieren)
        pruefen(a.art == Auftrag::Art::Aufnehmen);
    if (a.art == Auftrag::Art::Umrechnen) {
        pruefen(a.farbe.rot >= 0 && a.farbe.rot <= 255 && a.farbe.gruen >= 0 && a.farbe.gruen <= 255 &&
                a.farbe.blau >= 0 && a.farbe.blau <= 255);
    }
    if (a.art == Auftrag::Art::Exportieren) {
        const std::optional<Palettenformat> format = palettenformatAusEndung(a.datei.toStdString());
        pruefen(format == a.palettenformat && !a.datei.isEmpty());
    }
    // The simplest use: exactly "--convert X" reads X strictly.
    if (argumente.size() == 3 && argumente[1] == QLatin1String("--convert") &&
        !argumente[2].startsWith(u'-')) {
        const Farbleseergebnis gelesen = farbeLesen(argumente[2].toStdString());
        if (gelesen.farbe)
            pruefen(a.art == Auftrag::Art::Umrechnen && a.farbe == *gelesen.farbe && a.format == Format::hex);
        else
            pruefen(a.art == Auftrag::Art::Fehler && a.fehler.contains(qText(gelesen.fehler)));
    }
}

void ausfuehrenPruefen(const QStringList& argumente, const Auftrag& a, std::size_t wahl) {
    if (a.art == Auftrag::Art::Exportieren)
        return; // writes the file the command line names: the rules of the parse above are all that apply
    QString ausText, fehlerText;
    QTextStream aus(&ausText), fehler(&fehlerText);
    int aufnahmen = 0, kopien = 0, merkdateien = 0;
    QString kopiert;
    const Bildschirmaufnahme antwort = wahl == 0   ? Bildschirmaufnahme::farbe(12, 200, 255)
                                       : wahl == 1 ? Bildschirmaufnahme::abgebrochen()
                                                   : Bildschirmaufnahme::unmoeglich(QString());
    const int code = befehlszeileAusfuehren(
        argumente, aus, fehler,
        [&](int seite) {
            ++aufnahmen;
            pruefen(seite == a.seite);
            return antwort;
        },
        [&](const QString& text) {
            ++kopien;
            kopiert = text;
        },
        [&] {
            ++merkdateien;
            return QString();
        });
    pruefen(merkdateien == 0);
    pruefen(aufnahmen == (a.art == Auftrag::Art::Aufnehmen ? 1 : 0));
    const bool farbeKopiert = a.art == Auftrag::Art::Aufnehmen && a.kopieren && wahl == 0;
    pruefen(kopien == (farbeKopiert ? 1 : 0));
    if (!fehlerText.isEmpty()) {
        pruefen(fehlerText.startsWith(QLatin1String("Tintora: ")) && fehlerText.endsWith(u'\n'));
        fehlertextPruefen(fehlerText.trimmed().remove(u'\n'));
    }
    switch (a.art) {
    case Auftrag::Art::Fenster:
        pruefen(code == ausgang::Fenster && ausText.isEmpty() && fehlerText.isEmpty());
        break;
    case Auftrag::Art::Hilfe:
    case Auftrag::Art::Version:
        pruefen(code == ausgang::Erledigt && !ausText.isEmpty() && fehlerText.isEmpty());
        pruefen(a.art == Auftrag::Art::Hilfe ? ausText.contains(QLatin1String("--convert")) &&
                                                   ausText.contains(QStringLiteral("Rückgabewerte"))
                                             : ausText.startsWith(QLatin1String("Tintora ")));
        break;
    case Auftrag::Art::Fehler:
        pruefen(code == ausgang::FalscherAufruf && ausText.isEmpty());
        pruefen(fehlerText ==
                QLatin1String("Tintora: ") + a.fehler + QLatin1String("\nMehr dazu: Tintora --help\n"));
        break;
    case Auftrag::Art::Umrechnen:
        pruefen(code == ausgang::Erledigt && fehlerText.isEmpty());
        pruefen(ausText == qText(farbeSchreiben(a.farbe, a.format)) + u'\n');
        break;
    case Auftrag::Art::Aufnehmen:
        if (wahl == 0) {
            const QString text = qText(farbeSchreiben({12, 200, 255}, a.format));
            pruefen(code == ausgang::Erledigt && ausText == text + u'\n' && fehlerText.isEmpty());
            if (a.kopieren)
                pruefen(kopiert == text);
        } else {
            pruefen(code == (wahl == 1 ? ausgang::Abgebrochen : ausgang::KeineAufnahme));
            pruefen(ausText.isEmpty() && !fehlerText.isEmpty());
        }
        break;
    case Auftrag::Art::Exportieren:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static int qtArgc = 1;
    static char name[] = "tintora_befehlszeile_fuzz";
    static char* qtArgv[] = {name, nullptr};
    (void)argc;
    (void)argv;
    static QCoreApplication app(qtArgc, qtArgv);
    static const std::unique_ptr<QTranslator> texte = deutscheQtTexteLaden();
    deutsch = texte != nullptr;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!QCoreApplication::instance())
        LLVMFuzzerInitialize(nullptr, nullptr);
    QStringList argumente{QStringLiteral("Tintora")};
    if (size > 0) {
        const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
        for (const QByteArray& teil : bytes.split('\0'))
            argumente << QString::fromUtf8(teil);
    }
    const Auftrag a = befehlszeileLesen(argumente);
    pruefen(gleich(a, befehlszeileLesen(argumente)));
    auftragPruefen(argumente, a);
    ausfuehrenPruefen(argumente, a, size % 3);
    return 0;
}
