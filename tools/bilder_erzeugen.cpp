// Writes the built-in pictures as BMP files: tintora_bilder_erzeugen <folder>
#include "dateien_schreiben.h"
#include "pictures/bmp_schreiber.h"
#include "pictures/eingebaute_bilder.h"

#include <string>

int main(int argc, char** argv) {
    const auto ziel = tintora::werkzeug::zielordner(argc, argv, "tintora_bilder_erzeugen");
    // zielordner returns no path on a wrong call and supplies the exit code itself.
    if (!ziel.pfad)
        return ziel.fehlercode;
    for (int nummer = tintora::ErstesEingebautesBild; nummer <= tintora::LetztesEingebautesBild; ++nummer) {
        const auto bmp = tintora::alsBmp(tintora::erzeugeEingebautesBild(nummer));
        const auto pfad = *ziel.pfad / (std::to_string(nummer) + ".bmp");
        // The first picture that encodes to nothing or fails to write ends the run with status 1.
        // Files already written stay in place.
        if (bmp.empty() || !tintora::werkzeug::schreibeDatei(pfad, bmp)) {
            std::cerr << "Bild " << nummer << " kann nicht nach " << pfad << " geschrieben werden\n";
            return 1;
        }
    }
    return 0;
}
