/*
 * Holds the CSS named colours as a compile-time table sorted by name. It reads a name without
 * regard to case by binary search over that table. It finds the name nearest to a colour by a
 * linear scan over OKLab coordinates that are worked out once and then cached. A compile-time
 * check guards the sort order, because both the lookup and the tie rule of the nearest-name search
 * depend on it. The OKLab cache is built in table order, so cache index i belongs to entry i.
 */
#include "colour/css_farbnamen.h"

#include "colour/farbmodelle.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace tintora {

namespace {

// Splits a 0xRRGGBB literal into its three bytes, red from the top byte and blue from the lowest;
// for example, 0x123456 gives {18, 52, 86}.
constexpr Anteile hex(std::uint32_t rrggbb) {
    return {static_cast<int>(rrggbb >> 16), static_cast<int>((rrggbb >> 8) & 0xff),
            static_cast<int>(rrggbb & 0xff)};
}

// The array size is part of the type, so a list with more than 148 initialisers does not compile;
// entries must stay in alphabetical order for the assert below.
constexpr std::array<CssFarbname, 148> Namen{{
    {"aliceblue", hex(0xf0f8ff)},
    {"antiquewhite", hex(0xfaebd7)},
    {"aqua", hex(0x00ffff)},
    {"aquamarine", hex(0x7fffd4)},
    {"azure", hex(0xf0ffff)},
    {"beige", hex(0xf5f5dc)},
    {"bisque", hex(0xffe4c4)},
    {"black", hex(0x000000)},
    {"blanchedalmond", hex(0xffebcd)},
    {"blue", hex(0x0000ff)},
    {"blueviolet", hex(0x8a2be2)},
    {"brown", hex(0xa52a2a)},
    {"burlywood", hex(0xdeb887)},
    {"cadetblue", hex(0x5f9ea0)},
    {"chartreuse", hex(0x7fff00)},
    {"chocolate", hex(0xd2691e)},
    {"coral", hex(0xff7f50)},
    {"cornflowerblue", hex(0x6495ed)},
    {"cornsilk", hex(0xfff8dc)},
    {"crimson", hex(0xdc143c)},
    {"cyan", hex(0x00ffff)},
    {"darkblue", hex(0x00008b)},
    {"darkcyan", hex(0x008b8b)},
    {"darkgoldenrod", hex(0xb8860b)},
    {"darkgray", hex(0xa9a9a9)},
    {"darkgreen", hex(0x006400)},
    {"darkgrey", hex(0xa9a9a9)},
    {"darkkhaki", hex(0xbdb76b)},
    {"darkmagenta", hex(0x8b008b)},
    {"darkolivegreen", hex(0x556b2f)},
    {"darkorange", hex(0xff8c00)},
    {"darkorchid", hex(0x9932cc)},
    {"darkred", hex(0x8b0000)},
    {"darksalmon", hex(0xe9967a)},
    {"darkseagreen", hex(0x8fbc8f)},
    {"darkslateblue", hex(0x483d8b)},
    {"darkslategray", hex(0x2f4f4f)},
    {"darkslategrey", hex(0x2f4f4f)},
    {"darkturquoise", hex(0x00ced1)},
    {"darkviolet", hex(0x9400d3)},
    {"deeppink", hex(0xff1493)},
    {"deepskyblue", hex(0x00bfff)},
    {"dimgray", hex(0x696969)},
    {"dimgrey", hex(0x696969)},
    {"dodgerblue", hex(0x1e90ff)},
    {"firebrick", hex(0xb22222)},
    {"floralwhite", hex(0xfffaf0)},
    {"forestgreen", hex(0x228b22)},
    {"fuchsia", hex(0xff00ff)},
    {"gainsboro", hex(0xdcdcdc)},
    {"ghostwhite", hex(0xf8f8ff)},
    {"gold", hex(0xffd700)},
    {"goldenrod", hex(0xdaa520)},
    {"gray", hex(0x808080)},
    {"green", hex(0x008000)},
    {"greenyellow", hex(0xadff2f)},
    {"grey", hex(0x808080)},
    {"honeydew", hex(0xf0fff0)},
    {"hotpink", hex(0xff69b4)},
    {"indianred", hex(0xcd5c5c)},
    {"indigo", hex(0x4b0082)},
    {"ivory", hex(0xfffff0)},
    {"khaki", hex(0xf0e68c)},
    {"lavender", hex(0xe6e6fa)},
    {"lavenderblush", hex(0xfff0f5)},
    {"lawngreen", hex(0x7cfc00)},
    {"lemonchiffon", hex(0xfffacd)},
    {"lightblue", hex(0xadd8e6)},
    {"lightcoral", hex(0xf08080)},
    {"lightcyan", hex(0xe0ffff)},
    {"lightgoldenrodyellow", hex(0xfafad2)},
    {"lightgray", hex(0xd3d3d3)},
    {"lightgreen", hex(0x90ee90)},
    {"lightgrey", hex(0xd3d3d3)},
    {"lightpink", hex(0xffb6c1)},
    {"lightsalmon", hex(0xffa07a)},
    {"lightseagreen", hex(0x20b2aa)},
    {"lightskyblue", hex(0x87cefa)},
    {"lightslategray", hex(0x778899)},
    {"lightslategrey", hex(0x778899)},
    {"lightsteelblue", hex(0xb0c4de)},
    {"lightyellow", hex(0xffffe0)},
    {"lime", hex(0x00ff00)},
    {"limegreen", hex(0x32cd32)},
    {"linen", hex(0xfaf0e6)},
    {"magenta", hex(0xff00ff)},
    {"maroon", hex(0x800000)},
    {"mediumaquamarine", hex(0x66cdaa)},
    {"mediumblue", hex(0x0000cd)},
    {"mediumorchid", hex(0xba55d3)},
    {"mediumpurple", hex(0x9370db)},
    {"mediumseagreen", hex(0x3cb371)},
    {"mediumslateblue", hex(0x7b68ee)},
    {"mediumspringgreen", hex(0x00fa9a)},
    {"mediumturquoise", hex(0x48d1cc)},
    {"mediumvioletred", hex(0xc71585)},
    {"midnightblue", hex(0x191970)},
    {"mintcream", hex(0xf5fffa)},
    {"mistyrose", hex(0xffe4e1)},
    {"moccasin", hex(0xffe4b5)},
    {"navajowhite", hex(0xffdead)},
    {"navy", hex(0x000080)},
    {"oldlace", hex(0xfdf5e6)},
    {"olive", hex(0x808000)},
    {"olivedrab", hex(0x6b8e23)},
    {"orange", hex(0xffa500)},
    {"orangered", hex(0xff4500)},
    {"orchid", hex(0xda70d6)},
    {"palegoldenrod", hex(0xeee8aa)},
    {"palegreen", hex(0x98fb98)},
    {"paleturquoise", hex(0xafeeee)},
    {"palevioletred", hex(0xdb7093)},
    {"papayawhip", hex(0xffefd5)},
    {"peachpuff", hex(0xffdab9)},
    {"peru", hex(0xcd853f)},
    {"pink", hex(0xffc0cb)},
    {"plum", hex(0xdda0dd)},
    {"powderblue", hex(0xb0e0e6)},
    {"purple", hex(0x800080)},
    {"rebeccapurple", hex(0x663399)},
    {"red", hex(0xff0000)},
    {"rosybrown", hex(0xbc8f8f)},
    {"royalblue", hex(0x4169e1)},
    {"saddlebrown", hex(0x8b4513)},
    {"salmon", hex(0xfa8072)},
    {"sandybrown", hex(0xf4a460)},
    {"seagreen", hex(0x2e8b57)},
    {"seashell", hex(0xfff5ee)},
    {"sienna", hex(0xa0522d)},
    {"silver", hex(0xc0c0c0)},
    {"skyblue", hex(0x87ceeb)},
    {"slateblue", hex(0x6a5acd)},
    {"slategray", hex(0x708090)},
    {"slategrey", hex(0x708090)},
    {"snow", hex(0xfffafa)},
    {"springgreen", hex(0x00ff7f)},
    {"steelblue", hex(0x4682b4)},
    {"tan", hex(0xd2b48c)},
    {"teal", hex(0x008080)},
    {"thistle", hex(0xd8bfd8)},
    {"tomato", hex(0xff6347)},
    {"turquoise", hex(0x40e0d0)},
    {"violet", hex(0xee82ee)},
    {"wheat", hex(0xf5deb3)},
    {"white", hex(0xffffff)},
    {"whitesmoke", hex(0xf5f5f5)},
    {"yellow", hex(0xffff00)},
    {"yellowgreen", hex(0x9acd32)},
}};

// std::lower_bound in cssNameLesen needs this order, and the strict tie rule in naechsterCssName
// needs it so that the alphabetically first synonym wins; a name inserted out of place stops the
// build here.
static_assert(std::is_sorted(Namen.begin(), Namen.end(),
                             [](const CssFarbname& a, const CssFarbname& b) { return a.name < b.name; }),
              "the names are kept in alphabetical order for the lookup");

// Sizes the lowering buffer in cssNameLesen, so it must be at least the length of the longest
// entry; longer inputs are rejected before any copying, which keeps the copy within the buffer.
constexpr std::size_t LaengsterName = 20; // "lightgoldenrodyellow"

// Lowers only ASCII A to Z and does not depend on the locale; every other byte passes unchanged,
// so non-ASCII text can never match a name.
char klein(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The names' OKLab coordinates, worked out once on first use.
const std::array<OkLab, Namen.size()>& namenImOklab() {
    // A function-local static, initialised by the first caller only, so the 148 conversions happen
    // at most once per program run.
    static const std::array<OkLab, Namen.size()> lagen = [] {
        std::array<OkLab, Namen.size()> l{};
        for (std::size_t i = 0; i < Namen.size(); ++i)
            l[i] = oklabAus(Namen[i].farbe);
        return l;
    }();
    return lagen;
}

} // namespace

// Views the static table itself, so the span stays valid for the whole program.
std::span<const CssFarbname> cssFarbnamen() {
    return Namen;
}

// Lowers the name into a stack buffer, then binary-searches the table; for example,
// "RebeccaPurple" becomes "rebeccapurple" and is found.
std::optional<Anteile> cssNameLesen(std::string_view name) {
    if (name.empty() || name.size() > LaengsterName)
        return std::nullopt;
    char puffer[LaengsterName];
    std::transform(name.begin(), name.end(), puffer, klein);
    const std::string_view gesucht(puffer, name.size());
    const auto it = std::lower_bound(Namen.begin(), Namen.end(), gesucht,
                                     [](const CssFarbname& n, std::string_view t) { return n.name < t; });
    // lower_bound returns the first entry not less than the key, which may be a longer name
    // starting with it ("dark" lands on "darkblue"), so an exact match is still required.
    if (it == Namen.end() || it->name != gesucht)
        return std::nullopt;
    return it->farbe;
}

// Compares squared distances, which rank candidates the same as true distances without a square
// root. The strict < keeps the earliest index on a tie, so of "aqua" and "cyan", which share one
// colour, "aqua" is returned.
std::string_view naechsterCssName(Anteile farbe) {
    const OkLab ziel = oklabAus(farbe);
    const auto& lagen = namenImOklab();
    double bester = std::numeric_limits<double>::infinity();
    std::size_t gefunden = 0;
    for (std::size_t i = 0; i < lagen.size(); ++i) {
        const double dl = lagen[i].l - ziel.l;
        const double da = lagen[i].a - ziel.a;
        const double db = lagen[i].b - ziel.b;
        const double abstand = dl * dl + da * da + db * db;
        if (abstand < bester) {
            bester = abstand;
            gefunden = i;
        }
    }
    return Namen[gefunden].name;
}

} // namespace tintora
