#pragma once
// Plain file queries and writes that several areas use: whether a file exists, the file name of a path, the
// last change of a file and appending a line to a text file. No shell is involved.
#include <QDateTime>
#include <QString>

namespace tintora {

// True for an existing file; a folder or a missing path gives false.
bool dateiExistiert(const QString& pfad);
// The last component of a path ("/a/b/bild.jpg" gives "bild.jpg"); both separators count.
QString dateiName(const QString& pfad);
// The date and time of the file's last change; invalid when there is no such file.
QDateTime letzteAenderung(const QString& pfad);
// Appends `zeile` and a line end (CR LF) in UTF-8 to the text file, creating it when missing. False when the
// line could not be written completely.
bool zeileAnhaengen(const QString& pfad, const QString& zeile);

// Where the open-file dialog starts: `ordner` is a folder, or a file (also one that has gone) whose folder is
// meant; `dateiname` the proposed name in it.
QString dateidialogStart(const QString& ordner, const QString& dateiname);

} // namespace tintora
