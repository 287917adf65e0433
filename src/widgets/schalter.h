#pragma once
// The command button, plain or with a picture above its caption.
#include "widgets/eigenschaften.h"

#include <QIcon>
#include <QPushButton>

namespace tintora {

class Schalter : public QPushButton {
    Q_OBJECT
public:
    explicit Schalter(QWidget* eltern = nullptr);
    void setzeHintergrund(Farbzahl f);
    Farbzahl hintergrund() const { return hintergrund_; }
    // Graphical style: the picture stands above the caption. A null icon gives the plain button.
    void setzeBild(const QIcon& bild);
    QIcon bild() const { return bild_; }

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // The back colour goes into the palette once the button is polished (just before it is first shown).
    void farbeAnwenden();

    Farbzahl hintergrund_ = systemfarbReferenz(Schaltflaeche);
    bool farbeAusstehend_ = false;
    QIcon bild_;
};

// A copy for a control array: same container, place, look, caption, tooltip, font, colours, cursor and
// tag; hidden until shown.
Schalter* kopiere(const Schalter& vorlage);

} // namespace tintora
