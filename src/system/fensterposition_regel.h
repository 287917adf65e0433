#pragma once
// Where the window goes at start and after the window-position menu entries, decided from the stored texts.
#include <optional>
#include <string>
#include <string_view>

namespace tintora {

inline constexpr int BreiteEingefahren = 5100;            // twips, side panel in
inline constexpr int BreiteAusgefahren = 2000 + 2 * 5100; // twips, side panel out (12200)

struct GespeicherteFensterposition {
    std::string_view einschalten; // "FensterPositionEinschalten"
    std::string_view links, oben, breite, hoehe;
};

struct Fensterziel {
    enum class Zustand { Normal, Maximiert, Unveraendert };
    // Normal: the state is set to normal before the rectangle; Maximiert: only maximize;
    // Unveraendert: the state stays and only the rectangle is applied.
    Zustand zustand = Zustand::Normal;
    // Each value in twips, applied in the order left, top, width, height; a value whose stored text does not
    // convert is absent and the window keeps it.
    std::optional<float> links, oben, breite, hoehe;
};

// The screen size is the whole primary screen in twips.
// After the right and bottom edges are pulled back onto the screen, values far off the screen are brought
// back: a width or height more than a tenth larger than the screen becomes the screen's (below 0: 0), and a
// left or top edge more than a tenth of the screen above or left of it becomes 0, one less than a tenth from
// the far edge is moved to a tenth from it. Within that tenth the stored values stay.
// A stored value that does not convert is absent; when the right or bottom edge has to be checked and one of
// its two values is absent, this form cannot know the window's own value and leaves that edge as it is.
Fensterziel fensterzielBerechnen(const GespeicherteFensterposition& gespeichert, float bildschirmBreite,
                                 float bildschirmHoehe);

// The window's rectangle before the restore, in twips.
struct Fensterrechteck {
    float links = 0, oben = 0, breite = 0, hoehe = 0;
};

// The same, with the window's current rectangle standing in for each stored value that is absent, so the
// right and bottom edges are always checked with the values the window will have.
Fensterziel fensterzielBerechnen(const GespeicherteFensterposition& gespeichert, float bildschirmBreite,
                                 float bildschirmHoehe, const Fensterrechteck& bisher);

// A stored window-position value: the locale-free text of a float ("1234.5"); a decimal comma is read too.
std::optional<float> positionswertLesen(std::string_view text);
std::string positionswertText(float twips);

} // namespace tintora
