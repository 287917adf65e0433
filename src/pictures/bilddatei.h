#pragma once
// Pictures as the window holds them: true-colour pictures as three bytes per pixel in blue, green, red order,
// palette pictures as they are.
#include <QImage>
#include <QString>

namespace tintora {

// `bild` in the window's format (a null picture stays null).
QImage ansichtsformat(QImage bild);
// The picture of a file (bitmap, JPEG or any format Qt reads) in the window's format; the null picture when
// the path is no readable picture file.
QImage bildDateiLaden(const QString& pfad);

} // namespace tintora
