#pragma once
// The label: a caption in the colours of the design, optionally sized to its text.
#include "widgets/eigenschaften.h"

#include <QLabel>

namespace tintora {

class Bezeichnung : public QLabel {
    Q_OBJECT
public:
    explicit Bezeichnung(QWidget* eltern = nullptr);
    // Caption; a label that sizes to its text follows. A new caption raises `Change`.
    void setzeText(const QString& text);
    void setzeTransparent(bool transparent);
    bool transparent() const { return transparent_; }
    void setzeHintergrund(Farbzahl f);
    Farbzahl hintergrund() const { return hintergrund_; }
    void setzeVordergrund(Farbzahl f);
    Farbzahl vordergrund() const { return vordergrund_; }
    // Back colour, text colour and back style together, with a single change of the palette.
    void setzeFarben(Farbzahl hinten, Farbzahl vorn, bool transparent);
    void setzeGroesseNachText(bool an);
    bool groesseNachText() const { return groesseNachText_; }
    // Word wrap of a label that sizes to its text: it keeps its width and grows in height. A label of fixed
    // size always breaks a caption that is too wide into lines.
    void setzeUmbruch(bool an);
    bool umbruch() const { return umbruch_; }
    // A single-line border: sunken in the three-dimensional look, a plain line in the window-frame colour in
    // the flat one.
    void setzeRahmen(bool einfach);
    bool rahmen() const { return rahmen_; }
    void setzeDreidimensional(bool an);
    bool dreidimensional() const { return dreidimensional_; }
    void groesseAnTextAnpassen();

Q_SIGNALS:
    void Change();

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // Puts the colours into the palette; before the label is polished (just before it is first shown) they
    // wait for that moment, so that a label made with its colours changes its palette once.
    void farbenAnwenden();
    void rahmenAnwenden();
    bool rahmen_ = false;
    bool dreidimensional_ = true;
    bool transparent_ = false;
    bool farbenAusstehend_ = false;
    void umbruchAnwenden();
    bool groesseNachText_ = false;
    bool umbruch_ = false;
    Farbzahl hintergrund_ = systemfarbReferenz(Schaltflaeche);
    Farbzahl vordergrund_ = systemfarbReferenz(Fenstertext);
};

// A copy for a control array: same container, place, look, caption, tooltip, font, colours, cursor and
// tag; hidden until shown.
Bezeichnung* kopiere(const Bezeichnung& vorlage);

} // namespace tintora
