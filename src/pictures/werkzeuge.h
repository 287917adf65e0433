#pragma once
// The tools panel over the colour editor: a second view of the picture that works as a pipette, the colour
// template, the tool buttons and labels, and the slider that applies the chosen tool when it is released.
// The tool "R" recolours the red channel of the picture view's 24-bit picture through a brightness table,
// in the picture's own memory, reading from the source copy that "Original" takes.
#include "pictures/helligkeit.h"

#include <QObject>
#include <QPointF>

namespace tintora {

struct Form1Steuerelemente;
struct Form1Mitglieder;
class Platform;
class Hervorhebung;

class Werkzeuge : public QObject {
    Q_OBJECT
public:
    Werkzeuge(Form1Steuerelemente& s, Form1Mitglieder& m, Platform& platform, Hervorhebung& hervorhebung);

    void ImageWB_Click(); // opens the panel
    void CommandW_Click(int i);
    void Label10_Click(int i);
    void SliderW_MouseUp();
    void PictureW_MouseUp(QPointF twips);
    // Unmarks every tool label.
    void NullschalterW();
    // Builds the table from `wert` (lowered to 200 in place when above), runs the pass and shows the result.
    void HelligkeitAnwenden(int werkzeug, int& wert);
    // The pixel pass over the picture view's picture, from the source copy.
    void KanalUmsetzen(int werkzeug);

    float HelligkeitsFaktor() const { return helligkeitsFaktor_; }
    const Helligkeitstabelle& HelligkeitsTabelle() const { return helligkeitsTabelle_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Form1Steuerelemente& s_;
    Form1Mitglieder& m_;
    Platform& platform_;
    Hervorhebung& hervorhebung_;
    float helligkeitsFaktor_ = 0;
    Helligkeitstabelle helligkeitsTabelle_{};
};

} // namespace tintora
