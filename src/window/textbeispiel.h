#pragma once
// The text sample on the picture view: `Label4` with its grey shadow `Label4b`. It is dragged with the mouse,
// gets a new text through any other button, takes the current colour whenever the editor applies one, and
// the colour of a pot through the pot's button `Topfschalter`.
#include <QObject>
#include <QPointF>

namespace tintora {

struct Form1Steuerelemente;
struct Form1Mitglieder;
class Einstellungen;
class Platform;

class Textbeispiel : public QObject {
    Q_OBJECT
public:
    Textbeispiel(Form1Steuerelemente& s, Form1Mitglieder& m, Einstellungen& einstellungen,
                 Platform& platform);

    void Label4_MouseDown(QPointF twips);
    void Label4_MouseMove(QPointF twips);
    void Label4_MouseUp(Qt::MouseButton knopf);
    // The shadow follows the sample's caption, font size and font name.
    void Label4_Change();
    // The sample and the colour template take the colour number shown in `Text7`.
    void Text7_Change();
    // Pot n's colour becomes the current colour and the sample's colour.
    void Topfschalter_Click(int n);
    // Asks for a new sample text.
    void TextbeispielEingabe();

private:
    Form1Steuerelemente& s_;
    Form1Mitglieder& m_;
    Einstellungen& einstellungen_;
    Platform& platform_;
};

} // namespace tintora
