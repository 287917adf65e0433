/*
 * Thin helpers over QFile, QFileInfo, QDir and QSaveFile, each reporting failure by false or an
 * empty result rather than an error. Most queries go through dateiExistiert first, so a folder or
 * an empty path counts as no file. Appending checks the written count, the flush and the close;
 * replacing writes through QSaveFile, so the target changes only on commit. Reading is bounded by
 * the caller's limit and marks whether the whole file was read.
 */
#include "system/dateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <vector>

namespace tintora {

bool dateiExistiert(const QString& pfad) {
    return !pfad.isEmpty() && QFileInfo(pfad).isFile();
}

QString dateiName(const QString& pfad) {
    // lastIndexOf gives -1 when neither separator appears, so mid(0) returns the whole path;
    // "a\b/c" gives "c".
    const qsizetype trenner =
        std::max(pfad.lastIndexOf(QLatin1Char('/')), pfad.lastIndexOf(QLatin1Char('\\')));
    return pfad.mid(trenner + 1);
}

QDateTime letzteAenderung(const QString& pfad) {
    if (!dateiExistiert(pfad))
        return {};
    return QFileInfo(pfad).lastModified();
}

bool dateiLoeschen(const QString& pfad) {
    if (!dateiExistiert(pfad))
        return false;
    return QFile::remove(pfad);
}

bool ausfuehrbarMachen(const QString& pfad) {
    if (!dateiExistiert(pfad))
        return false;
    // Whoever may read the file may now run it.
    QFileDevice::Permissions rechte = QFile::permissions(pfad);
    // Owner execute is always added, group and others only where they may already read: 0644
    // becomes 0755, 0600 becomes 0700.
    rechte |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
    if (rechte & QFileDevice::ReadGroup)
        rechte |= QFileDevice::ExeGroup;
    if (rechte & QFileDevice::ReadOther)
        rechte |= QFileDevice::ExeOther;
    return QFile::setPermissions(pfad, rechte);
}

std::optional<qint64> dateiGroesse(const QString& pfad) {
    if (!dateiExistiert(pfad))
        return std::nullopt;
    return QFileInfo(pfad).size();
}

std::optional<QString> imBaumSuchen(const QString& wurzel, const QString& name) {
    if (wurzel.isEmpty() || name.isEmpty())
        return std::nullopt;
    // Breadth first, each folder's entries in name order: the match nearest to the root, the same one on
    // every run.
    std::vector<QString> ordner{wurzel};
    // The vector grows while it is walked and serves as the queue; an index rather than an
    // iterator, because push_back may reallocate.
    for (std::size_t i = 0; i < ordner.size(); ++i) {
        const QDir d(ordner[i]);
        if (const QString kandidat = d.filePath(name); dateiExistiert(kandidat))
            return QFileInfo(kandidat).absoluteFilePath();
        // NoSymLinks keeps linked folders out of the queue, which also keeps a link loop from
        // repeating folders.
        for (const QFileInfo& unter :
             d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDir::Name))
            ordner.push_back(unter.filePath());
    }
    return std::nullopt;
}

namespace {
bool ordnerAnlegen(const QString& pfad) {
    const QFileInfo info(pfad);
    return QDir().mkpath(info.absolutePath());
}
} // namespace

bool bytesAnhaengen(const QString& pfad, const QByteArray& bytes) {
    if (pfad.isEmpty() || QFileInfo(pfad).isDir() || !ordnerAnlegen(pfad))
        return false;
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // A short write or a failed flush makes the result false; close can still raise an error,
    // hence the check of error() after it.
    const bool geschrieben = datei.write(bytes) == bytes.size() && datei.flush();
    datei.close();
    return geschrieben && datei.error() == QFileDevice::NoError;
}

bool dateiErsetzen(const QString& pfad, const QByteArray& bytes) {
    if (pfad.isEmpty())
        return false;
    const QFileInfo info(pfad);
    // A device or a folder under that name is not ours to replace.
    if (info.exists() && !info.isFile())
        return false;
    if (!ordnerAnlegen(pfad))
        return false;
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    // cancelWriting discards the temporary file, so the old content stays.
    if (datei.write(bytes) != bytes.size()) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

Dateiinhalt dateiLesen(const QString& pfad, qint64 hoechstens) {
    Dateiinhalt inhalt;
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !info.exists())
        return inhalt;
    // gefunden is set before the open, so a folder or an unreadable file reports found, with ganz
    // false and no bytes.
    inhalt.gefunden = true;
    QFile datei(pfad);
    if (info.isDir() || !datei.open(QIODevice::ReadOnly))
        return inhalt;
    const qint64 groesse = datei.size();
    if (groesse > 0)
        inhalt.bytes.reserve(static_cast<std::size_t>(std::min(groesse, hoechstens)));
    // Read in blocks: the size of a special file may be unknown, and a file may grow while it is read.
    constexpr qint64 Block = 1 << 20;
    // Example: a limit of 3 MiB and a 2.5 MiB file reads 1 MiB, 1 MiB and 0.5 MiB, then a zero
    // read sets ganz.
    while (static_cast<qint64>(inhalt.bytes.size()) < hoechstens) {
        const qint64 alt = static_cast<qint64>(inhalt.bytes.size());
        const qint64 menge = std::min(Block, hoechstens - alt);
        inhalt.bytes.resize(static_cast<std::size_t>(alt + menge));
        const qint64 gelesen = datei.read(inhalt.bytes.data() + alt, menge);
        // On a read error the bytes read so far are kept and ganz stays false.
        if (gelesen < 0) {
            inhalt.bytes.resize(static_cast<std::size_t>(alt));
            return inhalt;
        }
        inhalt.bytes.resize(static_cast<std::size_t>(alt + gelesen));
        if (gelesen == 0) {
            inhalt.ganz = true;
            return inhalt;
        }
    }
    // At the limit: whole only when nothing follows.
    char mehr = 0;
    // The extra byte tells a file of exactly hoechstens bytes (read gives 0) from a longer one.
    inhalt.ganz = datei.read(&mehr, 1) == 0;
    return inhalt;
}

std::optional<char> letztesByte(const QString& pfad) {
    QFile datei(pfad);
    if (pfad.isEmpty() || !datei.open(QIODevice::ReadOnly) || datei.size() <= 0 ||
        !datei.seek(datei.size() - 1))
        return std::nullopt;
    char c = 0;
    if (datei.read(&c, 1) != 1)
        return std::nullopt;
    return c;
}

QString dateidialogStart(const QString& ordner, const QString& dateiname) {
    if (ordner.isEmpty())
        return dateiname;
    const QFileInfo info(ordner);
    // A path that is not an existing folder (a file, or one that has gone) gives its parent
    // folder.
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    return dateiname.isEmpty() ? folder : folder + QLatin1Char('/') + dateiname;
}

} // namespace tintora
