// Fuzz target for the window-position rule: the stored texts of the window position (switch, left, top,
// width, height; the input's lines in this order) as they come from a hand-edited settings file.
//
// Rules checked: every value decided is finite; a switch that reads as 0 gives the default place; a stored
// left edge below 0 maximizes; otherwise width and height are the stored ones unless far beyond the screen
// (then the screen's) or below 0 (then 0); a left or top edge lies within a tenth of the screen from its
// edges and differs from the stored one only when it was pulled back so that the window ends at the screen's
// edge or into that room; a stored value written back with positionswertText reads as the same value.
#include "colour/zahlen.h"
#include "system/fensterposition_regel.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

using namespace tintora;

constexpr float BildschirmBreite = 1920 * 15.0f; // twips
constexpr float BildschirmHoehe = 1080 * 15.0f;
constexpr Fensterrechteck Bisher{1125, 450, 12795, 8385};

void pruefen(bool bedingung) {
    if (!bedingung)
        std::abort();
}

void endlich(const std::optional<float>& wert) {
    pruefen(!wert || std::isfinite(*wert));
}

// The size as the rule keeps it: far beyond the screen it becomes the screen's, below 0 it becomes 0.
std::optional<float> begrenzt(std::optional<float> groesse, float bildschirm) {
    if (groesse && *groesse < 0.0f)
        return 0.0f;
    if (groesse && *groesse > bildschirm + bildschirm / 10.0f)
        return bildschirm;
    return groesse;
}

// An edge that is not the stored one must have been pulled back: to screen − size, or into the room of a
// tenth of the screen that keeps the title bar in reach.
void kantePruefen(const std::optional<float>& kante, const std::optional<float>& gespeichert,
                  const std::optional<float>& groesse, std::optional<float> bisherGroesse, float bildschirm) {
    const float raum = bildschirm / 10.0f;
    if (kante)
        pruefen(*kante >= -raum && *kante <= bildschirm - raum);
    if (kante == gespeichert)
        return;
    const std::optional<float> g = groesse ? groesse : bisherGroesse;
    pruefen(kante && ((g && *kante == bildschirm - *g) || *kante == 0.0f || *kante == bildschirm - raum));
}

void zielPruefen(const Fensterziel& ziel, const GespeicherteFensterposition& g, bool mitBisher) {
    for (const auto* wert : {&ziel.links, &ziel.oben, &ziel.breite, &ziel.hoehe})
        endlich(*wert);
    if (fuehrendeZahl(g.einschalten) == 0.0) {
        pruefen(ziel.zustand == Fensterziel::Zustand::Normal && ziel.links == 0.0f && ziel.oben == 0.0f &&
                ziel.breite == static_cast<float>(BreiteEingefahren) && ziel.hoehe.has_value());
        return;
    }
    const std::optional<float> links = positionswertLesen(g.links), oben = positionswertLesen(g.oben),
                               breite = positionswertLesen(g.breite), hoehe = positionswertLesen(g.hoehe);
    if (links.value_or(0.0f) < 0.0f) {
        pruefen(ziel.zustand == Fensterziel::Zustand::Maximiert && !ziel.links && !ziel.oben &&
                !ziel.breite && !ziel.hoehe);
        return;
    }
    pruefen(ziel.zustand == Fensterziel::Zustand::Unveraendert);
    pruefen(ziel.breite == begrenzt(breite, BildschirmBreite) &&
            ziel.hoehe == begrenzt(hoehe, BildschirmHoehe));
    kantePruefen(ziel.links, links, ziel.breite,
                 mitBisher ? std::optional<float>(Bisher.breite) : std::nullopt, BildschirmBreite);
    kantePruefen(ziel.oben, oben, ziel.hoehe, mitBisher ? std::optional<float>(Bisher.hoehe) : std::nullopt,
                 BildschirmHoehe);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::array<std::string_view, 5> teile{};
    for (std::string_view& teil : teile) {
        const std::size_t ende = rest.find('\n');
        teil = rest.substr(0, ende);
        rest = ende == std::string_view::npos ? std::string_view() : rest.substr(ende + 1);
    }
    const GespeicherteFensterposition gespeichert{teile[0], teile[1], teile[2], teile[3], teile[4]};

    zielPruefen(fensterzielBerechnen(gespeichert, BildschirmBreite, BildschirmHoehe), gespeichert, false);
    zielPruefen(fensterzielBerechnen(gespeichert, BildschirmBreite, BildschirmHoehe, Bisher), gespeichert,
                true);

    for (std::string_view text : teile) {
        if (const std::optional<float> wert = positionswertLesen(text)) {
            pruefen(std::isfinite(*wert));
            pruefen(positionswertLesen(positionswertText(*wert)) == *wert);
        }
    }
    return 0;
}
