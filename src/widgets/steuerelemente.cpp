/*
 * Implements the kit's controls and the helpers they share. A control's place is kept in twips as
 * a widget property beside its pixel geometry, and each place setter goes through setzeTwips,
 * which checks the values and rounds them to pixels. Colour numbers become QColor through qFarbe,
 * and each control writes them into its palette or paints them itself. The kopiere functions build
 * a hidden copy of a control in the same container, carrying its common settings, its own look and
 * finally its place.
 */
#include "widgets/steuerelemente.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QSvgRenderer>
#include <QVariant>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

// Registers Twips with the meta-type system so it can be stored in and read back from a QVariant
// property.
Q_DECLARE_METATYPE(tintora::Twips)

namespace tintora {

namespace {

// Dynamic property names under which a widget keeps its twips place and its tag.
constexpr char TwipsEigenschaft[] = "tintoraTwips";
constexpr char TagEigenschaft[] = "tintoraTag";

// Largest pixel coordinate or size a control may take; beyond it a place is refused.
constexpr float GroessterPixelwert = 1.0e7f;

// A twips value is accepted only when it is finite and its pixel value stays below ten million in
// magnitude, so NaN, infinities and huge values are refused before the int rounding in pixel().
bool gueltig(float v) {
    return std::isfinite(v) && std::fabs(v / TwipsProPixel) < GroessterPixelwert;
}

// Rounds to the nearest pixel with qRound; parts of a pixel are lost in the geometry but stay in
// the stored twips.
int pixel(float twips) {
    return qRound(twips / TwipsProPixel);
}

QRect pixelRechteck(const Twips& t) {
    return {pixel(t.links), pixel(t.oben), pixel(t.breite), pixel(t.hoehe)};
}

// Every control keeps the mouse to itself, as the controls of the window did: a move or a click over a
// control never reaches the container behind it.
void mausBleibtBeimSteuerelement(QWidget* w) {
    w->setAttribute(Qt::WA_NoMousePropagation);
}

void kopiereGemeinsames(const QWidget& vorlage, QWidget& kopie) {
    kopie.setFont(vorlage.font());
    kopie.setToolTip(vorlage.toolTip());
    kopie.setEnabled(vorlage.isEnabled());
    if (vorlage.testAttribute(Qt::WA_SetCursor))
        kopie.setCursor(vorlage.cursor());
    setzeTag(&kopie, tag(&vorlage));
}

void platziereKopie(const QWidget& vorlage, QWidget& kopie) {
    setzeTwips(&kopie, twips(&vorlage));
    kopie.hide();
}

} // namespace

// The resolved number holds red in its lowest byte, green in the next and blue in the third; for
// example 0x112233 gives red 0x33, green 0x22, blue 0x11. Higher bits are ignored.
QColor qFarbe(Farbzahl zahl) {
    const auto z = static_cast<std::uint32_t>(aufgeloest(zahl));
    return QColor(static_cast<int>(z & 0xFFu), static_cast<int>((z >> 8) & 0xFFu),
                  static_cast<int>((z >> 16) & 0xFFu));
}

// --- place in twips -----------------------------------------------------------------------------------

Twips twips(const QWidget* w) {
    if (!w)
        return {};
    const QVariant v = w->property(TwipsEigenschaft);
    // Returning the stored values keeps fractions of a pixel intact across a read-modify-write
    // such as setzeLinks; otherwise the place is derived from the pixel geometry.
    if (v.canConvert<Twips>()) {
        const Twips t = v.value<Twips>();
        // The kept twips count only while nobody has moved the widget by pixels in between.
        if (pixelRechteck(t) == w->geometry())
            return t;
    }
    const QRect g = w->geometry();
    return {static_cast<float>(g.x()) * TwipsProPixel, static_cast<float>(g.y()) * TwipsProPixel,
            static_cast<float>(g.width()) * TwipsProPixel, static_cast<float>(g.height()) * TwipsProPixel};
}

bool setzeTwips(QWidget* w, Twips t) {
    // A null widget, a negative width or height and any invalid coordinate are refused with false,
    // leaving property and geometry unchanged; negative left and top are allowed.
    if (!w || t.breite < 0 || t.hoehe < 0)
        return false;
    if (!gueltig(t.links) || !gueltig(t.oben) || !gueltig(t.breite) || !gueltig(t.hoehe))
        return false;
    // The exact twips are stored before the rounded geometry is set, so twips() finds them
    // matching right after.
    w->setProperty(TwipsEigenschaft, QVariant::fromValue(t));
    w->setGeometry(pixelRechteck(t));
    return true;
}

bool setzeLinks(QWidget* w, float v) {
    // Each single-edge setter reads the full place, changes one field and writes all four back, so
    // the others keep their stored fractions; a refused value leaves everything as it was.
    Twips t = twips(w);
    t.links = v;
    return setzeTwips(w, t);
}

bool setzeOben(QWidget* w, float v) {
    Twips t = twips(w);
    t.oben = v;
    return setzeTwips(w, t);
}

bool setzeBreite(QWidget* w, float v) {
    Twips t = twips(w);
    t.breite = v;
    return setzeTwips(w, t);
}

bool setzeHoehe(QWidget* w, float v) {
    Twips t = twips(w);
    t.hoehe = v;
    return setzeTwips(w, t);
}

// --- tag ----------------------------------------------------------------------------------------------

QString tag(const QObject* o) {
    return o ? o->property(TagEigenschaft).toString() : QString();
}

void setzeTag(QObject* o, const QString& text) {
    if (o)
        o->setProperty(TagEigenschaft, text);
}

QFont schrift(const QString& name, double punkte, bool fett) {
    QFont f;
    // One family name, compared ignoring case, is replaced by the system's general font; any other
    // name is set as the family, with sans serif as the fallback hint.
    if (name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0) {
        f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        f.setStyleHint(QFont::SansSerif);
    } else {
        f.setFamily(name);
        f.setStyleHint(QFont::SansSerif);
    }
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

// --- label --------------------------------------------------------------------------------------------

Bezeichnung::Bezeichnung(QWidget* eltern) : QLabel(eltern) {
    mausBleibtBeimSteuerelement(this);
    // Wrapping is set from the flags before any text arrives; with autosize off a label always
    // wraps.
    umbruchAnwenden();
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    farbenAnwenden();
}

void Bezeichnung::setzeText(const QString& text) {
    // The size follows every call when autosize is on, but Change fires only when the text really
    // differs.
    const bool neu = text != this->text();
    setText(text);
    if (groesseNachText_)
        groesseAnTextAnpassen();
    if (neu)
        Q_EMIT Change();
}

void Bezeichnung::setzeTransparent(bool transparent) {
    if (transparent_ == transparent)
        return;
    transparent_ = transparent;
    farbenAnwenden();
}

void Bezeichnung::setzeHintergrund(Farbzahl f) {
    if (hintergrund_ == f)
        return;
    hintergrund_ = f;
    farbenAnwenden();
}

void Bezeichnung::setzeVordergrund(Farbzahl f) {
    if (vordergrund_ == f)
        return;
    vordergrund_ = f;
    farbenAnwenden();
}

void Bezeichnung::setzeGroesseNachText(bool an) {
    groesseNachText_ = an;
    umbruchAnwenden();
    if (an)
        groesseAnTextAnpassen();
}

void Bezeichnung::setzeUmbruch(bool an) {
    umbruch_ = an;
    umbruchAnwenden();
    if (groesseNachText_)
        groesseAnTextAnpassen();
}

void Bezeichnung::umbruchAnwenden() {
    // Only autosize without wrap gives a single-line label that grows in width; autosize with wrap
    // keeps its width and grows in height, and a label without autosize always wraps within its
    // fixed size.
    setWordWrap(umbruch_ || !groesseNachText_);
}

void Bezeichnung::setzeRahmen(bool einfach) {
    if (einfach) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    if (groesseNachText_)
        groesseAnTextAnpassen();
}

void Bezeichnung::groesseAnTextAnpassen() {
    const QFontMetrics fm(font());
    // Room taken by frame and margin on both sides; a one-pixel panel frame and no margin give 2.
    const int rand = 2 * frameWidth() + 2 * margin();
    Twips t = twips(this);
    if (wordWrap()) {
        // A wrapping label keeps its width and takes the height of the wrapped text.
        const int innen = std::max(1, width() - rand);
        // 1000000 stands for an unbounded height so the whole wrapped text is measured; the height
        // never drops below one line, even for an empty text.
        const QRect r = fm.boundingRect(QRect(0, 0, innen, 1000000), Qt::TextWordWrap, text());
        t.hoehe = static_cast<float>(std::max(r.height(), fm.height()) + rand) * TwipsProPixel;
    } else {
        // A single-line label is measured without bounds, and both width and height follow the
        // text with the frame and margin room added back.
        const QRect r = fm.boundingRect(QRect(0, 0, 1000000, 1000000), Qt::AlignLeft | Qt::AlignTop, text());
        t.breite = static_cast<float>(r.width() + rand) * TwipsProPixel;
        t.hoehe = static_cast<float>(std::max(r.height(), fm.height()) + rand) * TwipsProPixel;
    }
    // The twips passed are whole pixels times TwipsProPixel, so they round back to exactly the
    // measured pixels.
    setzeTwips(this, t);
}

void Bezeichnung::setzeSymbol(const QIcon& symbol) {
    symbol_ = symbol;
    // An indent of 20 moves the text clear of the 16-pixel symbol drawn 2 pixels in from the left;
    // -1 gives back QLabel's default indent.
    setIndent(symbol_.isNull() ? -1 : 20);
    update();
}

void Bezeichnung::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    // A new font changes the text's measure, so an autosized label is fitted again.
    if (e->type() == QEvent::FontChange && groesseNachText_)
        groesseAnTextAnpassen();
}

void Bezeichnung::paintEvent(QPaintEvent* e) {
    // The symbol is painted over what QLabel drew, centred vertically in the contents and at most
    // 16 pixels high.
    QLabel::paintEvent(e);
    if (symbol_.isNull())
        return;
    QPainter p(this);
    const QRect cr = contentsRect();
    const int seite = std::min(16, cr.height());
    symbol_.paint(&p, QRect(cr.left() + 2, cr.top() + (cr.height() - seite) / 2, seite, seite));
}

void Bezeichnung::farbenAnwenden() {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, qFarbe(hintergrund_));
    pal.setColor(QPalette::WindowText, qFarbe(vordergrund_));
    setPalette(pal);
    // Back style 0 (transparent) paints no background at all; 1 (opaque) shows the back colour.
    setAutoFillBackground(!transparent_);
    update();
}

