#include "system/verknuepfungen.h"

#include "system/hersteller.h"
#include "system/platform.h"

#include <QDir>

namespace tintora {

QString verknuepfungsdatei(const QString& ordner) {
    const QString id = QString::fromUtf8(hersteller::DesktopId.data(), hersteller::DesktopId.size());
    return QDir(ordner).filePath(id + QStringLiteral(".desktop"));
}

Verknuepfungen::Verknuepfungen(Platform& platform) : platform_(platform) {}

QString Verknuepfungen::ProgrammDatei() {
    const QString datei = platform_.programmDatei();
    return platform_.dateiExistiert(datei) ? datei : QString();
}

void Verknuepfungen::ExplorerZeigen(const QString& pfad) {
    platform_.imDateimanagerZeigen(pfad);
}

} // namespace tintora
