#include "system/fensterposition.h"

#include "system/einstellungen.h"
#include "system/fensterposition_regel.h"
#include "system/platform.h"
#include "window/form1.h"

namespace tintora {

namespace {
// A maximized window is saved with this left edge, so that the next start maximizes it again.
constexpr float MaximiertLinks = -60.0f;
} // namespace

FensterpositionSteuerung::FensterpositionSteuerung(Form1& form) : form_(form) {
    auto& s = form_.s();
    connect(s.mnuFensterPosition, &QAction::triggered, this, [this] { speichern(); });
    connect(s.mnuFensterPositiongespeicherte, &QAction::triggered, this, [this] { gespeicherteAufrufen(); });
    connect(s.mnuFensterPositionEinschalten, &QAction::triggered, this, [this] { einschaltenUmschalten(); });
}

void FensterpositionSteuerung::Fensterposition() {
    auto& m = form_.m();
    m.BreiteEingefahren = BreiteEingefahren;
    m.BreiteAusgefahren = BreiteAusgefahren;

    auto& e = form_.einstellungen();
    const std::string einschalten = e.text(schluessel::FensterPositionEinschalten).toStdString();
    const std::string links = e.text(schluessel::FensterPosLinks).toStdString();
    const std::string oben = e.text(schluessel::FensterPosOben).toStdString();
    const std::string breite = e.text(schluessel::FensterPosRechts).toStdString();
    const std::string hoehe = e.text(schluessel::FensterPosUnten).toStdString();
    const QSizeF schirm = form_.platform().bildschirmGroesse();
    const Twips bisher = form_.fensterTwips();
    const Fensterziel ziel = fensterzielBerechnen(
        {einschalten, links, oben, breite, hoehe}, static_cast<float>(schirm.width()),
        static_cast<float>(schirm.height()), {bisher.links, bisher.oben, bisher.breite, bisher.hoehe});

    // The state is set without showing the window: at start-up it is shown after the sequence.
    if (ziel.zustand == Fensterziel::Zustand::Maximiert) {
        form_.setWindowState((form_.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        return;
    }
    if (ziel.zustand == Fensterziel::Zustand::Normal)
        form_.setWindowState(form_.windowState() &
                             ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    // Each value on its own: one that does not convert, or a window that is maximized, keeps its place.
    if (ziel.links)
        form_.setzeFensterLinks(*ziel.links);
    if (ziel.oben)
        form_.setzeFensterOben(*ziel.oben);
    if (ziel.breite)
        form_.setzeFensterBreite(*ziel.breite);
    if (ziel.hoehe)
        form_.setzeFensterHoehe(*ziel.hoehe);
}

void FensterpositionSteuerung::speichern() {
    const Twips t = form_.fensterTwips();
    const float links = form_.isMaximized() ? MaximiertLinks : t.links;
    auto& e = form_.einstellungen();
    e.speichern(schluessel::FensterPosLinks, qText(positionswertText(links)));
    e.speichern(schluessel::FensterPosOben, qText(positionswertText(t.oben)));
    e.speichern(schluessel::FensterPosRechts, qText(positionswertText(t.breite)));
    e.speichern(schluessel::FensterPosUnten, qText(positionswertText(t.hoehe)));
    e.speichern(schluessel::FensterPositionEinschalten, QStringLiteral("1"));
}

void FensterpositionSteuerung::gespeicherteAufrufen() {
    form_.einstellungen().speichern(schluessel::FensterPositionEinschalten, QStringLiteral("1"));
    Fensterposition();
}

void FensterpositionSteuerung::einschaltenUmschalten() {
    auto& e = form_.einstellungen();
    const bool an = e.zahl(schluessel::FensterPositionEinschalten) != 0;
    e.speichern(schluessel::FensterPositionEinschalten, an ? QStringLiteral("0") : QStringLiteral("1"));
    Fensterposition();
}

} // namespace tintora
