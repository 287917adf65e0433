/*
 * Default bodies for the file operations of the platform interface. Each forwards its arguments
 * unchanged to the free function of the same name from system/dateien.h. A scripted fake can then
 * override only the operation it wants to make fail.
 */
#include "system/platform.h"

#include "system/dateien.h"

namespace tintora {

bool Platform::dateiExistiert(const QString& pfad) {
    // Qualified with tintora:: so the call reaches the free function; unqualified, the name would
    // find this member and call itself forever.
    return tintora::dateiExistiert(pfad);
}

QDateTime Platform::letzteAenderung(const QString& pfad) {
    return tintora::letzteAenderung(pfad);
}

bool Platform::bytesAnhaengen(const QString& pfad, const QByteArray& bytes) {
    return tintora::bytesAnhaengen(pfad, bytes);
}

bool Platform::dateiErsetzen(const QString& pfad, const QByteArray& bytes) {
    return tintora::dateiErsetzen(pfad, bytes);
}

Dateiinhalt Platform::dateiLesen(const QString& pfad, qint64 hoechstens) {
    return tintora::dateiLesen(pfad, hoechstens);
}

bool Platform::dateiLoeschen(const QString& pfad) {
    return tintora::dateiLoeschen(pfad);
}

bool Platform::ausfuehrbarMachen(const QString& pfad) {
    return tintora::ausfuehrbarMachen(pfad);
}

std::optional<qint64> Platform::dateiGroesse(const QString& pfad) {
    return tintora::dateiGroesse(pfad);
}

std::optional<QString> Platform::imBaumSuchen(const QString& wurzel, const QString& name) {
    return tintora::imBaumSuchen(wurzel, name);
}

} // namespace tintora
