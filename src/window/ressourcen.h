#pragma once
// Pictures, icons and cursors carried with the program.
#include <QCursor>
#include <QImage>
#include <QString>

namespace tintora {

// Built-in picture 100..108 from the resources; a null image for any other number.
QImage eingebautesBild(int nummer);

// ":/icons/<name>.svg"
QString symbolPfad(const QString& name);

// A cursor drawn from ":/cursors/<name>.svg" (hot spot in pixels of a 32 x 32 picture).
QCursor eigenerCursor(const QString& name, int hotX = 0, int hotY = 0);

} // namespace tintora
