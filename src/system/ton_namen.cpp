/*
 * Maps the sound numbers 1 to 8 onto a fixed table of names, counting from one.
 */
#include "system/ton_namen.h"

#include <array>

namespace tintora {

std::string_view tonName(int nummer) {
    static constexpr std::array<std::string_view, 8> namen = {
        "abgebrochen", "standard", "blubb", "einblenden", "ausblenden", "loeschen", "papierkorb", "speichern",
    };
    if (nummer < 1 || nummer > static_cast<int>(namen.size()))
        return namen[0];
    // For example, 3 gives index 2, which is "blubb".
    return namen[static_cast<std::size_t>(nummer - 1)];
}

} // namespace tintora
