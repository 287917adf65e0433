/*
 * Restores the main window from the stored window-position settings and handles the three menu
 * entries that change them. Fensterposition reads five setting texts, the primary screen size and
 * the window's current rectangle in twips, passes them to fensterzielBerechnen, and applies the
 * result through Fensterplatz. Saving writes each edge with positionswertText and switches
 * restoring on. The other two handlers change only the switch and then call Fensterposition, so
 * the window moves at once.
 */
#include "system/fensterposition.h"

#include "system/einstellungen.h"
#include "system/fensterposition_regel.h"
#include "system/platform.h"
#include "widgets/ereignis.h"
#include "widgets/qt_text.h"
#include "window/fensterplatz.h"
#include "window/form1_mitglieder.h"
#include "window/form1_steuerelemente.h"

namespace tintora {

namespace {
// A maximized window is saved with this left edge, so that the next start maximizes it again.
constexpr float MaximiertLinks = -60.0f;
} // namespace

FensterpositionSteuerung::FensterpositionSteuerung(Form1Steuerelemente& s, Form1Mitglieder& m,
                                                   Fensterplatz& platz, Einstellungen& einstellungen,
                                                   Platform& platform)
    : m_(m), platz_(platz), einstellungen_(einstellungen), platform_(platform) {
    bei(s.mnuFensterPosition, &QAction::triggered, this, [this] { mnuFensterPosition_Click(); });
    bei(s.mnuFensterPositiongespeicherte, &QAction::triggered, this,
        [this] { mnuFensterPositiongespeicherte_Click(); });
    bei(s.mnuFensterPositionEinschalten, &QAction::triggered, this,
        [this] { mnuFensterPositionEinschalten_Click(); });
}

void FensterpositionSteuerung::Fensterposition() {
    auto& m = m_;
    // Each restore first sets both side-panel widths in twips, 5100 with the panel in and 12200
    // with it out.
    m.BreiteEingefahren = BreiteEingefahren;
    m.BreiteAusgefahren = BreiteAusgefahren;

    auto& e = einstellungen_;
    const std::string einschalten = e.text(schluessel::FensterPositionEinschalten).toStdString();
    const std::string links = e.text(schluessel::FensterPosLinks).toStdString();
    const std::string oben = e.text(schluessel::FensterPosOben).toStdString();
    // The keys named right and bottom hold the width and height, the same way
    // mnuFensterPosition_Click writes them.
    const std::string breite = e.text(schluessel::FensterPosRechts).toStdString();
    const std::string hoehe = e.text(schluessel::FensterPosUnten).toStdString();
    const QSizeF schirm = platform_.bildschirmGroesse();
    // The current rectangle stands in for any stored value that does not convert, so the right and
    // bottom edges are checked against the sizes the window will really have.
    const Twips bisher = platz_.fensterTwips();
    const Fensterziel ziel = fensterzielBerechnen(
        {einschalten, links, oben, breite, hoehe}, static_cast<float>(schirm.width()),
        static_cast<float>(schirm.height()), {bisher.links, bisher.oben, bisher.breite, bisher.hoehe});

    // The state is set without showing the window: at start-up it is shown after the sequence.
    if (ziel.zustand == Fensterziel::Zustand::Maximiert) {
        // A maximized target returns here, so no stored rectangle is applied over it.
        platz_.maximieren();
        return;
    }
    // Normal comes only when restoring is switched off; the target is then 0, 0, 5100 by 8600
    // twips.
    if (ziel.zustand == Fensterziel::Zustand::Normal)
        platz_.normal();
    // Each value on its own: one that does not convert, or a window that is maximized, keeps its place.
    if (ziel.links)
        platz_.setzeFensterLinks(*ziel.links);
    if (ziel.oben)
        platz_.setzeFensterOben(*ziel.oben);
    if (ziel.breite)
        platz_.setzeFensterBreite(*ziel.breite);
    if (ziel.hoehe)
        platz_.setzeFensterHoehe(*ziel.hoehe);
}

void FensterpositionSteuerung::mnuFensterPosition_Click() {
    const Twips t = platz_.fensterTwips();
    // The top, width and height of a maximized window are still saved; only the left edge gets the
    // marker that makes the next restore maximize.
    const float links = platz_.maximiert() ? MaximiertLinks : t.links;
    auto& e = einstellungen_;
    e.speichern(schluessel::FensterPosLinks, qText(positionswertText(links)));
    e.speichern(schluessel::FensterPosOben, qText(positionswertText(t.oben)));
    e.speichern(schluessel::FensterPosRechts, qText(positionswertText(t.breite)));
    e.speichern(schluessel::FensterPosUnten, qText(positionswertText(t.hoehe)));
    // Saving a position also switches restoring on.
    e.speichern(schluessel::FensterPositionEinschalten, QStringLiteral("1"));
}

void FensterpositionSteuerung::mnuFensterPositiongespeicherte_Click() {
    einstellungen_.speichern(schluessel::FensterPositionEinschalten, QStringLiteral("1"));
    Fensterposition();
}

void FensterpositionSteuerung::mnuFensterPositionEinschalten_Click() {
    auto& e = einstellungen_;
    // A switch of 0 becomes "1", and any other number becomes "0".
    const bool an = e.zahl(schluessel::FensterPositionEinschalten) != 0;
    e.speichern(schluessel::FensterPositionEinschalten, an ? QStringLiteral("0") : QStringLiteral("1"));
    // Switching off here moves the window at once to the default rectangle.
    Fensterposition();
}

} // namespace tintora