// --- image --------------------------------------------------------------------------------------------

Bildelement::Bildelement(QWidget* eltern) : QWidget(eltern) {
    mausBleibtBeimSteuerelement(this);
}

void Bildelement::setzeSvg(const QString& ressource) {
    svg_ = ressource;
    bild_ = QPixmap();
    // Each source clears the other: an SVG resource replaces any pixmap, and a pixmap drops the
    // renderer and the resource name.
    renderer_ = std::make_shared<QSvgRenderer>(ressource);
    update();
}

void Bildelement::setzeBild(const QPixmap& bild) {
    svg_.clear();
    renderer_.reset();
    bild_ = bild;
    update();
}

bool Bildelement::hatBild() const {
    // An SVG that failed to load counts as no picture, so nothing is painted.
    return !bild_.isNull() || (renderer_ && renderer_->isValid());
}

void Bildelement::paintEvent(QPaintEvent*) {
    if (!hatBild())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    if (renderer_ && renderer_->isValid()) {
        // Stretched fills the whole control; otherwise the picture keeps its natural size at the
        // top left and may be clipped.
        const QRectF ziel = gestreckt_ ? QRectF(rect()) : QRectF(QPointF(0, 0), renderer_->defaultSize());
        renderer_->render(&p, ziel);
    } else if (gestreckt_) {
        p.drawPixmap(rect(), bild_);
    } else {
        p.drawPixmap(0, 0, bild_);
    }
}

