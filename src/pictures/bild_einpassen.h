#pragma once
// Draws a picture box's own picture stretched over the whole box into its kept drawing, which stays as the
// box's background and is what the pipette reads.
namespace tintora {

class Bildbox;

void bildEinpassen(Bildbox& ansicht);

} // namespace tintora
