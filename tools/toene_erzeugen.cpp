// Writes the built-in switch sounds as WAV files: tintora_toene_erzeugen <folder>
#include "system/eingebaute_toene.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

namespace {

bool schreibeDatei(const std::filesystem::path& pfad, const std::vector<std::uint8_t>& inhalt) {
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei.write(reinterpret_cast<const char*>(inhalt.data()), static_cast<std::streamsize>(inhalt.size()));
    datei.close();
    return static_cast<bool>(datei);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Aufruf: " << (argc > 0 ? argv[0] : "tintora_toene_erzeugen") << " <Ordner>\n";
        return 2;
    }
    const std::filesystem::path ordner(argv[1]);
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    if (fehler) {
        std::cerr << "Ordner " << ordner << " kann nicht angelegt werden: " << fehler.message() << '\n';
        return 1;
    }
    for (const std::string& name : tintora::eingebauteToene()) {
        const auto wav = tintora::erzeugeEingebautenTon(name);
        const auto pfad = ordner / (name + ".wav");
        if (wav.empty() || !schreibeDatei(pfad, wav)) {
            std::cerr << "Ton " << name << " kann nicht nach " << pfad << " geschrieben werden\n";
            return 1;
        }
    }
    return 0;
}
