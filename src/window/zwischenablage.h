#pragma once
// Exchanging the current colour's codes with other programs through the system clipboard: copying the
// hexadecimal code and the decimal colour number, pasting either into the editor's inputs, and telling
// whether the clipboard holds a picture.
#include <QObject>
#include <cstdint>

namespace tintora {

struct Form1Steuerelemente;
class Toene;

class Zwischenablage : public QObject {
    Q_OBJECT
public:
    Zwischenablage(Form1Steuerelemente& s, Toene& toene);

    void hexKopieren(bool mitTon);  // OKB, Image6 (with sound), Label1 (without)
    void dezimalKopieren();         // Label5
    void hexEinfuegen(bool mitTon); // OK1B, Label3, Image5 (with sound)
    void dezimalEinfuegen();        // Label6
    // 2 or 3 when the clipboard holds a picture, otherwise 0.
    std::int16_t File_Zwischenablage1txt2bmp3txtbmp4rtf() const;

private:
    Form1Steuerelemente& s_;
    Toene& toene_;
};

} // namespace tintora
