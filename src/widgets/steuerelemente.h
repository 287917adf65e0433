#pragma once
// The kinds of controls the window is made of. Every control keeps its place in twips (floats, as the
// layout computes them); its pixel geometry is derived (15 twips per logical pixel). Colours are colour
// numbers and may be system colour references, which are resolved when painting.
#include "colour/systemfarben.h"
#include "window/twips.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>

class QSvgRenderer;

namespace tintora {

inline constexpr float TwipsProPixel = 15.0f;

QColor qFarbe(Farbzahl zahl); // system colour references resolved

// --- place in twips, kept on the widget ---------------------------------------------------------------
Twips twips(const QWidget* w);
// A negative width or height is refused (returns false, the control keeps its place).
bool setzeTwips(QWidget* w, Twips t);
bool setzeLinks(QWidget* w, float v);
bool setzeOben(QWidget* w, float v);
bool setzeBreite(QWidget* w, float v);
bool setzeHoehe(QWidget* w, float v);

// --- small state kept in a control (the tag text) -----------------------------------------------------
QString tag(const QObject* o);
void setzeTag(QObject* o, const QString& text);

// Font of the design ("MS Sans Serif" maps onto the platform's sans serif); size in points.
QFont schrift(const QString& name, double punkte, bool fett = false);

// --- label --------------------------------------------------------------------------------------------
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
    void setzeGroesseNachText(bool an);
    bool groesseNachText() const { return groesseNachText_; }
    // Word wrap of a label that sizes to its text: it keeps its width and grows in height. A label of fixed
    // size always breaks a caption that is too wide into lines.
    void setzeUmbruch(bool an);
    bool umbruch() const { return umbruch_; }
    void setzeRahmen(bool einfach);
    void groesseAnTextAnpassen();
    // A small picture left of the text (the status bar panel).
    void setzeSymbol(const QIcon& symbol);

Q_SIGNALS:
    void Change();

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void farbenAnwenden();
    QIcon symbol_;
    bool transparent_ = false;
    void umbruchAnwenden();
    bool groesseNachText_ = false;
    bool umbruch_ = false;
    Farbzahl hintergrund_ = systemfarbReferenz(Schaltflaeche);
    Farbzahl vordergrund_ = systemfarbReferenz(Fenstertext);
};

// --- image: a picture drawn stretched (or in its own size) over the control ---------------------------
class Bildelement : public QWidget {
    Q_OBJECT
public:
    explicit Bildelement(QWidget* eltern = nullptr);
    void setzeSvg(const QString& ressource); // e.g. ":/icons/pfeil.svg"
    void setzeBild(const QPixmap& bild);
    QString svgRessource() const { return svg_; }
    bool hatBild() const;
    void setzeGestreckt(bool an) {
        gestreckt_ = an;
        update();
    }
    bool gestreckt() const { return gestreckt_; }
    const QPixmap& bild() const { return bild_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString svg_;
    std::shared_ptr<QSvgRenderer> renderer_;
    QPixmap bild_;
    bool gestreckt_ = true;
};

// --- shape: a filled circle ---------------------------------------------------------------------------
class Figur : public QWidget {
    Q_OBJECT
public:
    explicit Figur(QWidget* eltern = nullptr);
    void setzeFuellfarbe(Farbzahl f);
    Farbzahl fuellfarbe() const { return fuellfarbe_; }
    void setzeRandfarbe(std::optional<Farbzahl> f); // nothing: no border line
    std::optional<Farbzahl> randfarbe() const { return randfarbe_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Farbzahl fuellfarbe_ = 0;
    std::optional<Farbzahl> randfarbe_;
};

// --- frame: a container with an optional caption ------------------------------------------------------
class Rahmen : public QFrame {
    Q_OBJECT
public:
    explicit Rahmen(QWidget* eltern = nullptr);
    void setzeTitel(const QString& titel, bool sichtbar); // a frame without border shows no caption
    QString titel() const { return titel_; }
    void setzeHintergrund(Farbzahl f);
    Farbzahl hintergrund() const { return hintergrund_; }
    void setzeVordergrund(Farbzahl f);
    Farbzahl vordergrund() const { return vordergrund_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString titel_;
    bool titelSichtbar_ = false;
    Farbzahl hintergrund_ = systemfarbReferenz(Schaltflaeche);
    Farbzahl vordergrund_ = systemfarbReferenz(Fenstertext);
};

// --- picture box: a container with a back colour, its own picture and a kept drawing -------------------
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

    // The box's own picture (what "Picture" holds); shown from the top left corner in its own size.
    void setzeBild(const QImage& bild);
    const QImage& bild() const { return bild_; }
    // The kept drawing, painted over the back colour and over the picture; the pipette reads it.
    void setzeZeichnung(const QImage& zeichnung);
    const QImage& zeichnung() const { return zeichnung_; }
    void zeichnungLoeschen();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Farbzahl hintergrund_ = systemfarbReferenz(Schaltflaeche);
    Farbzahl vordergrund_ = systemfarbReferenz(Fenstertext);
    bool rahmen_ = false;
    QImage bild_;
    QImage zeichnung_;
};

// --- text box: Change is QLineEdit::textChanged, also when the text is set from code -------------------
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

// --- slider: `scroll` is a user's move only; a value from code outside the range is refused ------------
class Regler : public QSlider {
    Q_OBJECT
public:
    explicit Regler(QWidget* eltern = nullptr);
    // Sets the value without a Scroll; false (and the thumb stays) when the value is outside the range.
    bool setzeWert(long long wert);

Q_SIGNALS:
    void scroll(int wert);

protected:
    void sliderChange(SliderChange aenderung) override;

private:
    bool ausCode_ = false;
    bool nutzerAktion_ = false;
    int aktionsZiel_ = 0;
};

// --- command button -------------------------------------------------------------------------------------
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
    void paintEvent(QPaintEvent* e) override;

private:
    Farbzahl hintergrund_ = systemfarbReferenz(Schaltflaeche);
    QIcon bild_;
};

// --- timer with a tag -------------------------------------------------------------------------------------
class Zeitgeber : public QTimer {
    Q_OBJECT
public:
    explicit Zeitgeber(QObject* eltern = nullptr) : QTimer(eltern) {}
};

// --- copies of a design element for control arrays ------------------------------------------------------
// Same container, place, look, caption, tooltip, font, colours, cursor and tag; hidden until shown.
Bezeichnung* kopiere(const Bezeichnung& vorlage);
Bildelement* kopiere(const Bildelement& vorlage);
Bildbox* kopiere(const Bildbox& vorlage);
Schalter* kopiere(const Schalter& vorlage);

} // namespace tintora
