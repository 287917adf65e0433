// Runs a fuzz target on stored inputs instead of libFuzzer's: every file named on the command line and every
// regular file in a folder named there (not recursively, in name order). The GCC build links each target with
// this main and replays its seed files as a test, so the targets are built and run where clang is absent.
//
//   tintora_<ziel>_nachspielen DATEI_ODER_ORDNER ...
//
// Exit status: 0 when every input ran; 1 when a path does not exist, a file cannot be read or no input was
// found; the target
// itself aborts on a broken rule.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::optional<std::vector<std::uint8_t>> lesen(const fs::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei)
        return std::nullopt;
    std::vector<std::uint8_t> daten{std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    if (datei.bad())
        return std::nullopt;
    return daten;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: %s DATEI_ODER_ORDNER ...\n", argv[0]);
        return 1;
    }
    std::vector<fs::path> eingaben;
    for (int i = 1; i < argc; ++i) {
        const fs::path pfad(argv[i]);
        std::error_code fehler;
        if (fs::is_directory(pfad, fehler)) {
            std::vector<fs::path> inhalt;
            for (const fs::directory_entry& eintrag : fs::directory_iterator(pfad))
                if (eintrag.is_regular_file())
                    inhalt.push_back(eintrag.path());
            std::sort(inhalt.begin(), inhalt.end());
            eingaben.insert(eingaben.end(), inhalt.begin(), inhalt.end());
        } else if (fs::is_regular_file(pfad, fehler)) {
            eingaben.push_back(pfad);
        } else {
            std::fprintf(stderr, "%s: nicht gefunden: %s\n", argv[0], argv[i]);
            return 1;
        }
    }
    if (eingaben.empty()) {
        std::fprintf(stderr, "%s: keine Eingaben\n", argv[0]);
        return 1;
    }
    for (const fs::path& pfad : eingaben) {
        const std::optional<std::vector<std::uint8_t>> daten = lesen(pfad);
        if (!daten) {
            std::fprintf(stderr, "%s: nicht lesbar: %s\n", argv[0], pfad.c_str());
            return 1;
        }
        LLVMFuzzerTestOneInput(daten->data(), daten->size());
    }
    std::printf("%zu Eingaben ohne Befund\n", eingaben.size());
    return 0;
}
