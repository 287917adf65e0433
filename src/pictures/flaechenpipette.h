#pragma once
// The pipette over an area of the picture view: a drag with the left button draws a rectangle while it
// lasts, and its release inside the view takes the average colour of the view's pixels under the rectangle,
// in linear light (pictures/mittelwert.h). A drag is a press and a move farther than
// QApplication::startDragDistance() pixels (the sum of both directions, as Qt counts it) away from the
// press; anything less, the distance itself included, stays a click.
#include "colour/farbwerte.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <optional>

class QRubberBand;
class QWidget;

namespace tintora {

class Bildbox;

class Ziehrahmen : public QObject {
    Q_OBJECT
public:
    // Follows the control's presses and moves; a child of it.
    explicit Ziehrahmen(QWidget* ziel);

    // A button's release at a pixel of the control. For the left button after a drag started on the
    // control: the rectangle from the press to here (both corner pixels in it), cut to the control, when
    // the release lies inside; nothing for a click, a release outside the control, another button or no
    // press. The rectangle shown for the drag goes away in any case after the left button.
    std::optional<QRect> loslassen(Qt::MouseButton knopf, QPoint punkt);
    // The rectangle shown while dragging.
    const QRubberBand* rahmen() const { return rahmen_; }

private:
    void runter(Qt::MouseButton knopf, QPoint punkt);
    void bewegt(Qt::MouseButtons knoepfe, QPoint punkt);
    bool weitGenug(QPoint punkt) const;
    QRect flaeche(QPoint punkt) const;

    QWidget* ziel_;
    QRubberBand* rahmen_;
    std::optional<QPoint> start_; // the left button's press
    bool gezogen_ = false;
};

// The average colour, in linear light, of what the pipette reads at each pixel of the rectangle
// (Bildbox::farbeBei: the drawing over the picture over the back colour; a part of the box that shows
// neither picture nor drawing counts with the back colour), the rectangle cut to the box; nothing when no
// pixel of the box is in it.
std::optional<Anteile> ansichtsmittel(const Bildbox& box, QRect flaeche);

} // namespace tintora
