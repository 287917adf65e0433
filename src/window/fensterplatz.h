#pragma once
// The window's outer place in twips and its state (normal, maximized). Positions are kept as the twips last
// asked for as long as the window still stands at their pixels, so that a place read back is exactly the
// place set.
#include "window/twips.h"

class QWidget;

namespace tintora {

class Fensterplatz {
public:
    explicit Fensterplatz(QWidget& fenster) : fenster_(fenster) {}

    // The width counts a frame of `SeitenrahmenPixel` around the inner area, as the window's widths were laid
    // out for; the height is that of the inner area with its menu bar and status bar.
    static constexpr int SeitenrahmenPixel = 8;
    Twips fensterTwips() const;
    // The inner width in twips: the width without the frame.
    float innenBreite() const;

    // Setting the place fails (false) while the window is maximized or minimized.
    bool setzeFensterLinks(float twips);
    bool setzeFensterOben(float twips);
    bool setzeFensterBreite(float twips);
    bool setzeFensterHoehe(float twips);

    bool maximiert() const;
    // Changes the state without showing the window (at start-up it is shown after the sequence).
    void maximieren();
    void normal();

private:
    QWidget& fenster_;
    Twips soll_;
};

} // namespace tintora
