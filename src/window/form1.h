#pragma once
// The main window. It creates the controls and the controllers and runs the start-up sequence; the
// behaviour of each area lives in its controller.
#include "colour/systemfarben.h"
#include "window/form1_steuerelemente.h"

#include <QMainWindow>
#include <QVariant>
#include <cstdint>
#include <memory>

namespace tintora {

class Platform;
class Einstellungen;
class Farbeditor;
class FensterpositionSteuerung;
class Beenden;
class SchaltertoeneSteuerung;
class Toene;
class Layoutsteuerung;
class Seitenfeld;
class Hervorhebung;
class Farbtoepfe;
class Zwischenablage;
class Textbeispiel;

// Members of the window that several areas share.
struct Form1Mitglieder {
    std::int16_t RotWert = 0;
    std::int16_t GruenWert = 0;
    std::int16_t BlauWert = 0;
    QVariant HelligkeitWert;
    Farbzahl Pipettenfarbe = 0;
    std::int32_t Form1BreiteAnfang = 0;
    std::int16_t LadenLaeuft = 0; // -1 while the start-up sequence runs
    QVariant MerkDateiPfad;
    std::int32_t BreiteEingefahren = 0;
    std::int32_t BreiteAusgefahren = 0;
    std::int16_t TextZiehen = 0; // -1 while the text sample is dragged
    QVariant ZiehStartX;         // where the sample was grabbed, in twips within it
    QVariant ZiehStartY;
};

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(Platform& platform, QWidget* eltern = nullptr);
    ~Form1() override;

    // The start-up sequence (Load). Runs once; call before showing the window.
    void laden();

    Form1Steuerelemente& s() { return s_; }
    Form1Mitglieder& m() { return m_; }
    Platform& platform() { return platform_; }
    Einstellungen& einstellungen() { return *einstellungen_; }

    // Shared procedures.
    void Schieber();
    void FarbspeicherLaden();
    void FarbspeicherLöschen();
    void Fensterposition();
    void beenden(); // unloads the window, which ends the program

    // Lays the window out for its current size (the Resize event); nothing while the start-up runs.
    void Form_Resize();
    // Draws the picture view's picture stretched over the whole view.
    void BildEinpassen();
    // Puts the hover highlights of the colour editor panel back.
    void Nullschalter();
    // Lays out the memo-colour panel.
    void MFarben();
    // Plays switch sound `nummer` (see system/ton_namen.h) when the sounds are on.
    void TonAbspielen(int nummer);
    // The arrows: slide the side panel out and in.
    void Pfeil_Click();
    void PfeilB_Click();
    // Asks for a new text of the text sample.
    void TextbeispielEingabe();
    // What the clipboard holds: 2 or 3 for a picture, 0 for nothing the window can paste as a picture.
    std::int16_t File_Zwischenablage1txt2bmp3txtbmp4rtf() const;

    // The window's outer place in twips (left, top, width, height). The width counts a frame of
    // `SeitenrahmenPixel` around the inner area, as the window's widths were laid out for; the height is
    // that of the inner area with its menu bar and status bar.
    Twips fensterTwips() const;
    static constexpr int SeitenrahmenPixel = 8;
    // The inner width in twips: the width without the frame.
    float innenBreite() const;
    // Setting the place fails (false) while the window is maximized or minimized.
    bool setzeFensterLinks(float twips);
    bool setzeFensterOben(float twips);
    bool setzeFensterBreite(float twips);
    bool setzeFensterHoehe(float twips);

    // The container of the top-level controls (the window's inner area above the status bar).
    QWidget* innen() const { return innen_; }

private:
    void steuerelementeErzeugen();
    void editorSteuerelementeErzeugen(); // Frame6Farbe and its contents
    void seitenSteuerelementeErzeugen(); // Picture1, Frame3, FrameW and their contents
    void menuesErzeugen();

    Platform& platform_;
    std::unique_ptr<Einstellungen> einstellungen_;
    Form1Steuerelemente s_;
    Form1Mitglieder m_;
    QWidget* innen_ = nullptr;
    Twips fensterSoll_; // the window's place in twips as last set

    std::unique_ptr<Farbeditor> farbeditor_;
    std::unique_ptr<FensterpositionSteuerung> fensterposition_;
    std::unique_ptr<Beenden> beenden_;
    std::unique_ptr<SchaltertoeneSteuerung> schaltertoene_;
    std::unique_ptr<Toene> toene_;
    Layoutsteuerung* layout_ = nullptr;        // deleted first when the window goes
    Seitenfeld* seitenfeld_ = nullptr;         // deleted first when the window goes
    Hervorhebung* hervorhebung_ = nullptr;     // deleted first when the window goes
    Farbtoepfe* farbtoepfe_ = nullptr;         // deleted first when the window goes
    Zwischenablage* zwischenablage_ = nullptr; // deleted first when the window goes
    Textbeispiel* textbeispiel_ = nullptr;     // deleted first when the window goes
};

} // namespace tintora
