#pragma once
// The hourglass for the whole screen while the program works (a file is written, a folder tree searched):
// set for the lifetime of the object, so that it is restored on every way out.
#include <QCursor>
#include <QGuiApplication>

namespace tintora {

class Sanduhr {
public:
    Sanduhr() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QGuiApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

} // namespace tintora
