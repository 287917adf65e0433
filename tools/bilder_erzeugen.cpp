// Writes the built-in pictures as BMP files: tintora_bilder_erzeugen <folder>
#include "pictures/bmp_schreiber.h"
#include "pictures/eingebaute_bilder.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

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
        std::cerr << "Aufruf: " << (argc > 0 ? argv[0] : "tintora_bilder_erzeugen") << " <Ordner>\n";
        return 2;
    }
    const std::filesystem::path ordner(argv[1]);
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    if (fehler) {
        std::cerr << "Ordner " << ordner << " kann nicht angelegt werden: " << fehler.message() << '\n';
        return 1;
    }
    for (int nummer = tintora::ErstesEingebautesBild; nummer <= tintora::LetztesEingebautesBild; ++nummer) {
        const auto bmp = tintora::alsBmp(tintora::erzeugeEingebautesBild(nummer));
        const auto pfad = ordner / (std::to_string(nummer) + ".bmp");
        if (bmp.empty() || !schreibeDatei(pfad, bmp)) {
            std::cerr << "Bild " << nummer << " kann nicht nach " << pfad << " geschrieben werden\n";
            return 1;
        }
    }
    return 0;
}
