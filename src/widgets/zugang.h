#pragma once
// Screen-reader names and roles for the window's self-painted controls: a picture box that reacts to a click
// is announced as a button with its German name, not as an anonymous area.
#include <QAccessible>
#include <QString>

class QWidget;

namespace tintora {

void zugaenglich(QWidget* w, QAccessible::Role rolle, const QString& name, const QString& beschreibung = {});

} // namespace tintora