// --- shape --------------------------------------------------------------------------------------------

Figur::Figur(QWidget* eltern) : QWidget(eltern) {
    // A shape takes no mouse input; what lies behind it gets the events.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Figur::setzeFuellfarbe(Farbzahl f) {
    fuellfarbe_ = f;
    update();
}

void Figur::setzeRandfarbe(std::optional<Farbzahl> f) {
    randfarbe_ = f;
    update();
}

void Figur::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(qFarbe(fuellfarbe_));
    QRectF kreis = QRectF(rect());
    if (randfarbe_) {
        p.setPen(QPen(qFarbe(*randfarbe_), 1.0));
        // Insetting by half a pixel keeps the one-pixel outline, which is centred on the edge,
        // inside the widget.
        kreis.adjust(0.5, 0.5, -0.5, -0.5);
    } else {
        p.setPen(Qt::NoPen);
    }
    // A circle in the middle of the control, as wide as its smaller side.
    const qreal d = std::min(kreis.width(), kreis.height());
    // Example: a 40 by 20 control with an outline gives an inner rect 39 by 19 and a 19-pixel
    // circle centred at 20, 10.
    p.drawEllipse(QRectF(kreis.center().x() - d / 2, kreis.center().y() - d / 2, d, d));
}

// --- frame --------------------------------------------------------------------------------------------

