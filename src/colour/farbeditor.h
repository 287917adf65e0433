#pragma once
// The colour editor: component fields and sliders, the brightness slider, the decimal and hexadecimal
// inputs and every output. Each input writes the members and runs the apply step Schieber, which rewrites
// every display from the members.
#include <QObject>
#include <cstdint>

namespace tintora {

struct Form1Steuerelemente;
struct Form1Mitglieder;
class Textfeld;

class Farbeditor : public QObject {
    Q_OBJECT
public:
    Farbeditor(Form1Steuerelemente& s, Form1Mitglieder& m);

    // The apply step.
    void Schieber();
    // Writes the three members as decimal text into the component fields.
    void Farbenzahl();
    // Decodes the hexadecimal input into the component fields.
    void Hexadezimal();

private:
    void komponenteGeaendert(Textfeld* feld, std::int16_t& wert);
    void reglerGescrollt(std::int16_t& wert, int neu);
    void helligkeitGescrollt(int neu);
    void dezimalGeaendert();
    void hexGeaendert();

    Form1Steuerelemente& s_;
    Form1Mitglieder& m_;
};

} // namespace tintora
