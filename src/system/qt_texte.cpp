#include "system/qt_texte.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace tintora {

std::unique_ptr<QTranslator> deutscheQtTexteLaden() {
    auto uebersetzung = std::make_unique<QTranslator>();
    // qtbase_de.qm of Debian's qt6-translations-l10n; the file is mapped, not read, so this costs little.
    if (!uebersetzung->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    if (!QCoreApplication::installTranslator(uebersetzung.get()))
        return nullptr;
    return uebersetzung;
}

} // namespace tintora