Rahmen::Rahmen(QWidget* eltern) : QFrame(eltern) {
    mausBleibtBeimSteuerelement(this);
    setFrameStyle(QFrame::NoFrame);
}

void Rahmen::setzeTitel(const QString& titel, bool sichtbar) {
    titel_ = titel;
    titelSichtbar_ = sichtbar;
    update();
}

void Rahmen::setzeHintergrund(Farbzahl f) {
    hintergrund_ = f;
    update();
}

void Rahmen::setzeVordergrund(Farbzahl f) {
    vordergrund_ = f;
    update();
}

void Rahmen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), qFarbe(hintergrund_));
    if (!titelSichtbar_)
        return;
    // A framed panel: a thin line around it, broken at the top by the caption.
    const QFontMetrics fm(font());
    // The gap in the top line runs from x 4 to x 4 + titelBreite, clamped to the right edge; the
    // caption is drawn from x 8 in a band one font height high, and the line sits at half that
    // height so it crosses the caption's middle.
    const int titelBreite = titel_.isEmpty() ? 0 : fm.horizontalAdvance(titel_) + 8;
    const int mitte = fm.height() / 2;
    QColor linie = qFarbe(vordergrund_);
    // Alpha 110 of 255 draws the line lighter than the caption, which uses the full fore colour.
    linie.setAlpha(110);
    p.setPen(QPen(linie, 1.0));
    const QRect r = rect().adjusted(0, mitte, -1, -1);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.drawLine(r.topRight(), r.bottomRight());
    p.drawLine(r.topLeft(), QPoint(std::min(r.right(), 4), r.top()));
    p.drawLine(QPoint(std::min(r.right(), 4 + titelBreite), r.top()), r.topRight());
    if (!titel_.isEmpty()) {
        p.setFont(font());
        p.setPen(qFarbe(vordergrund_));
        p.drawText(QRect(8, 0, std::max(0, width() - 16), fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   titel_);
    }
}

// --- picture box --------------------------------------------------------------------------------------

Bildbox::Bildbox(QWidget* eltern) : QWidget(eltern) {
    mausBleibtBeimSteuerelement(this);
}

void Bildbox::setzeHintergrund(Farbzahl f) {
    hintergrund_ = f;
    update();
}

void Bildbox::setzeRahmen(bool an) {
    rahmen_ = an;
    update();
}

