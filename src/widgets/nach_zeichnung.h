#pragma once
// Work that the window's first paint does not need: run once, just after the first paint of a control that
// every width of the window shows.
#include <functional>

class QWidget;

namespace tintora {

// Calls `arbeit` once, from the event loop, after `w` has been painted for the first time. Nothing happens
// when `w` goes first.
void nachErsterZeichnung(QWidget* w, std::function<void()> arbeit);

} // namespace tintora
