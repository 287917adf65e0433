#pragma once
// Plain file queries and writes that several areas use: whether a file exists, the file name of a path, the
// last change of a file, reading a whole file, appending to a file and replacing a file in one step. No shell
// is involved.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <string>

namespace tintora {

// True for an existing file; a folder or a missing path gives false.
bool dateiExistiert(const QString& pfad);
// The last component of a path ("/a/b/bild.jpg" gives "bild.jpg"); both separators count.
QString dateiName(const QString& pfad);
// The date and time of the file's last change; invalid when there is no such file.
QDateTime letzteAenderung(const QString& pfad);
// Appends the bytes to the file, creating it and its folder when missing. False when they could not be
// written completely.
bool bytesAnhaengen(const QString& pfad, const QByteArray& bytes);
// Replaces the file's content in one step: the new content is written beside it and then takes its place, so
// a crash or a full disk leaves either the old file or the new one, whole. Creates the folder when missing.
// A path that is not a regular file (a folder, a device) is refused. False when the file is unchanged.
bool dateiErsetzen(const QString& pfad, const QByteArray& bytes);

// Deletes a file (not a folder). False when it is still there or was never a file.
bool dateiLoeschen(const QString& pfad);
// Lets the file be run by whoever may read it (a launcher on the desktop must be executable). False when
// there is no such file or its permissions could not be changed.
bool ausfuehrbarMachen(const QString& pfad);
// The size of a file in bytes; nothing when there is no such file.
std::optional<qint64> dateiGroesse(const QString& pfad);
// The first file named `name` anywhere below `wurzel` (the folder itself first, then its subfolders, at any
// depth, without following links to folders); nothing when there is none.
std::optional<QString> imBaumSuchen(const QString& wurzel, const QString& name);

// A whole file as read: `gefunden` false when there is no such file; `ganz` false when the file could not be
// read to its end (a read error, or more than `hoechstens` bytes: then the bytes up to the limit).
struct Dateiinhalt {
    bool gefunden = false;
    bool ganz = false;
    std::string bytes;
};
Dateiinhalt dateiLesen(const QString& pfad, qint64 hoechstens);
// The file's last byte; nothing for an empty or missing file.
std::optional<char> letztesByte(const QString& pfad);

// Where the open-file dialog starts: `ordner` is a folder, or a file (also one that has gone) whose folder is
// meant; `dateiname` the proposed name in it.
QString dateidialogStart(const QString& ordner, const QString& dateiname);

} // namespace tintora
