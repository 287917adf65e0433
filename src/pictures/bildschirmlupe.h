#pragma once
// The program's own screen pipette for X11: a frozen picture of every screen, shown in frameless windows over
// the whole desktop, with a loupe beside the pointer that enlarges the pixels around it (nearest neighbour,
// the chosen pixel outlined, its hexadecimal code beneath). The wheel changes the enlargement; the arrow
// keys move one physical pixel, with Shift ten; a left click, Return, Enter or Space takes the colour; Esc
// cancels. Positions are physical pixels of each screen (pictures/bildschirmpunkt.h).
#include "colour/farbwerte.h"
#include "pictures/bildschirmpunkt.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <memory>
#include <optional>
#include <vector>

class QScreen;
class QEventLoop;

namespace tintora {

class Lupenfenster;
class NativeMaus;

// The frozen picture of one screen.
struct Schirmbild {
    QScreen* schirm = nullptr;
    QImage bild; // physical pixels, Format_RGB32
    Bildschirmlage lage;
};

// Grabs every screen as it is now.
std::vector<Schirmbild> schirmeAufnehmen();

class Bildschirmlupe : public QObject {
    Q_OBJECT
public:
    explicit Bildschirmlupe(std::vector<Schirmbild> bilder);
    ~Bildschirmlupe() override;

    // Shows the windows at the pointer's place and takes the pointer and the keyboard.
    void zeigen();
    // Waits in a local event loop until a colour is taken (its components) or the user cancels (nothing).
    std::optional<Anteile> warten();

    // --- the loupe's state and moves, also for tests and the benchmark ---
    // The pointer moved: on X11 its place is asked of the X server to the physical pixel, elsewhere the
    // event's global logical position is taken.
    void zeigerBewegt(QPointF global);
    void zeigerBei(QPointF global); // the pointer stands at a global logical position
    void nativBei(int x, int y);    // the same in the X server's physical coordinates
    void schrittMachen(int dx, int dy);
    void rad(int achtelGrad); // the wheel's angle; 120 is one notch
    void nehmen();
    void abbrechen();
    int schirm() const { return schirm_; }
    Pixelpunkt punkt() const { return punkt_; }
    int vergroesserung() const { return vergroesserung_; }
    Anteile farbeAmPunkt() const;

    // Instead of the pixel, the average in linear light of a square of `seite` x `seite` physical pixels
    // (the command line's --average): it starts seite / 2 pixels (rounded down) left of and above the chosen
    // pixel, so that for an odd side the chosen pixel is the middle and for an even one the pixel right of
    // and below the middle. 1 is the pixel itself.
    void setzeQuadrat(int seite);
    // Shift with the left button pressed: from now on the rectangle from the chosen pixel to the one chosen
    // last on the same screen (both in it) is taken instead.
    void ziehenBeginnen();
    // The pixels whose average is taken now, cut to their screen's picture; nothing for the single pixel.
    struct Auswahl {
        int schirm = 0;
        Pixelflaeche flaeche;
    };
    std::optional<Auswahl> auswahl() const;
    // The colour that is taken now: the chosen pixel's or the average of the area.
    Anteile auswahlFarbe() const;
    const std::vector<std::unique_ptr<Lupenfenster>>& fenster() const { return fenster_; }

private:
    friend class Lupenfenster;
    void stellen(int schirm, Pixelpunkt punkt);
    void lagenLesen();
    void neuZeichnen(int alterSchirm);
    void ende(std::optional<Anteile> ergebnis);

    std::vector<Schirmbild> bilder_;
    std::vector<Bildschirmlage> lagen_; // the screens' places, as the arithmetic takes them
    std::vector<std::unique_ptr<Lupenfenster>> fenster_;
    std::unique_ptr<NativeMaus> nativeMaus_;
    int schirm_ = 0;
    Pixelpunkt punkt_;
    int vergroesserung_ = StandardVergroesserung;
    int seite_ = 1;
    struct Ziehen {
        int schirm = 0;
        Pixelpunkt start;
        Pixelpunkt ende;
    };
    std::optional<Ziehen> ziehen_;
    int radAnteil_ = 0; // eighths of a degree not yet a whole notch
    bool fertig_ = false;
    std::optional<Anteile> ergebnis_;
    QPointer<QEventLoop> schleife_;
};

} // namespace tintora
