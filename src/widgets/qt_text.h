#pragma once
// Texts of the Qt-free core as Qt strings.
#include "colour/zahlen.h"

#include <QString>
#include <string_view>

namespace tintora {

inline QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A whole number as the program writes it (no leading zeros, no grouping).
inline QString qDezimal(long long wert) {
    return qText(dezimalText(wert));
}

} // namespace tintora
