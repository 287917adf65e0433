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

QStringList TonSpieler::modulKandidaten(const QString& programmOrdner) {
    // QLibrary adds the platform's prefix and suffix ("tintora_ton.so", "tintora_ton.dll").
    const QString name = QStringLiteral(TINTORA_TON_MODUL_NAME);
    const QDir ordner(programmOrdner);
    QStringList kandidaten{ordner.filePath(name),
                           QDir::cleanPath(ordner.filePath(QStringLiteral(TINTORA_TON_MODUL_INSTALLIERT)) +
                                           QLatin1Char('/') + name)};
    // Tests and benchmarks run from other folders of the build.
    const QString bau = QDir::cleanPath(QStringLiteral(TINTORA_BAUORDNER));
    const QString programm = QDir::cleanPath(ordner.absolutePath());
    if (programm == bau || programm.startsWith(bau + QLatin1Char('/')))
        kandidaten.append(QDir(QStringLiteral(TINTORA_TON_MODUL_ORDNER)).filePath(name));
    kandidaten.removeDuplicates();
    return kandidaten;
}

QStringList TonSpieler::modulKandidaten() {
    return modulKandidaten(QCoreApplication::applicationDirPath());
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
