#pragma once
// One painted control for any number of colour fields in a grid: the memo palette and the gradient chooser.
// Nothing is kept per field but its colour and state; places follow from the grid by arithmetic, captions and
// tooltips are made when they are needed. Mouse, keyboard and screen readers reach every field.
#include "colour/systemfarben.h"
#include "widgets/anzeigefilter.h"
#include "window/farbgitter.h"

#include <QImage>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <vector>

namespace tintora {

class Bezeichnung;

class Farbfelder : public QWidget {
    Q_OBJECT
public:
    struct Feld {
        Farbzahl farbe = 0;   // colour number (red + 256*green + 65536*blue)
        bool hatFarbe = true; // false: painted in the template's back colour
        bool sichtbar = true; // false: a removed field, not painted, not hit
    };
    explicit Farbfelder(QWidget* eltern = nullptr);
    // The look of every field: the template label's font, text colour, back colour (for fields without
    // colour) and border (single line when the template has one), taken over when set; set it again after the
    // template changes. The template itself stays hidden.
    void setzeVorlage(const Bezeichnung* vorlage);
    void setzeFelder(std::vector<Feld> felder); // replaces all fields, repaints
    std::size_t anzahl() const;                 // number of fields, removed ones included
    const Feld& feld(std::size_t i) const;      // i counts from 1
    void verstecken(std::size_t i);             // white and hidden (remove mode); repaints that field only
    // Texts are made when asked for: the caption painted in field i, and its tooltip (empty: none).
    void setzeBeschriftung(std::function<QString(std::size_t)> f);
    void setzeTooltip(std::function<QString(std::size_t)> f);
    // The grid in twips (from farbgitter); the fields are placed by arithmetic, nothing per field is stored.
    void anordnen(const Farbgitter& gitter);
    const Farbgitter& gitter() const;
    // Field under a point in the widget's pixels; 0 for none (outside the grid, past the last field, hidden).
    std::size_t feldBei(QPoint punkt) const;
    // Field i's rectangle in the widget's pixels (empty when i is not placed).
    QRect feldRechteck(std::size_t i) const;
    std::size_t aktuell() const;             // the keyboard's current field, 0 for none
    bool feldSichtbar(std::size_t i) const;  // i exists and is not removed
    bool feldPlatziert(std::size_t i) const; // i has a place in the grid

    // Screen readers: every field is an item of the list, named when asked for by its name (from this
    // callback; by default "Farbe i") and its colour, "Farbe i: Rot r, Grün g, Blau b"; its description is
    // its tooltip.
    void setzeFeldname(std::function<QString(std::size_t)> f);
    QString ansage(std::size_t i) const;
    QString beschreibung(std::size_t i) const;
    // What an arrow key and Return do, for a screen reader's actions on field i: make it current, press it.
    void waehlen(std::size_t i);
    void druecken(std::size_t i);
    // The fields' colours are painted through this filter (nothing: as they are); captions, the colour of
    // fields without one and the fields' colours themselves stay.
    void setzeAnzeigefilter(AnzeigefilterZeiger f);

Q_SIGNALS:
    void klick(std::size_t i);  // left button pressed and released over the same visible field, or
                                // Return/Enter/Space on the current field
    void bewegt(std::size_t i); // the mouse moved over visible field i (each move, as a label's MouseMove),
                                // and when the keyboard makes field i current

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // Pixel edges of column c and row r (c = k is the right edge of the grid), as the kit rounds twips.
    int kanteX(long long c) const;
    int kanteY(long long r) const;
    // The column or row whose pixels hold x or y; -1 for none.
    long long spalteBei(int x) const;
    long long zeileBei(int y) const;
    bool platziert(std::size_t i) const;
    bool sichtbar(std::size_t i) const;
    QString tooltipVon(std::size_t i) const;
    void setzeAktuell(std::size_t i);
    void aktuellNeuZeichnen();
    void aktuellAnsagen();
    std::size_t naechsteSichtbare(std::size_t ab, long long schritt) const;
    void klein(QPainter& p, const QRect& bereich);
    void gross(QPainter& p, const QRect& bereich);
    QRgb feldfarbe(std::size_t k); // field k (from 0) as painted

    std::vector<Feld> felder_;
    Farbgitter gitter_;
    std::function<QString(std::size_t)> beschriftung_;
    std::function<QString(std::size_t)> tooltip_;
    std::function<QString(std::size_t)> feldname_;
    std::size_t aktuell_ = 0;
    std::size_t gedrueckt_ = 0; // field under the left button's press
    AnzeigefilterZeiger anzeigefilter_;
    // The fields' colours through the filter as it was at `gefiltertStand_`, made when a field is first
    // painted (0: not yet); repaints look them up.
    std::vector<QRgb> gefiltert_;
    unsigned gefiltertStand_ = 0;
    const Anzeigefilter* filterBeimMalen_ = nullptr; // the active filter during a paint, else nullptr

    // The template's look.
    QFont schrift_;
    QColor textfarbe_;
    QColor ohneFarbe_;
    QColor randDunkel_;
    QColor randHell_;
    int rand_ = 0;   // border lines
    int einzug_ = 0; // the caption's distance from the border

    // Buffers of the painting of small fields, kept between paints.
    QImage bild_;
    std::vector<long long> spaltenPuffer_;
};

} // namespace tintora
