#pragma once
// A control's place in twips (1440 per inch), kept as floats exactly as the layout computes them.

namespace tintora {

// A logical pixel is 15 twips.
inline constexpr float TwipsProPixel = 15.0f;

struct Twips {
    float links = 0;
    float oben = 0;
    float breite = 0;
    float hoehe = 0;
    friend bool operator==(const Twips&, const Twips&) = default;
};

} // namespace tintora
