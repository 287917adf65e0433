#include "system/dateien.h"

#include <QFile>
#include <QFileInfo>

namespace tintora {

bool dateiExistiert(const QString& pfad) {
    return !pfad.isEmpty() && QFileInfo(pfad).isFile();
}

QString dateiName(const QString& pfad) {
    const qsizetype trenner =
        std::max(pfad.lastIndexOf(QLatin1Char('/')), pfad.lastIndexOf(QLatin1Char('\\')));
    return pfad.mid(trenner + 1);
}

QDateTime letzteAenderung(const QString& pfad) {
    if (!dateiExistiert(pfad))
        return {};
    return QFileInfo(pfad).lastModified();
}

bool zeileAnhaengen(const QString& pfad, const QString& zeile) {
    if (pfad.isEmpty())
        return false;
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray bytes = zeile.toUtf8() + QByteArrayLiteral("\r\n");
    const bool geschrieben = datei.write(bytes) == bytes.size() && datei.flush();
    datei.close();
    return geschrieben && datei.error() == QFileDevice::NoError;
}

QString dateidialogStart(const QString& ordner, const QString& dateiname) {
    if (ordner.isEmpty())
        return dateiname;
    const QFileInfo info(ordner);
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    return dateiname.isEmpty() ? folder : folder + QLatin1Char('/') + dateiname;
}

} // namespace tintora
