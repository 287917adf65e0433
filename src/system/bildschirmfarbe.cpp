#include "system/bildschirmfarbe.h"

#include "pictures/bildschirmlupe.h"

#include <QGuiApplication>

namespace tintora {

Bildschirmaufnahme farbeAufnehmen(const Aufnahmewege& wege) {
    QString portalGrund;
    if (const std::optional<QString> hindernis = wege.portalHindernis()) {
        portalGrund = *hindernis;
    } else {
        const Bildschirmaufnahme portal = wege.portalWaehlen();
        if (portal.ergebnis != Bildschirmaufnahme::Ergebnis::Unmoeglich)
            return portal;
        portalGrund = QStringLiteral("die Farbauswahl des Desktops ist gescheitert (%1)").arg(portal.grund);
    }
    if (const std::optional<QString> fenstersystem = wege.lupeHindernis()) {
        return Bildschirmaufnahme::unmoeglich(
            QStringLiteral(
                "Die Farbe kann nicht vom Bildschirm aufgenommen werden: %1. Die eigene Bildschirmlupe "
                "des Programms gibt es nur unter X11, diese Sitzung läuft mit „%2“.")
                .arg(portalGrund, *fenstersystem));
    }
    return wege.lupe();
}

namespace {

Bildschirmaufnahme lupeAufnehmen() {
    std::vector<Schirmbild> bilder = schirmeAufnehmen();
    if (bilder.empty())
        return Bildschirmaufnahme::unmoeglich(
            QStringLiteral("Das Bild des Bildschirms konnte nicht aufgenommen werden."));
    Bildschirmlupe lupe(std::move(bilder));
    lupe.zeigen();
    const std::optional<Anteile> farbe = lupe.warten();
    if (!farbe)
        return Bildschirmaufnahme::abgebrochen();
    return Bildschirmaufnahme::farbe(farbe->rot, farbe->gruen, farbe->blau);
}

} // namespace

Aufnahmewege echteAufnahmewege(QWidget* /*fenster*/) {
    Aufnahmewege wege;
    wege.portalHindernis = [] {
        return std::optional<QString>(QStringLiteral("kein Desktop-Portal mit Farbauswahl vorhanden"));
    };
    wege.portalWaehlen = [] {
        return Bildschirmaufnahme::abgebrochen();
    };
    wege.lupeHindernis = []() -> std::optional<QString> {
        const QString name = QGuiApplication::platformName();
        if (name == QLatin1String("xcb"))
            return std::nullopt;
        return name;
    };
    wege.lupe = lupeAufnehmen;
    return wege;
}

Bildschirmaufnahme bildschirmFarbeAufnehmen(QWidget* fenster) {
    return farbeAufnehmen(echteAufnahmewege(fenster));
}

} // namespace tintora
