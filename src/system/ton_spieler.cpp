#include "system/ton_spieler.h"

#include "system/ton_abspieler.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

namespace tintora {

TonSpieler::TonSpieler() = default;
// The module stays loaded (QLibrary does not unload it), so the player's code is still there.
TonSpieler::~TonSpieler() = default;

QStringList TonSpieler::modulKandidaten() {
    // QLibrary adds the platform's prefix and suffix ("tintora_ton.so", "tintora_ton.dll").
    const QString name = QStringLiteral(TINTORA_TON_MODUL_NAME);
    QStringList kandidaten{QDir(QCoreApplication::applicationDirPath()).filePath(name)};
    // Tests and benchmarks run from other folders of the build.
    const QString gebaut = QDir(QStringLiteral(TINTORA_TON_MODUL_ORDNER)).filePath(name);
    if (!kandidaten.contains(gebaut))
        kandidaten.append(gebaut);
    return kandidaten;
}

void TonSpieler::spielen(const QString& ressource) {
    if (!versucht_) {
        versucht_ = true;
        for (const QString& pfad : modulKandidaten()) {
            QLibrary modul(pfad);
            const auto erzeugen =
                reinterpret_cast<TonAbspielerErzeugen>(modul.resolve(TonAbspielerErzeugenName));
            if (erzeugen) {
                abspieler_.reset(erzeugen());
                break;
            }
        }
    }
    if (abspieler_)
        abspieler_->spielen(ressource);
}

} // namespace tintora
