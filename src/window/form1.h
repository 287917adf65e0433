#pragma once
// The main window. It creates the controls and owns the controllers, which hold the behaviour of each area,
// and runs the start-up sequence. Controllers are built in the order of their dependencies and go before the
// controls, so that no event reaches a half-destroyed window.
#include "window/fensterplatz.h"
#include "window/form1_mitglieder.h"
#include "window/form1_steuerelemente.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

namespace tintora {

class Platform;
class Einstellungen;
class Toene;
class Farbeditor;
class Hervorhebung;
class Layoutsteuerung;
class Seitenfeld;
class FensterpositionSteuerung;
class Beenden;
class SchaltertoeneSteuerung;
class Farbtoepfe;
class Bildtoepfe;
class Werkzeuge;
class Bildschirmpipette;
class Farbnotationen;
class Palettendateien;
class Zwischenablage;
class Textbeispiel;
class Menuezustand;
class Merkfarben;
class Farbvorgaben;
class Merkspeicher;
class Verknuepfungen;
class Zuruecksetzen;
class InfoHilfe;
class Kontrastpruefung;
class Tabfolge;
class Farbsehen;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(Platform& platform, QWidget* eltern = nullptr);
    ~Form1() override;

    // The start-up sequence (Load). Runs once; call before showing the window.
    void laden();
    // What the start-up leaves for just after the window's first paint, because that paint does not show it:
    // the pots of the side panel when it starts folded, the memory entries of the "Bearbeiten" menu. It runs
    // by itself after the first paint; a window that is never painted (benchmarks, fuzzing) calls it. Runs
    // once; later calls do nothing.
    void startNachholen();

    Form1Steuerelemente& s() { return s_; }
    Form1Mitglieder& m() { return m_; }
    Einstellungen& einstellungen() { return *einstellungen_; }
    Fensterplatz& platz() { return platz_; }
    // The container of the top-level controls (the window's inner area above the status bar).
    QWidget* innen() const { return innen_; }

    // The areas' controllers.
    Toene& toene() { return *toene_; }
    Farbeditor& farbeditor() { return *farbeditor_; }
    Hervorhebung& hervorhebung() { return *hervorhebung_; }
    Layoutsteuerung& layoutsteuerung() { return *layout_; }
    Seitenfeld& seitenfeld() { return *seitenfeld_; }
    FensterpositionSteuerung& fensterposition() { return *fensterposition_; }
    Zwischenablage& zwischenablage() { return *zwischenablage_; }
    Bildtoepfe& bildtoepfe() { return *bildtoepfe_; }
    Werkzeuge& werkzeuge() { return *werkzeuge_; }
    Bildschirmpipette& bildschirmpipette() { return *bildschirmpipette_; }
    Farbnotationen& farbnotationen() { return *farbnotationen_; }
    Palettendateien& palettendateien() { return *palettendateien_; }
    Farbtoepfe& farbtoepfe() { return *farbtoepfe_; }
    Merkspeicher& merkspeicher() { return *merkspeicher_; }
    Textbeispiel& textbeispiel() { return *textbeispiel_; }
    Menuezustand& menuezustand() { return *menuezustand_; }
    Merkfarben& merkfarben() { return *merkfarben_; }
    Farbvorgaben& farbvorgaben() { return *farbvorgaben_; }
    Verknuepfungen& verknuepfungen() { return *verknuepfungen_; }
    Zuruecksetzen& zuruecksetzen() { return *zuruecksetzen_; }
    InfoHilfe& infoHilfe() { return *infoHilfe_; }
    Kontrastpruefung& kontrastpruefung() { return *kontrastpruefung_; }
    Tabfolge& tabfolge() { return *tabfolge_; }
    Farbsehen& farbsehen() { return *farbsehen_; }

protected:
    // Tab passes over controls that cannot be seen: outside the window (the folded side panel) or covered
    // whole by an open panel.
    bool focusNextPrevChild(bool vor) override;

private:
    void steuerelementeErzeugen();
    void editorSteuerelementeErzeugen(); // Frame6Farbe and its contents
    void seitenSteuerelementeErzeugen(); // Picture1, Frame3, FrameW and their contents
    void menuesErzeugen();
    void steuerungenErzeugen();

    Platform& platform_;
    std::unique_ptr<Einstellungen> einstellungen_;
    Form1Steuerelemente s_;
    Form1Mitglieder m_;
    Fensterplatz platz_;
    QWidget* innen_ = nullptr;
    std::vector<std::function<void()>> nachholen_; // the start-up's work for after the first paint

    // In the order of their dependencies; destroyed in reverse, before the controls.
    std::unique_ptr<Toene> toene_;
    std::unique_ptr<Farbeditor> farbeditor_;
    std::unique_ptr<Hervorhebung> hervorhebung_;
    std::unique_ptr<Layoutsteuerung> layout_;
    std::unique_ptr<Seitenfeld> seitenfeld_;
    std::unique_ptr<FensterpositionSteuerung> fensterposition_;
    std::unique_ptr<Beenden> beenden_;
    std::unique_ptr<SchaltertoeneSteuerung> schaltertoene_;
    std::unique_ptr<Zwischenablage> zwischenablage_;
    std::unique_ptr<Bildtoepfe> bildtoepfe_;
    std::unique_ptr<Werkzeuge> werkzeuge_;
    std::unique_ptr<Bildschirmpipette> bildschirmpipette_;
    std::unique_ptr<Farbnotationen> farbnotationen_;
    std::unique_ptr<Farbtoepfe> farbtoepfe_;
    std::unique_ptr<Merkspeicher> merkspeicher_;
    std::unique_ptr<Textbeispiel> textbeispiel_;
    std::unique_ptr<Verknuepfungen> verknuepfungen_;
    std::unique_ptr<Menuezustand> menuezustand_;
    std::unique_ptr<Merkfarben> merkfarben_;
    std::unique_ptr<Farbvorgaben> farbvorgaben_;
    std::unique_ptr<Palettendateien> palettendateien_;
    std::unique_ptr<Zuruecksetzen> zuruecksetzen_;
    std::unique_ptr<InfoHilfe> infoHilfe_;
    std::unique_ptr<Kontrastpruefung> kontrastpruefung_;
    std::unique_ptr<Tabfolge> tabfolge_;
    std::unique_ptr<Farbsehen> farbsehen_;
};

} // namespace tintora
