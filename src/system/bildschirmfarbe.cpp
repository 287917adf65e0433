/*
 * Picks a colour from the screen by walking four replaceable ways: farbeAufnehmen decides their
 * order, and echteAufnahmewege fills them with the real portal, the window-system check and the
 * loupe. A square larger than one pixel skips the portal and goes to the loupe, or fails with a
 * German reason. For a single pixel the portal is asked first, and only its Unmoeglich falls
 * through, with its reason carried into the loupe's refusal. The loupe freezes the screens, shows
 * itself and blocks in its wait until a colour or a cancel returns.
 */
#include "system/bildschirmfarbe.h"

#include "pictures/bildschirmlupe.h"
#include "system/portal_farbwahl.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace tintora {

Bildschirmaufnahme farbeAufnehmen(const Aufnahmewege& wege) {
    // The portal gives one pixel only, so an average needs the loupe: seite 3 on Wayland gives
    // Unmoeglich naming 3 and "wayland".
    if (wege.seite > 1) {
        if (const std::optional<QString> fenstersystem = wege.lupeHindernis())
            return Bildschirmaufnahme::unmoeglich(
                QStringLiteral(
                    "Den Mittelwert über %1 × %1 Bildschirmpixel nimmt nur die eigene Bildschirmlupe "
                    "des Programms auf, und die gibt es nur unter X11; diese Sitzung läuft mit „%2“.")
                    .arg(wege.seite)
                    .arg(*fenstersystem));
        return wege.lupe();
    }
    QString portalGrund;
    if (const std::optional<QString> hindernis = wege.portalHindernis()) {
        portalGrund = *hindernis;
    } else {
        // A usable portal that returns Farbe or Abgebrochen ends the pick here, so the loupe is
        // never offered after the user cancels the portal.
        const Bildschirmaufnahme portal = wege.portalWaehlen();
        if (portal.ergebnis != Bildschirmaufnahme::Ergebnis::Unmoeglich)
            return portal;
        portalGrund = portal.grund;
    }
    if (const std::optional<QString> fenstersystem = wege.lupeHindernis()) {
        return Bildschirmaufnahme::unmoeglich(
            QStringLiteral(
                "Die Farbe kann nicht vom Bildschirm aufgenommen werden, weil %1. Die eigene "
                "Bildschirmlupe des Programms gibt es nur unter X11, diese Sitzung läuft mit „%2“.")
                .arg(portalGrund, *fenstersystem));
    }
    return wege.lupe();
}

namespace {

Bildschirmaufnahme lupeAufnehmen(int seite) {
    std::vector<Schirmbild> bilder = schirmeAufnehmen();
    if (bilder.empty())
        return Bildschirmaufnahme::unmoeglich(
            QStringLiteral("Das Bild des Bildschirms konnte nicht aufgenommen werden."));
    Bildschirmlupe lupe(std::move(bilder));
    lupe.setzeQuadrat(seite);
    lupe.zeigen();
    const std::optional<Anteile> farbe = lupe.warten();
    if (!farbe)
        return Bildschirmaufnahme::abgebrochen();
    return Bildschirmaufnahme::farbe(farbe->rot, farbe->gruen, farbe->blau);
}

} // namespace

Aufnahmewege echteAufnahmewege(QWidget* fenster, int seite) {
    Aufnahmewege wege;
    wege.seite = seite;
    // One PortalFarbwahl is shared by the check and the pick lambdas through the shared_ptr, so it
    // lives as long as the returned ways.
    auto portal = std::make_shared<PortalFarbwahl>();
    wege.portalHindernis = [portal]() -> std::optional<QString> {
        const PortalPruefung pruefung = portal->pruefen();
        if (pruefung.nutzbar)
            return std::nullopt;
        return pruefung.grund;
    };
    // QPointer turns null when the window is destroyed before the pick, and then id 0 goes to
    // portalElternfenster.
    wege.portalWaehlen = [portal, fenster = QPointer<QWidget>(fenster)] {
        const unsigned long long id =
            fenster ? static_cast<unsigned long long>(fenster->window()->winId()) : 0;
        const PortalErgebnis e =
            portal->farbeWaehlen(portalElternfenster(QGuiApplication::platformName(), id));
        switch (e.art) {
        case PortalErgebnis::Art::Farbe:
            return Bildschirmaufnahme::farbe(e.rot, e.gruen, e.blau);
        case PortalErgebnis::Art::Abgebrochen:
            return Bildschirmaufnahme::abgebrochen();
        case PortalErgebnis::Art::Fehler:
            break;
        }
        return Bildschirmaufnahme::unmoeglich(e.grund);
    };
    // Only the platform name "xcb" counts as X11; any other name is passed back for the message.
    wege.lupeHindernis = []() -> std::optional<QString> {
        const QString name = QGuiApplication::platformName();
        if (name == QLatin1String("xcb"))
            return std::nullopt;
        return name;
    };
    wege.lupe = [seite] {
        return lupeAufnehmen(seite);
    };
    return wege;
}

Bildschirmaufnahme bildschirmFarbeAufnehmen(QWidget* fenster, int seite) {
    return farbeAufnehmen(echteAufnahmewege(fenster, seite));
}

} // namespace tintora
