/*
 * Builds the spoken text by appending the decimal red, green and blue components after the field
 * name.
 */
#include "colour/farbansage.h"

namespace tintora {

std::string farbansage(std::string_view was, Farbzahl farbe) {
    const Anteile a = anteileVon(farbe);
    std::string text(was);
    text += ": Rot " + std::to_string(a.rot) + ", Grün " + std::to_string(a.gruen) + ", Blau " +
            std::to_string(a.blau);
    return text;
}

} // namespace tintora
