#pragma once
// What a screen reader says for a field that holds a colour: its name as the user sees it and the colour's
// components, "Topf 3: Rot 200, Grün 50, Blau 100".
#include "colour/farbwerte.h"

#include <string>
#include <string_view>

namespace tintora {

// `was` names the field ("Topf 3"); a system colour reference is announced with its resolved components.
std::string farbansage(std::string_view was, Farbzahl farbe);

} // namespace tintora
