#pragma once
// The picture pots above the picture view and the view itself: a pot's picture shown large, a pot given a
// file of one's own or its built-in picture again, the pipette on the view, the view's pop-up menu (paste a
// picture, stretched or in its own size) and "Farbe aufnehmen" over the colour sample.
//
// A pot shows its picture from the top left corner in the picture's own size, so a pot from a file keeps only
// that corner (as large as a pot can get on this screen) and its path; the whole picture is read again when
// the pot is shown large.
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace tintora {

struct Form1Steuerelemente;
struct Form1Mitglieder;
class Einstellungen;
class Platform;
class Layoutsteuerung;
class Seitenfeld;
class Zwischenablage;
class Ziehrahmen;

class Bildtoepfe : public QObject {
    Q_OBJECT
public:
    Bildtoepfe(Form1Steuerelemente& s, Form1Mitglieder& m, Einstellungen& einstellungen, Platform& platform,
               Layoutsteuerung& layout, Seitenfeld& seitenfeld, Zwischenablage& zwischenablage);

    // Gives every existing pot its stored picture file or its built-in picture. While the window starts, the
    // pictures are read only after the window's first paint.
    void bilderLaden();
    // The picture view shows the built-in picture 100; while the window starts, just after its first paint.
    void startbildZeigen();
    // True while pots or the view wait for their pictures.
    bool bilderAusstehend() const { return !ausstehend_.empty() || startbildAusstehend_; }

    void Bild_MouseUp(int n, Qt::MouseButton knopf);
    void Picture2_MouseUp(Qt::MouseButton knopf, QPointF twips);
    void Label2_MouseUp();
    void mnuBildeinfügen_Click();
    void mnuEinfügen_Click() { mnuBildeinfügen_Click(); }
    void mnuBildanBoxgroße_Click();
    void mnuBildoriginal_Click();
    void mnuAbbrechen_Click();

    // The colour of the view's drawing at a point in twips; -1 outside the view.
    std::int32_t ansichtsfarbe(QPointF twips) const;
    // The largest corner of a picture that a pot can show on this screen, in pixels.
    QSize groessteEcke() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The pictures that waited for the window's first paint.
    void ausstehendeLaden();
    void bildLaden(int n);
    void grossZeigen(int n);
    void waehlen(int n);
    void pipette(QPointF twips);
    // A left drag over the view released inside it: the average colour of the view under the rectangle.
    void flaechenpipette(QRect pixel);
    // What the pipette's left click does with the colour it read.
    void pipettenfarbe(std::int32_t farbe);
    void kontextmenue();

    Form1Steuerelemente& s_;
    Form1Mitglieder& m_;
    Einstellungen& einstellungen_;
    Platform& platform_;
    Layoutsteuerung& layout_;
    Seitenfeld& seitenfeld_;
    Zwischenablage& zwischenablage_;
    std::vector<QString> dateien_; // the file each pot's picture comes from; empty for a built-in picture
    std::vector<int> ausstehend_;  // pots whose pictures are read after the first paint
    bool startbildAusstehend_ = false;
    Ziehrahmen* ziehrahmen_ = nullptr; // the rectangle of a drag over the view
};

} // namespace tintora
