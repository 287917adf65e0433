#pragma once
// Where the screen loupe stands, on plain values: which screen a pointer position lies on, which physical
// pixel of that screen's picture it names, the steps of the arrow keys, the square of pixels the loupe
// enlarges and where the loupe is drawn beside the pointer.
//
// Positions of the pointer are logical (device-independent) and global, as the window system reports them;
// a screen's picture has physical pixels, `verhaeltnisX/Y` of them per logical pixel (1, 1.25, 1.5, 2 ...).
// Every physical pixel of every screen can be named, so nothing is lost at 200 % or fractional scales.
#include <optional>
#include <vector>

namespace tintora {

struct Pixelpunkt {
    int x = 0;
    int y = 0;
    friend bool operator==(const Pixelpunkt&, const Pixelpunkt&) = default;
};

struct Flaeche {
    double x = 0;
    double y = 0;
    double breite = 0;
    double hoehe = 0;
    friend bool operator==(const Flaeche&, const Flaeche&) = default;
};

struct Pixelflaeche {
    int x = 0;
    int y = 0;
    int breite = 0;
    int hoehe = 0;
    friend bool operator==(const Pixelflaeche&, const Pixelflaeche&) = default;
};

// One screen: its logical place on the desktop, the size of its picture in physical pixels and, where the
// window system reports it, the place of its top left in the window system's own (physical) coordinates.
struct Bildschirmlage {
    Flaeche logisch;
    int physBreite = 0;
    int physHoehe = 0;
    int nativX = 0;
    int nativY = 0;

    double verhaeltnisX() const;
    double verhaeltnisY() const;
};

// The screen whose logical area holds the position (left and top edges inside, right and bottom outside);
// nothing when no screen does.
std::optional<int> bildschirmBei(const std::vector<Bildschirmlage>& schirme, double x, double y);

// The physical pixel of the screen's picture under a logical position. A position that lies on a pixel's
// edge within rounding error counts as that pixel (logical 67.3333... at 1.5 is pixel 101); positions beside
// the screen are held at its edge.
Pixelpunkt physischerPunkt(const Bildschirmlage& schirm, double x, double y);

// The same for a position in the window system's own coordinates, which are physical pixels already (the X
// server's pointer position): the screen that holds it, and its pixel there, held at the screen's edge.
// Qt hands its mouse events on in whole logical pixels, so at 200 % only these reach every pixel.
std::optional<int> bildschirmBeiNativ(const std::vector<Bildschirmlage>& schirme, int x, int y);
Pixelpunkt nativerPunkt(const Bildschirmlage& schirm, int x, int y);

// The logical position of the middle of a physical pixel, relative to the screen's top left.
struct Logpunkt {
    double x = 0;
    double y = 0;
};
Logpunkt pixelmitte(const Bildschirmlage& schirm, Pixelpunkt p);

// A step of the arrow keys in physical pixels, held inside the screen's picture.
Pixelpunkt schritt(const Bildschirmlage& schirm, Pixelpunkt p, int dx, int dy);

// The loupe's enlargement: whole logical pixels per physical pixel, changed by the wheel.
inline constexpr int KleinsteVergroesserung = 2;
inline constexpr int GroessteVergroesserung = 32;
inline constexpr int StandardVergroesserung = 10;
// One notch of the wheel up (positive) enlarges, down makes smaller; held within the two limits.
int vergroesserungNach(int vergroesserung, int rasten);

// The loupe shows a square of pixels with the chosen one in the middle: its half width in pixels at a
// given enlargement, so that the loupe keeps about `lupenGroesse` logical pixels (at least 1).
int lupenRadius(int vergroesserung, int lupenGroesse);
// The square of physical pixels around `mitte`; it may reach beyond the picture (those pixels are empty).
Pixelflaeche lupenQuelle(Pixelpunkt mitte, int radius);

// Where the loupe of the given logical size is drawn: below and right of the pointer at `abstand`, on the
// other side where it would leave the screen, and held inside it. `zeiger` and the result are relative to
// the screen's top left.
Flaeche lupenPlatz(Logpunkt zeiger, double breite, double hoehe, double abstand,
                   const Bildschirmlage& schirm);

} // namespace tintora
