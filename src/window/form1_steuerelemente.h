#pragma once
// The named controls and menu entries of the main window. Form1 creates them; controllers receive a
// reference to this struct and work on the controls by their names.
#include "widgets/farbfelder.h"
#include "widgets/statusfeld.h"
#include "widgets/steuerelemente.h"
#include "widgets/steuerfeld.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>

namespace tintora {

struct Form1Steuerelemente {
    // --- top level of the window (front to back as listed) ---
    Rahmen* Frame3 = nullptr;
    Rahmen* FrameW = nullptr;
    Zeitgeber* Timer1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    Statusfeld* StatusBar1Ordner = nullptr; // its one panel, key "Ordner"
    Bildbox* Picture1 = nullptr;
    Rahmen* Frame6Farbe = nullptr;
    Bildelement* Image11 = nullptr;
    Bildelement* Image4 = nullptr;

    // --- colour editor panel (Frame6Farbe) ---
    Textfeld* Text8 = nullptr;
    Bezeichnung* Label6 = nullptr;
    Bildelement* Image5 = nullptr;
    Textfeld* Text5 = nullptr;
    Bezeichnung* Label3 = nullptr;
    Bildelement* OK1 = nullptr;
    Bildelement* OK1B = nullptr;
    Bezeichnung* Label7 = nullptr;
    Bildelement* Pfeil = nullptr;
    Bildelement* PfeilB = nullptr;
    Bildelement* Image10 = nullptr;
    Rahmen* Frame2 = nullptr;
    Bildelement* ImageRot = nullptr;
    Bildelement* ImageGrün = nullptr;
    Bildelement* ImageBlau = nullptr;
    Bezeichnung* Label2 = nullptr;
    Figur* Farbprobe = nullptr;
    Figur* FarbprobeB = nullptr;
    Rahmen* Frame1 = nullptr;
    Bezeichnung* LabelMerken = nullptr;
    Figur* Labelmerkfarbe = nullptr;
    Bezeichnung* Label9 = nullptr;
    Bezeichnung* W2 = nullptr;
    Bildelement* ImageW = nullptr;
    Bildelement* ImageWB = nullptr;
    Bildelement* Image9 = nullptr;
    Bildelement* OK = nullptr;
    Bildelement* OKB = nullptr;
    Textfeld* Text4 = nullptr;
    Bildelement* Image6 = nullptr;
    Bezeichnung* Label1 = nullptr;
    Textfeld* Text7 = nullptr;
    Bezeichnung* Label5 = nullptr;
    Textfeld* Text6 = nullptr;
    Bezeichnung* Label8 = nullptr;
    Bildelement* FrameFarbeAus = nullptr;
    Bildelement* FrameFarbeAusB = nullptr;

    // --- component rows (Frame2) ---
    Bildelement* Image2 = nullptr;
    Regler* Slider1 = nullptr;
    Textfeld* Text1 = nullptr;
    Bildelement* Image7 = nullptr;
    Regler* Slider2 = nullptr;
    Textfeld* Text2 = nullptr;
    Bildelement* Image8 = nullptr;
    Regler* Slider3 = nullptr;
    Textfeld* Text3 = nullptr;
    Bildelement* Image1 = nullptr;
    Regler* Slider4 = nullptr;
    Bildelement* Image3 = nullptr;
    Bildelement* Image12 = nullptr;

    // --- presets and gradient chooser (Frame1) ---
    Steuerfeld<Bildelement> F1; // F1(0..9) all exist at design time
    Steuerfeld<Bezeichnung> W1;

    // --- pots and picture view (Picture1) ---
    Steuerfeld<Schalter> Topfschalter;
    Bildbox* Picture2 = nullptr;
    Steuerfeld<Bildbox> Bild;
    Steuerfeld<Bildbox> Topf;
    Bildbox* Picture2b = nullptr;
    Bezeichnung* Label4 = nullptr;  // inside Picture2
    Bezeichnung* Label4b = nullptr; // inside Picture2

    // --- memo colours (Frame3) ---
    Bildbox* Picture3 = nullptr;
    Bezeichnung* MFarbe0 = nullptr; // element 0 of the memo palette: the template of the fields' look
    Farbfelder* MFarbe = nullptr;   // the fields 1... of the memo palette and the gradient chooser, painted
    Steuerfeld<Schalter> Command1;  // 0..3 exist at design time

