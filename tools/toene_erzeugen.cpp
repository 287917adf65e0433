// Writes the built-in switch sounds as WAV files: tintora_toene_erzeugen <folder>
#include "dateien_schreiben.h"
#include "system/eingebaute_toene.h"

#include <string>

// Writes each name from eingebauteToene() as "<name>.wav" into the folder given as the only
// argument, stopping with exit code 1 at the first sound that fails.
int main(int argc, char** argv) {
    const auto ziel = tintora::werkzeug::zielordner(argc, argv, "tintora_toene_erzeugen");
    // The usage or folder message is already printed; pass on its code, 2 or 1.
    if (!ziel.pfad)
        return ziel.fehlercode;
    for (const std::string& name : tintora::eingebauteToene()) {
        const auto wav = tintora::erzeugeEingebautenTon(name);
        const auto pfad = *ziel.pfad / (name + ".wav");
        // An empty result counts as failure, so no empty WAV file is written.
        if (wav.empty() || !tintora::werkzeug::schreibeDatei(pfad, wav)) {
            std::cerr << "Ton " << name << " kann nicht nach " << pfad << " geschrieben werden\n";
            return 1;
        }
    }
    return 0;
}
