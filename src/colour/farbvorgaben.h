#pragma once
// The preset colours under the component sliders (a click makes the colour current) and the "W" under each,
// which opens the gradient chooser with 512 fields from dark through the preset's colour to light.
#include "colour/vorgaben.h"

#include <QObject>

namespace tintora {

struct Form1Steuerelemente;
struct Form1Mitglieder;
class Farbeditor;
class Merkfarben;

class Farbvorgaben : public QObject {
    Q_OBJECT
public:
    Farbvorgaben(Form1Steuerelemente& s, Form1Mitglieder& m, Farbeditor& editor, Merkfarben& merkfarben);

    void F1_Click(int n);
    void W1_Click(int n);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Form1Steuerelemente& s_;
    Form1Mitglieder& m_;
    Farbeditor& editor_;
    Merkfarben& merkfarben_;
    Zufallsfarben zufall_;
};

} // namespace tintora
