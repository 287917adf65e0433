#pragma once
// Draws a picture box's own picture stretched over the whole box into its kept drawing, which stays as the
// box's background and is what the pipette reads.
namespace tintora {

class Bildbox;

void bildEinpassen(Bildbox& ansicht);
// The same with the picture in its own size at the top left corner: a larger picture is cut at the right and
// bottom edges, around a smaller one the view shows its back colour.
void bildOriginal(Bildbox& ansicht);

} // namespace tintora
