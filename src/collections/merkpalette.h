#pragma once
// The memo file's colours as a palette to export.
#include "collections/merkdatei.h"
#include "collections/palettendatei.h"

#include <vector>

namespace tintora {

// Every line of the memo file that has a colour, in file order, with the line's note as the colour's name
// (merkzeileNotiz). Lines without a colour are left out.
std::vector<Palettenfarbe> merkfarbenAlsPalette(const Merkdatei& d);

} // namespace tintora
