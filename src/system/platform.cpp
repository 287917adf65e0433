#include "system/platform.h"

#include "system/dateien.h"

namespace tintora {

bool Platform::dateiExistiert(const QString& pfad) {
    return tintora::dateiExistiert(pfad);
}

QDateTime Platform::letzteAenderung(const QString& pfad) {
    return tintora::letzteAenderung(pfad);
}

bool Platform::zeileAnhaengen(const QString& pfad, const QString& zeile) {
    return tintora::zeileAnhaengen(pfad, zeile);
}

} // namespace tintora