    // --- tools (FrameW) ---
    Bildbox* PictureW = nullptr;
    Bildbox* PictureW2 = nullptr;
    Regler* SliderW = nullptr;
    Bezeichnung* FarbeW = nullptr;
    Steuerfeld<Schalter> CommandW;   // 0..3
    Steuerfeld<Bezeichnung> Label10; // 0..7

    // --- menus ---
    QMenu* mnuDatei = nullptr;
    QAction* mnuMFarben = nullptr;
    QAction* mnuDateiöffnen = nullptr;
    QAction* mnuDateiOrdner = nullptr;
    QAction* mnuFarbeMerken = nullptr;
    QAction* mnuLinieMFarben = nullptr;
    QAction* mnuFensterPosition = nullptr;
    QAction* mnuFensterPositiongespeicherte = nullptr;
    QAction* mnuFensterPositionEinschalten = nullptr;
    QAction* mnuLinie1 = nullptr;
    QAction* mnuStartProgramme = nullptr;
    QAction* mnuSymbolAutostart = nullptr;
    QAction* mnuSymbolDesktop = nullptr;
    QAction* mnuLinieBeenden = nullptr;
    QAction* mnuAnzahlBildtöpfe = nullptr;
    QAction* mnuAnzahlFarbtöpfe = nullptr;
    QAction* mnuLinielöschen = nullptr;
    QAction* mnuEinstellungen = nullptr;
    QAction* mnuLinieEinstellungen = nullptr;
    QAction* mnuSchaltertöne = nullptr;
    QAction* mnuLinieSchaltertöne = nullptr;
    QAction* mnuBeenden = nullptr;

    QMenu* mnuBearbeiten = nullptr;
    QMenu* mnuÖffnenMerkfarbe = nullptr;
    Steuerfeld<QAction> mnuMerkspeicherÖffnen;
    QMenu* mnuFarbreihemerkenin = nullptr;
    Steuerfeld<QAction> mnuMerkspeicher;
    QAction* mnuArbeitsfarben = nullptr;
    QAction* mnuLinieöffnen = nullptr;
    QAction* mnuEinfügen = nullptr;
    QAction* mnuLinieFarbtöpfe = nullptr;
    QAction* mnuInternetfarben = nullptr;
    QAction* mnuLinieInternetfarben = nullptr;
    QAction* mnuFarbtöpfe = nullptr;

    // Beyond the original menus: the screen-wide pipette, the contrast check, palette files, the simulated
    // colour vision.
    QMenu* mnuExtras = nullptr;
    QAction* mnuBildschirmfarbe = nullptr;
    QAction* mnuKontrast = nullptr;
    QAction* mnuLinieExtras = nullptr;
    QAction* mnuPaletteExport = nullptr;
    QAction* mnuPaletteImport = nullptr;
    QAction* mnuLinieFarbsehen = nullptr;
    QMenu* mnuFarbsehen = nullptr; // "Farbsehen simulieren": one entry per view, exactly one ticked
    QAction* mnuFarbsehenNormal = nullptr;
    QAction* mnuFarbsehenProtanopie = nullptr;
    QAction* mnuFarbsehenDeuteranopie = nullptr;
    QAction* mnuFarbsehenTritanopie = nullptr;
    QAction* mnuFarbsehenGraustufen = nullptr;

    QMenu* mnuHilfe = nullptr;
    QAction* mnuInfo = nullptr;
    QAction* mnuHilfe2 = nullptr;
    QAction* mnuProgrammOrdner = nullptr;
    QAction* mnuHomepage = nullptr;
    QAction* mnuUpdate = nullptr;

    QMenu* mnuMausMenu = nullptr; // hidden from the menu bar at start-up; a pop-up of the picture view
    QAction* mnuBildeinfügen = nullptr;
    QAction* mnuLinieBildgröße = nullptr;
    QAction* mnuBildanBoxgroße = nullptr;
    QAction* mnuBildoriginal = nullptr;
    QAction* mnuLinieAbbrechen = nullptr;
    QAction* mnuAbbrechen = nullptr;
};

} // namespace tintora
