#pragma once
// The window's layout as a rule on plain values: from the inner size of the window and the places of the
// controls it reads, the place of every panel, row and array element, in twips.
#include "window/twips.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tintora {

// The place of one control; nothing when the control (or the array element) does not exist.
using Platz = std::optional<Twips>;

// Every control the layout reads or places, each at its place inside its own container. The layout changes
// the places in this struct; a step that cannot be done (a missing control, a negative or infinite size)
// leaves its control where it was and the next step runs.
struct Layoutplaetze {
    std::int32_t Form1BreiteAnfang = 0; // the inner width at the first layout, kept from then on

    // hover pairs of the colour editor panel
    Platz OK1, OK1B, OK, OKB, ImageW, ImageWB;
    // presets and gradient row (inside Frame1), the memo symbols beside them
    std::vector<Platz> F1, W1;
    Platz Frame1, W2, LabelMerken;
    // backgrounds, the two panels and the exit symbol
    Platz Image4, Image11, Frame6Farbe, Picture1, FrameFarbeAus, FrameFarbeAusB;
    // pots and picture view (inside Picture1); the text sample inside Picture2
    Platz Picture2, Picture2b, Label4, Label4b;
    std::vector<Platz> Topfschalter, Topf, Bild;
    // arrows and separator (inside Frame6Farbe)
    Platz Pfeil, PfeilB, Image10;
    // tools panel
    Platz FrameW, PictureW, PictureW2, FarbeW, SliderW;
    std::vector<Platz> CommandW, Label10;
    // memo-colour panel
    Platz Frame3, Picture3;
    std::vector<Platz> Command1;
};

// The window's inner size and the height of the status bar along its bottom edge, in twips.
struct Fenstermasse {
    float breite = 0;
    float hoehe = 0;
    float statusleiste = 0;
};

struct Layoutablauf {
    bool gelaufen = false;      // false while the start-up sequence runs: nothing was changed
    bool bildEinpassen = false; // the picture view is to be drawn again (not while a slide runs)
};

// `ladenLaeuft` is the window's flag (-1 while starting); `schiebenLaeuft` tells whether a slide of the side
// panel is running.
Layoutablauf fensterLayout(Layoutplaetze& p, const Fenstermasse& fenster, std::int16_t ladenLaeuft,
                           bool schiebenLaeuft);

} // namespace tintora
