#include "window/form1.h"

#include "collections/farbtoepfe.h"
#include "collections/merkfarben.h"
#include "collections/merkspeicher.h"
#include "collections/palettendateien.h"
#include "colour/farbeditor.h"
#include "colour/farbnotationen.h"
#include "colour/farbsehensteuerung.h"
#include "colour/farbvorgaben.h"
#include "colour/kontrastpruefung.h"
#include "pictures/bildschirmpipette.h"
#include "pictures/bildtoepfe.h"
#include "pictures/werkzeuge.h"
#include "system/einstellungen.h"
#include "system/fensterposition.h"
#include "system/menuezustand.h"
#include "system/platform.h"
#include "system/schaltertoene.h"
#include "system/toene.h"
#include "system/verknuepfungen.h"
#include "system/zuruecksetzen.h"
#include "widgets/nach_zeichnung.h"
#include "widgets/svg_symbol.h"
#include "widgets/tastatur.h"
#include "window/beenden.h"
#include "window/fensterlayout_anwenden.h"
#include "window/form1_bau.h"
#include "window/hervorhebung.h"
#include "window/info_hilfe.h"
#include "window/ressourcen.h"
#include "window/seitenfeld.h"
#include "window/tabfolge.h"
#include "window/textbeispiel.h"
#include "window/zwischenablage.h"

namespace tintora {

Form1::Form1(Platform& platform, QWidget* eltern)
    : QMainWindow(eltern), platform_(platform), einstellungen_(std::make_unique<Einstellungen>(platform)),
      platz_(*this) {
    setObjectName(QStringLiteral("Form1"));
    // Design place and size; the caption is set by the start-up sequence.
    setWindowTitle(QStringLiteral(" Velmora"));
    platz_.setzeFensterLinks(1125);
    platz_.setzeFensterOben(450);
    platz_.setzeFensterBreite(12795);
    platz_.setzeFensterHoehe(8385);

    innen_ = new QWidget(this);
    innen_->setObjectName(QStringLiteral("innen"));
    setCentralWidget(innen_);
    steuerelementeErzeugen();
    steuerungenErzeugen();
    // The window system draws the icon in several sizes; the first paint does not wait for that.
    nachErsterZeichnung(s_.Frame6Farbe, this,
                        [this] { setWindowIcon(svgSymbol(symbolPfad(QStringLiteral("tintora")))); });
}

// The controllers go first (members before the base class): while the controls are torn down, none of them
// may still react to their events.
Form1::~Form1() = default;

bool Form1::focusNextPrevChild(bool vor) {
    return tabFokusWeiter(this, vor);
}

void Form1::steuerelementeErzeugen() {
    editorSteuerelementeErzeugen();
    seitenSteuerelementeErzeugen();
    menuesErzeugen();
    bau::fensterSteuerelementeNachVorn(innen_);
}

void Form1::steuerungenErzeugen() {
    Einstellungen& e = *einstellungen_;
    toene_ = std::make_unique<Toene>(platform_, e);
    farbeditor_ = std::make_unique<Farbeditor>(s_, m_);
    hervorhebung_ = std::make_unique<Hervorhebung>(s_);
    layout_ = std::make_unique<Layoutsteuerung>(s_, m_, platz_, *innen_);
    seitenfeld_ = std::make_unique<Seitenfeld>(s_, m_, platz_, platform_, *toene_, *layout_);
    fensterposition_ = std::make_unique<FensterpositionSteuerung>(s_, m_, platz_, e, platform_);
    beenden_ = std::make_unique<Beenden>(s_, *this);
    schaltertoene_ = std::make_unique<SchaltertoeneSteuerung>(s_, e);
    zwischenablage_ = std::make_unique<Zwischenablage>(s_, *toene_);
    bildtoepfe_ =
        std::make_unique<Bildtoepfe>(s_, m_, e, platform_, *layout_, *seitenfeld_, *zwischenablage_);
    werkzeuge_ = std::make_unique<Werkzeuge>(s_, m_, platform_, *hervorhebung_);
    bildschirmpipette_ = std::make_unique<Bildschirmpipette>(s_, platform_, *this);
    // After the picture pots, whose handler of Label2's MouseUp runs first.
    farbnotationen_ = std::make_unique<Farbnotationen>(s_, platform_);
    farbtoepfe_ =
        std::make_unique<Farbtoepfe>(s_, m_, e, platform_, *toene_, *layout_, *seitenfeld_, *bildtoepfe_);
    merkspeicher_ = std::make_unique<Merkspeicher>(s_, e, platform_, *toene_, *layout_, *seitenfeld_,
                                                   *zwischenablage_, *farbtoepfe_);
    textbeispiel_ = std::make_unique<Textbeispiel>(s_, m_, e, platform_);
    // Before the menu state: its ticks then follow what a click on a shortcut entry made.
    verknuepfungen_ = std::make_unique<Verknuepfungen>(s_, m_, platform_, *toene_, *this);
    menuezustand_ = std::make_unique<Menuezustand>(s_, e, platform_);
    merkfarben_ = std::make_unique<Merkfarben>(s_, m_, platform_, *toene_, *layout_);
    farbvorgaben_ = std::make_unique<Farbvorgaben>(s_, m_, *farbeditor_, *merkfarben_);
    palettendateien_ = std::make_unique<Palettendateien>(s_, m_, platform_, *merkfarben_);
    zuruecksetzen_ = std::make_unique<Zuruecksetzen>(s_, m_, e, platform_, *farbtoepfe_, *bildtoepfe_,
                                                     *fensterposition_, *layout_);
    infoHilfe_ = std::make_unique<InfoHilfe>(s_, *this, platform_, *toene_, *layout_, *seitenfeld_, *beenden_,
                                             *verknuepfungen_);
    kontrastpruefung_ = std::make_unique<Kontrastpruefung>(s_, m_, platform_, *this);
    // After the reset, whose handler of "Einstellungen löschen..." runs first.
    farbsehen_ = std::make_unique<Farbsehen>(s_, e);
    // Last: after the controllers' own orders of the arrays they connect.
    tabfolge_ = std::make_unique<Tabfolge>(s_, this);
}

namespace bau {

void fensterSteuerelementeNachVorn(QWidget* wurzel) {
    std::vector<QWidget*> vorn;
    for (QObject* kind : wurzel->children()) {
        auto* w = qobject_cast<QWidget*>(kind);
        if (!w || w->isWindow())
            continue;
        fensterSteuerelementeNachVorn(w);
        if (!qobject_cast<Bildelement*>(w) && !qobject_cast<Bezeichnung*>(w) && !qobject_cast<Figur*>(w))
            vorn.push_back(w);
    }
    // children() lists the widgets from back to front.
    for (QWidget* w : vorn)
        w->raise();
}

} // namespace bau

} // namespace tintora
