#pragma once
// Work that the window's first paint does not need: run once, just after the first paint of a control that
// every width of the window shows.
#include <functional>

class QObject;
class QWidget;

namespace tintora {

// Calls `arbeit` once, from the event loop, after `w` has been painted for the first time. Nothing happens
// when `w` or `kontext` (the object whose work it is) goes first.
void nachErsterZeichnung(QWidget* w, QObject* kontext, std::function<void()> arbeit);

} // namespace tintora
