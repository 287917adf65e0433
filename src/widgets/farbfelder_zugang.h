#pragma once
// The painted grid of colour fields as screen readers see it: a list whose items are the fields, each named
// with its colour and pressable. Items are made only when a reader asks for them, so a palette of any size
// costs nothing until then.
namespace tintora {

// Makes every Farbfelder answer screen readers with the list above; call before the first question.
void farbfelderZugaenglich();

} // namespace tintora
