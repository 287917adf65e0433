#include "app/befehlszeile.h"
#include "collections/merkfarben.h"
#include "system/bildschirmfarbe.h"
#include "system/hersteller.h"
#include "system/qt_platform.h"
#include "system/qt_texte.h"
#include "widgets/qt_text.h"
#include "widgets/stil.h"
#include "window/form1.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTextStream>
#include <cstdio>
#include <memory>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

void namenSetzen() {
    QCoreApplication::setApplicationName(QStringLiteral("Tintora"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tintora"));
}

int fensterStarten(int& argc, char* argv[]) {
    QApplication app(argc, argv);
    namenSetzen();
    // Lets a Wayland desktop match the window to the program's desktop entry and its icon.
    QGuiApplication::setDesktopFileName(tintora::qText(tintora::hersteller::DesktopId));
    QApplication::setStyle(new tintora::Stil);            // owned by the application
    const auto qtTexte = tintora::deutscheQtTexteLaden(); // "Abbrechen" instead of "Cancel" in every dialog

    tintora::QtPlatform platform;
    tintora::Form1 form(platform);
    form.laden();
    form.show();
    return QApplication::exec();
}

// Whether a display is named at all; without one, Qt's GUI application would abort at its start.
bool bildschirmAngegeben() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

int befehlszeileStarten(int& argc, char* argv[], const QStringList& argumente, bool aufnehmen) {
    // Only picking needs the GUI; everything else (help, conversion, every error) works with no display.
    const bool bildschirm = aufnehmen && bildschirmAngegeben();
    std::unique_ptr<QCoreApplication> app;
    if (bildschirm)
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    namenSetzen();
    if (bildschirm)
        QGuiApplication::setDesktopFileName(tintora::qText(tintora::hersteller::DesktopId));
    const auto qtTexte = tintora::deutscheQtTexteLaden(); // the parser's messages and the help in German

    QTextStream aus(stdout);
    QTextStream fehler(stderr);
    const auto farbeAufnehmen = [bildschirm](int seite) {
        if (!bildschirm)
            return tintora::Bildschirmaufnahme::unmoeglich(QStringLiteral(
                "Die Farbe kann nicht vom Bildschirm aufgenommen werden, weil kein Bildschirm "
                "angegeben ist (weder DISPLAY noch WAYLAND_DISPLAY noch QT_QPA_PLATFORM ist gesetzt)."));
        return tintora::bildschirmFarbeAufnehmen(nullptr, seite);
    };
    const auto kopieren = [](const QString& text) {
        // The colour is printed; a script reading it sees the end of the output now, not only when another
        // program takes the clipboard over.
        std::fflush(stdout);
#ifdef Q_OS_UNIX
        if (const int nichts = ::open("/dev/null", O_WRONLY | O_CLOEXEC); nichts >= 0) {
            ::dup2(nichts, STDOUT_FILENO);
            ::close(nichts);
        }
#endif
        tintora::inZwischenablageHalten(text);
    };
    // Where the window keeps its memo file.
    const auto merkdatei = [] {
        return tintora::merkDateiPfadWaehlen(
            QCoreApplication::applicationDirPath(),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    };
    return tintora::befehlszeileAusfuehren(argumente, aus, fehler, farbeAufnehmen, kopieren, merkdatei);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2)
        return fensterStarten(argc, argv);

    // The mode decides which application object to create, so the arguments are read once before there is
    // one; the run reads them again with Qt's German texts loaded.
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    const tintora::Auftrag::Art art = tintora::befehlszeileLesen(argumente).art;
    if (art == tintora::Auftrag::Art::Fenster)
        return fensterStarten(argc, argv);
    return befehlszeileStarten(argc, argv, argumente, art == tintora::Auftrag::Art::Aufnehmen);
}
