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

// A tenth of the screen: how far a window may be larger than the screen, or its corner off the screen's
// edge, and still stay as stored (a window saved just larger than the screen starts a little off its edges).
float spielraum(float bildschirm) {
    return bildschirm / 10.0f;
}

// A hand-edited size far beyond the screen would put the window, and its title bar, out of reach: such a size
// becomes the screen's own; a size below 0 becomes 0 (the window then takes its smallest size).
void groesseBegrenzen(std::optional<float>& groesse, float bildschirm) {
    if (!groesse)
        return;
    if (*groesse < 0.0f)
        groesse = 0.0f;
    else if (*groesse > bildschirm + spielraum(bildschirm))
        groesse = bildschirm;
}

// After the edge is pulled back: a corner more than the room above or left of the screen goes to the edge,
// and one near or beyond the far edge keeps the room on the screen, so the title bar can be reached.
void eckeBegrenzen(std::optional<float>& anfang, float bildschirm) {
    if (!anfang)
        return;
    if (*anfang < -spielraum(bildschirm))
        anfang = 0.0f;
    else if (*anfang > bildschirm - spielraum(bildschirm))
        anfang = bildschirm - spielraum(bildschirm);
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
    groesseBegrenzen(ziel.breite, bildschirmBreite);
    groesseBegrenzen(ziel.hoehe, bildschirmHoehe);
    kanteZurueckholen(ziel.links, ziel.breite, bisherLinks, bisherBreite, bildschirmBreite);
    kanteZurueckholen(ziel.oben, ziel.hoehe, bisherOben, bisherHoehe, bildschirmHoehe);
    eckeBegrenzen(ziel.links, bildschirmBreite);
    eckeBegrenzen(ziel.oben, bildschirmHoehe);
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
