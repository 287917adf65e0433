#pragma once
// Bytes in failure messages: printable ASCII as it is, every other byte as "\xHH".
#include <string>

namespace tintora::test {

inline std::string sichtbar(const std::string& bytes) {
    std::string text;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F) {
            text.push_back(c);
        } else {
            static constexpr char Hex[] = "0123456789ABCDEF";
            text += "\\x";
            text.push_back(Hex[b >> 4]);
            text.push_back(Hex[b & 15]);
        }
    }
    return text;
}

} // namespace tintora::test
