#include "system/fensterposition_regel.h"

#include "colour/zahlen.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tintora {

namespace {

constexpr float HoeheStandard = 8600.0f;

// Pulls one edge back onto the screen: when anfang + groesse passes the screen, anfang becomes
// screen − groesse. `bisherAnfang`/`bisherGroesse` stand in for absent values when known.
void kanteZurueckholen(std::optional<float>& anfang, const std::optional<float>& groesse,
                       std::optional<float> bisherAnfang, std::optional<float> bisherGroesse,
                       float bildschirm) {
    const std::optional<float> a = anfang ? anfang : bisherAnfang;
    const std::optional<float> g = groesse ? groesse : bisherGroesse;
    if (!a || !g) {
        return;
    }
    if (*a + *g > bildschirm) {
        anfang = bildschirm - *g;
    }
}

Fensterziel berechnen(const GespeicherteFensterposition& gespeichert, float bildschirmBreite,
                      float bildschirmHoehe, const std::optional<Fensterrechteck>& bisher) {
    Fensterziel ziel;
    if (fuehrendeZahl(gespeichert.einschalten) == 0.0) {
        ziel.zustand = Fensterziel::Zustand::Normal;
        ziel.links = 0.0f;
        ziel.oben = 0.0f;
        ziel.breite = static_cast<float>(BreiteEingefahren);
        ziel.hoehe = HoeheStandard;
        return ziel;
    }

    // A window saved while maximized has a negative left edge. A left edge that does not convert counts as 0.
    if (positionswertLesen(gespeichert.links).value_or(0.0f) < 0.0f) {
        ziel.zustand = Fensterziel::Zustand::Maximiert;
        return ziel;
    }

    ziel.zustand = Fensterziel::Zustand::Unveraendert;
    ziel.links = positionswertLesen(gespeichert.links);
    ziel.oben = positionswertLesen(gespeichert.oben);
    ziel.breite = positionswertLesen(gespeichert.breite);
    ziel.hoehe = positionswertLesen(gespeichert.hoehe);

    std::optional<float> bisherLinks, bisherOben, bisherBreite, bisherHoehe;
    if (bisher) {
        bisherLinks = bisher->links;
        bisherOben = bisher->oben;
        bisherBreite = bisher->breite;
        bisherHoehe = bisher->hoehe;
    }
    kanteZurueckholen(ziel.links, ziel.breite, bisherLinks, bisherBreite, bildschirmBreite);
    kanteZurueckholen(ziel.oben, ziel.hoehe, bisherOben, bisherHoehe, bildschirmHoehe);
    return ziel;
}

} // namespace

Fensterziel fensterzielBerechnen(const GespeicherteFensterposition& gespeichert, float bildschirmBreite,
                                 float bildschirmHoehe) {
    return berechnen(gespeichert, bildschirmBreite, bildschirmHoehe, std::nullopt);
}

Fensterziel fensterzielBerechnen(const GespeicherteFensterposition& gespeichert, float bildschirmBreite,
                                 float bildschirmHoehe, const Fensterrechteck& bisher) {
    return berechnen(gespeichert, bildschirmBreite, bildschirmHoehe, bisher);
}

std::optional<float> positionswertLesen(std::string_view text) {
    const std::optional<double> zahl = ganzerTextAlsZahl(text);
    if (!zahl || !std::isfinite(*zahl) || std::fabs(*zahl) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(*zahl);
}

std::string positionswertText(float twips) {
    char puffer[64];
    auto [ende, ec] = std::to_chars(puffer, puffer + sizeof puffer, twips);
    (void)ec; // 64 characters hold the shortest form of every float
    return std::string(puffer, ende);
}

} // namespace tintora
