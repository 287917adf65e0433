#pragma once
// The colour editor: component fields and sliders, the brightness slider, the decimal and hexadecimal
// inputs and every output. Each input writes the members and runs the apply step Schieber, which rewrites
// every display from the members.
#include "window/form1_mitglieder.h"
#include "window/form1_steuerelemente.h"

#include <QObject>
#include <cstdint>

namespace tintora {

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

    // Events.
    void Text1_Change() { komponenteGeaendert(s_.Text1, m_.RotWert); }
    void Text2_Change() { komponenteGeaendert(s_.Text2, m_.GruenWert); }
    void Text3_Change() { komponenteGeaendert(s_.Text3, m_.BlauWert); }
    void Slider1_Scroll(int wert) { reglerGescrollt(m_.RotWert, wert); }
    void Slider2_Scroll(int wert) { reglerGescrollt(m_.GruenWert, wert); }
    void Slider3_Scroll(int wert) { reglerGescrollt(m_.BlauWert, wert); }
    void Slider4_Scroll(int wert);
    void Text8_Change();
    void Text5_Change();

private:
    void komponenteGeaendert(Textfeld* feld, std::int16_t& wert);
    void reglerGescrollt(std::int16_t& wert, int neu);

    Form1Steuerelemente& s_;
    Form1Mitglieder& m_;
};

} // namespace tintora
