#pragma once
// Pictures as the window holds them: true-colour pictures as three bytes per pixel in blue, green, red order,
// palette pictures as they are. Reading a file gives the picture or a German description of what went wrong;
// Qt's limit on the memory of one picture stays in force, so a small file that claims a huge picture is
// refused.
#include <QImage>
#include <QSize>
#include <QString>

namespace tintora {

// `bild` in the window's format (a null picture stays null).
QImage ansichtsformat(QImage bild);

struct Bildergebnis {
    QImage bild;    // null when the file could not be read
    QString fehler; // what went wrong, for the user; empty on success
};

// The picture of a file (bitmap, JPEG or any format Qt reads) in the window's format.
Bildergebnis bildDateiLesen(const QString& pfad);
// Only the top left corner of the picture, at most `ecke` large: what a pot shows of it. Formats that can
// decode a part decode only that part.
Bildergebnis bildEckeLesen(const QString& pfad, QSize ecke);

} // namespace tintora