void Bildbox::setzeBild(const QImage& bild) {
    bild_ = bild;
    update();
}

void Bildbox::setzeZeichnung(const QImage& zeichnung) {
    zeichnung_ = zeichnung;
    update();
}

void Bildbox::zeichnungLoeschen() {
    zeichnung_ = QImage();
    update();
}

void Bildbox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Layers go back colour, then the picture, then the drawing on top, both at the top left in
    // natural size.
    p.fillRect(rect(), qFarbe(hintergrund_));
    if (!bild_.isNull())
        p.drawImage(QPoint(0, 0), bild_);
    if (!zeichnung_.isNull())
        p.drawImage(QPoint(0, 0), zeichnung_);
    if (rahmen_) {
        const QRect r = rect().adjusted(0, 0, -1, -1);
        // Dark top and left edges with light bottom and right edges give a sunken border.
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
}

// --- text box -----------------------------------------------------------------------------------------

Textfeld::Textfeld(QWidget* eltern) : QLineEdit(eltern) {
    mausBleibtBeimSteuerelement(this);
    farbenAnwenden();
}

void Textfeld::setzeHintergrund(Farbzahl f) {
    hintergrund_ = f;
    farbenAnwenden();
}

void Textfeld::setzeVordergrund(Farbzahl f) {
    vordergrund_ = f;
    farbenAnwenden();
}

void Textfeld::farbenAnwenden() {
    QPalette pal = palette();
    // Only the edit area's Base and Text roles take the colours; other roles stay as inherited.
    pal.setColor(QPalette::Base, qFarbe(hintergrund_));
    pal.setColor(QPalette::Text, qFarbe(vordergrund_));
    setPalette(pal);
}

// --- slider -------------------------------------------------------------------------------------------

Regler::Regler(QWidget* eltern) : QSlider(Qt::Horizontal, eltern) {
    mausBleibtBeimSteuerelement(this);
    setRange(0, 10);
    setPageStep(5);
    setSingleStep(1);
    setTickPosition(QSlider::NoTicks);
    // Every move by the user (drag, keys, wheel, a click on the groove) runs through an action and then
    // sets the value; only that second step is a Scroll. Values set from code never are.
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int) {
        if (ausCode_)
            return;
        nutzerAktion_ = true;
        aktionsZiel_ = sliderPosition(); // the value the action is about to set
    });
    connect(this, &QAbstractSlider::valueChanged, this, [this](int wert) {
        // Only a change to the value the action aimed at counts; the flag is cleared on that first
        // match, so one action reports at most one Scroll.
        if (!nutzerAktion_ || ausCode_ || wert != aktionsZiel_)
            return;
        nutzerAktion_ = false;
        Q_EMIT scroll(wert);
    });
}

bool Regler::setzeWert(long long wert) {
    // The range check runs on the long long, so the cast to int below always fits; a refused value
    // leaves value and thumb unchanged.
    if (wert < minimum() || wert > maximum())
        return false;
    ausCode_ = true;
    // ausCode_ stays set across setValue, so any action or value signal it raises is ignored; a
    // pending user action is dropped as well.
    nutzerAktion_ = false;
    setValue(static_cast<int>(wert));
    ausCode_ = false;
    return true;
}

void Regler::sliderChange(SliderChange aenderung) {
    // A range set from code may move the thumb; that is no Scroll either. An action that did not move the
    // value leaves no trace for the next change.
    if (aenderung == SliderRangeChange)
        nutzerAktion_ = false;
    QSlider::sliderChange(aenderung);
}

// --- command button -------------------------------------------------------------------------------------

Schalter::Schalter(QWidget* eltern) : QPushButton(eltern) {
    mausBleibtBeimSteuerelement(this);
    setAutoDefault(false);
    setzeHintergrund(hintergrund_);
}

void Schalter::setzeHintergrund(Farbzahl f) {
    hintergrund_ = f;
    QPalette pal = palette();
    pal.setColor(QPalette::Button, qFarbe(f));
    setPalette(pal);
    update();
}

