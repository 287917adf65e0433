#pragma once
// The text box: Change is QLineEdit::textChanged, also when the text is set from code.
#include "widgets/eigenschaften.h"

#include <QLineEdit>

namespace tintora {

class Textfeld : public QLineEdit {
    Q_OBJECT
public:
    explicit Textfeld(QWidget* eltern = nullptr);
    void setzeHintergrund(Farbzahl f);
    Farbzahl hintergrund() const { return hintergrund_; }
    void setzeVordergrund(Farbzahl f);
    Farbzahl vordergrund() const { return vordergrund_; }

private:
    void farbenAnwenden();
    Farbzahl hintergrund_ = systemfarbReferenz(FensterHintergrund);
    Farbzahl vordergrund_ = systemfarbReferenz(Fenstertext);
};

} // namespace tintora
