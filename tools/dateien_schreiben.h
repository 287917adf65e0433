#pragma once
// What the build-time generators share: the target folder from the command line and writing one file.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <system_error>
#include <vector>

namespace tintora::werkzeug {

inline bool schreibeDatei(const std::filesystem::path& pfad, const std::vector<std::uint8_t>& inhalt) {
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei.write(reinterpret_cast<const char*>(inhalt.data()), static_cast<std::streamsize>(inhalt.size()));
    datei.close();
    return static_cast<bool>(datei);
}

// The folder named as the only argument, created when it is missing. Nothing when the call is wrong (exit
// code 2) or the folder cannot be made (exit code 1); the message is already printed.
struct Zielordner {
    std::optional<std::filesystem::path> pfad;
    int fehlercode = 0;
};

inline Zielordner zielordner(int argc, char** argv, const char* programm) {
    if (argc != 2) {
        std::cerr << "Aufruf: " << (argc > 0 ? argv[0] : programm) << " <Ordner>\n";
        return {std::nullopt, 2};
    }
    const std::filesystem::path ordner(argv[1]);
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    if (fehler) {
        std::cerr << "Ordner " << ordner << " kann nicht angelegt werden: " << fehler.message() << '\n';
        return {std::nullopt, 1};
    }
    return {ordner, 0};
}

} // namespace tintora::werkzeug