void Schalter::setzeBild(const QIcon& bild) {
    bild_ = bild;
    update();
}

void Schalter::paintEvent(QPaintEvent* e) {
    if (bild_.isNull()) {
        QPushButton::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // Text and icon are cleared so the style draws only the bevel; both are drawn by hand below.
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, opt);

    const QRect inhalt = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    const QFontMetrics fm(font());
    const int textHoehe = text().isEmpty() ? 0 : fm.height();
    const int seite = std::max(0, std::min({32, inhalt.width(), inhalt.height() - textHoehe - 2}));
    const int oben = inhalt.top() + (inhalt.height() - seite - textHoehe - 2) / 2;
    const QRect symbol(inhalt.center().x() - seite / 2, oben, seite, seite);
    const bool gedrueckt = isDown() || isChecked();
    // Pressed or checked, picture and caption move one pixel down and right, as a pushed button's
    // content does.
    const QPoint versatz = gedrueckt ? QPoint(1, 1) : QPoint(0, 0);
    bild_.paint(&p, symbol.translated(versatz), Qt::AlignCenter,
                isEnabled() ? QIcon::Normal : QIcon::Disabled);
    if (textHoehe > 0) {
        const QRect textRect(inhalt.left(), symbol.bottom() + 2, inhalt.width(), textHoehe);
        style()->drawItemText(&p, textRect.translated(versatz),
                              Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, palette(), isEnabled(),
                              text(), QPalette::ButtonText);
    }
}

// --- copies -------------------------------------------------------------------------------------------

Bezeichnung* kopiere(const Bezeichnung& vorlage) {
    auto* k = new Bezeichnung(vorlage.parentWidget());
    // Common settings come first so the template's font is in place before the copy is measured;
    // the caption goes in through setText, so the copy raises no Change.
    kopiereGemeinsames(vorlage, *k);
    k->setAlignment(vorlage.alignment());
    k->setzeUmbruch(vorlage.umbruch());
    k->setFrameStyle(vorlage.frameStyle());
    k->setLineWidth(vorlage.lineWidth());
    k->setzeHintergrund(vorlage.hintergrund());
    k->setzeVordergrund(vorlage.vordergrund());
    k->setzeTransparent(vorlage.transparent());
    k->setText(vorlage.text());
    // Autosize is switched on only after wrap, frame and text, so any fitting measures the final
    // content.
    k->setzeGroesseNachText(vorlage.groesseNachText());
    // The place comes last, so the copy ends at the template's place even when autosize had
    // resized it.
    platziereKopie(vorlage, *k);
    return k;
}

Bildelement* kopiere(const Bildelement& vorlage) {
    auto* k = new Bildelement(vorlage.parentWidget());
    kopiereGemeinsames(vorlage, *k);
    // An SVG template is copied by its resource, which is loaded anew; otherwise the pixmap is
    // taken.
    if (!vorlage.svgRessource().isEmpty())
        k->setzeSvg(vorlage.svgRessource());
    else
        k->setzeBild(vorlage.bild());
    k->setzeGestreckt(vorlage.gestreckt());
    platziereKopie(vorlage, *k);
    return k;
}

Bildbox* kopiere(const Bildbox& vorlage) {
    auto* k = new Bildbox(vorlage.parentWidget());
    kopiereGemeinsames(vorlage, *k);
    k->setzeHintergrund(vorlage.hintergrund());
    k->setzeVordergrund(vorlage.vordergrund());
    k->setzeRahmen(vorlage.rahmen());
    k->setzeBild(vorlage.bild());
    platziereKopie(vorlage, *k);
    return k;
}

Schalter* kopiere(const Schalter& vorlage) {
    auto* k = new Schalter(vorlage.parentWidget());
    kopiereGemeinsames(vorlage, *k);
    k->setText(vorlage.text());
    k->setzeHintergrund(vorlage.hintergrund());
    k->setzeBild(vorlage.bild());
    platziereKopie(vorlage, *k);
    return k;
}

} // namespace tintora
