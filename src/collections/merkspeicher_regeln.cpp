/*
 * Helpers on plain values for the palette memories: counting shown pots and building the dialog
 * texts.
 */
#include "collections/merkspeicher_regeln.h"

namespace tintora {

int gezeigteTopfzahl(const std::vector<std::string>& gespeichert) {
    // Scans from the end, so {"a", "", "b", ""} gives 3.
    for (std::size_t i = gespeichert.size(); i > 0; --i)
        if (!gespeichert[i - 1].empty())
            return static_cast<int>(i);
    return 0;
}

std::string merkspeicherAufforderung() {
    return "Farbtöpfe speichern unter...\r\nTitel bestätigen oder ändern:";
}

std::string leerMeldung(std::string_view titel) {
    return "Leer\r\n" + std::string(titel);
}

} // namespace tintora
