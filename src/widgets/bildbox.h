#pragma once
// The picture box: a container with a back colour, its own picture and a kept drawing.
#include "widgets/anzeigefilter.h"
#include "widgets/eigenschaften.h"

#include <QImage>
#include <QWidget>
#include <functional>

namespace tintora {

class Bildbox : public QWidget {
    Q_OBJECT
public:
    explicit Bildbox(QWidget* eltern = nullptr);
    void setzeHintergrund(Farbzahl f);
    Farbzahl hintergrund() const { return hintergrund_; }
    void setzeVordergrund(Farbzahl f) { vordergrund_ = f; }
    Farbzahl vordergrund() const { return vordergrund_; }
    void setzeRahmen(bool an);
    bool rahmen() const { return rahmen_; }
    // The back colour is painted through this filter (nothing: as it is); the pictures and the back colour
    // itself stay.
    void setzeAnzeigefilter(AnzeigefilterZeiger f);

    // The box's own picture (what "Picture" holds); shown from the top left corner in its own size.
    void setzeBild(const QImage& bild);
    const QImage& bild() const { return bild_; }
    // The picture for a change of its pixels in place: memory it still shares with a copy elsewhere becomes
    // its own first, so the copies keep their pixels. The box repaints.
    QImage& bildZumAendern();
    // The kept drawing, painted over the back colour and over the picture; the pipette reads it.
    void setzeZeichnung(const QImage& zeichnung);
    // The same, made by `machen` only when the drawing is first painted or read: a box outside the window
    // (the folded side panel) then costs nothing. `machen` must take what it draws from its own copies, not
    // from the box, so that the drawing is the one of the moment it was set.
    void setzeZeichnungSpaeter(std::function<QImage()> machen);
    const QImage& zeichnung() const;
    void zeichnungLoeschen();

    // The colour the box shows at a pixel (the drawing over the picture over the back colour) as a colour
    // number; -1 for a point outside the box.
    Farbzahl farbeBei(QPoint punkt) const;

Q_SIGNALS:
    void hintergrundGeaendert(); // the back colour became another one

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Farbzahl hintergrund_ = systemfarbReferenz(Schaltflaeche);
    Farbzahl vordergrund_ = systemfarbReferenz(Fenstertext);
    bool rahmen_ = false;
    QImage bild_;
    mutable QImage zeichnung_;
    mutable std::function<QImage()> zeichnungMachen_;
    AnzeigefilterZeiger anzeigefilter_;
};

// A copy for a control array: same container, place, look, caption, tooltip, font, colours, cursor and
// tag; hidden until shown.
Bildbox* kopiere(const Bildbox& vorlage);

} // namespace tintora
