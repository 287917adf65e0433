#include "system/hersteller.h"
#include "system/qt_platform.h"
#include "system/qt_texte.h"
#include "widgets/qt_text.h"
#include "widgets/stil.h"
#include "window/form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tintora"));
    QApplication::setOrganizationName(QStringLiteral("Tintora"));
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
