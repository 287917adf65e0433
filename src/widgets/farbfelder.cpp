/*
 * Implements the colour field list: one widget that paints a grid of numbered fields (1-based),
 * each with a colour, a visibility flag and an optional caption. Grid edges come from cell sizes
 * in twips, rounded as the kit rounds control places, and the same edge functions drive painting,
 * hit tests and field rectangles. Mouse, keyboard and accessibility events move a current field
 * and raise `bewegt` and `klick`. Tiny cells are painted pixel by pixel into a cached image;
 * larger ones with border and caption. Colours pass through an optional display filter, with
 * results cached per field until the filter's `stand` changes.
 */
#include "widgets/farbfelder.h"

#include "colour/farbansage.h"
#include "widgets/bezeichnung.h"
#include "widgets/eigenschaften.h"
#include "widgets/farbfelder_zugang.h"
#include "widgets/gemeinsam.h"
#include "widgets/schritt.h"
#include "window/twips.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tintora {

namespace {

// Fields narrower or lower than this many twips (4 pixels) are painted pixel by pixel, without border and
// caption.
constexpr float KleinesFeld = 4 * TwipsProPixel;
// Largest pixel edge; a grid beyond it ends there (the kit refuses places beyond it as well).
constexpr float GroessteKante = 1.0e7f;

// The pixel of a length in twips, rounded as the kit rounds a control's place.
int pixelKante(long long n, float mass) {
    // Example: cells of 60 twips put edge 3 at 3 × 60 / 15 = 12 pixels. Edges that would pass 1e7
    // pixels stop there.
    const float px = static_cast<float>(n) * mass / TwipsProPixel;
    return px < GroessteKante ? qRound(px) : static_cast<int>(GroessteKante);
}

// Colour numbers keep red in the low byte, while QRgb keeps it in bits 16–23. A plain colour
// number 0x0000FF therefore becomes the opaque QRgb 0xFFFF0000.
QRgb farbwert(Farbzahl z) {
    if (static_cast<std::uint32_t>(z) & 0xFF000000u)
        return qFarbe(z).rgb(); // a system colour reference
    const auto u = static_cast<std::uint32_t>(z);
    return 0xFF000000u | ((u & 0xFFu) << 16) | (u & 0xFF00u) | ((u >> 16) & 0xFFu);
}

// A grid with no columns or no rows becomes the default grid. Non-finite or negative cell sizes
// become 0, so no edge is built from them.
Farbgitter bereinigt(Farbgitter g) {
    if (g.spalten <= 0 || g.zeilen <= 0)
        return {};
    if (!std::isfinite(g.breite) || g.breite < 0)
        g.breite = 0;
    if (!std::isfinite(g.hoehe) || g.hoehe < 0)
        g.hoehe = 0;
    return g;
}

// The index in a grid of `anzahl` cells nearest to x, for cells of `mass` twips: the last cell whose edge
// lies at or before x, found from an estimate and a few steps.
template <class Kante> long long zelleBei(int x, long long anzahl, float mass, Kante kante) {
    // Example: cells of 60 twips (4 px) and x = 9. The estimate is ceil(9.5 × 15 / 60) − 1 = 2,
    // and edge 2 at 8 ≤ 9 < edge 3 at 12 gives cell 2. The walks correct estimates that rounding
    // of the edges puts one cell off.
    if (anzahl <= 0 || x < 0 || x >= kante(anzahl))
        return -1;
    long long z = 0;
    if (mass > 0) {
        const double schaetzung = std::ceil((x + 0.5) * static_cast<double>(TwipsProPixel) / mass) - 1;
        z = static_cast<long long>(std::clamp(schaetzung, 0.0, static_cast<double>(anzahl - 1)));
    }
    while (z > 0 && kante(z) > x)
        --z;
    while (z + 1 < anzahl && kante(z + 1) <= x)
        ++z;
    return kante(z) <= x && x < kante(z + 1) ? z : -1;
}

} // namespace

// Mouse tracking lets `bewegt` follow the pointer without a button held. Strong focus lets the
// arrow keys reach the list.
Farbfelder::Farbfelder(QWidget* eltern) : QWidget(eltern) {
    mausBleibtBeimSteuerelement(this);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    farbfelderZugaenglich();
    setAccessibleName(QStringLiteral("Farbfelder"));
    // Without a template, the look comes from the widget's own palette and font and the system
    // colour references.
    setzeVorlage(nullptr);
}

void Farbfelder::setzeVorlage(const Bezeichnung* vorlage) {
    const QPalette farben = vorlage ? vorlage->palette() : palette();
    schrift_ = vorlage ? vorlage->font() : font();
    textfarbe_ = qFarbe(vorlage ? vorlage->vordergrund() : systemfarbReferenz(Fenstertext));
    ohneFarbe_ = qFarbe(vorlage ? vorlage->hintergrund() : systemfarbReferenz(Schaltflaeche));
    randDunkel_ = farben.color(QPalette::Dark);
    randHell_ = farben.color(QPalette::Light);
    // Fields get a one-pixel border only when the template label has a frame.
    rand_ = vorlage && vorlage->frameShape() != QFrame::NoFrame ? 1 : 0;
    // A label with a border indents its text by half an "x", as QLabel does.
    einzug_ = 0;
    if (vorlage) {
        int einzug = vorlage->indent();
        if (einzug < 0 && rand_ > 0)
            einzug = QFontMetrics(schrift_).horizontalAdvance(QLatin1Char('x')) / 2 - vorlage->margin();
        einzug_ = vorlage->margin() + std::max(einzug, 0);
    }
    setFont(schrift_);
    update();
}

// A new list resets pressed, current and the filter cache, because old indices may no longer mean
// the same fields.
void Farbfelder::setzeFelder(std::vector<Feld> felder) {
    felder_ = std::move(felder);
    gefiltert_.clear();
    gedrueckt_ = 0;
    aktuell_ = 0;
    // The old description would still name the former current field, so it is emptied.
    if (!accessibleDescription().isEmpty())
        setAccessibleDescription(QString());
    update();
}

std::size_t Farbfelder::anzahl() const {
    return felder_.size();
}

const Farbfelder::Feld& Farbfelder::feld(std::size_t i) const {
    static const Feld keines{0, false, false};
    // Out-of-range indices, 0 included, give a static field with no colour that is not visible.
    return i >= 1 && i <= felder_.size() ? felder_[i - 1] : keines;
}

void Farbfelder::verstecken(std::size_t i) {
    if (i < 1 || i > felder_.size())
        return;
    Feld& f = felder_[i - 1];
    // A hidden field becomes white with a colour. Its cache slot is set to 0 so the filter colour
    // is worked out anew.
    f.farbe = Weiss;
    f.hatFarbe = true;
    f.sichtbar = false;
    if (i <= gefiltert_.size())
        gefiltert_[i - 1] = 0;
    update(feldRechteck(i));
    if (gedrueckt_ == i)
        gedrueckt_ = 0;
    // The current field moves to the next visible one after it, else before it. With none left, it
    // becomes 0.
    if (aktuell_ == i) {
        std::size_t ziel = naechsteSichtbare(i, 1);
        if (ziel == 0)
            ziel = naechsteSichtbare(i, -1);
        setzeAktuell(ziel);
    }
}

void Farbfelder::setzeBeschriftung(std::function<QString(std::size_t)> f) {
    beschriftung_ = std::move(f);
    update();
}

void Farbfelder::setzeTooltip(std::function<QString(std::size_t)> f) {
    tooltip_ = std::move(f);
}

void Farbfelder::anordnen(const Farbgitter& gitter) {
    gitter_ = bereinigt(gitter);
    update();
}

const Farbgitter& Farbfelder::gitter() const {
    return gitter_;
}

// --- places -------------------------------------------------------------------------------------------

int Farbfelder::kanteX(long long c) const {
    return pixelKante(c, gitter_.breite);
}

int Farbfelder::kanteY(long long r) const {
    return pixelKante(r, gitter_.hoehe);
}

long long Farbfelder::spalteBei(int x) const {
    return zelleBei(x, gitter_.spalten, gitter_.breite, [this](long long c) { return kanteX(c); });
}

long long Farbfelder::zeileBei(int y) const {
    return zelleBei(y, gitter_.zeilen, gitter_.hoehe, [this](long long r) { return kanteY(r); });
}

bool Farbfelder::platziert(std::size_t i) const {
    if (i < 1 || i > felder_.size() || gitter_.spalten <= 0)
        return false;
    // Example: 5 columns and 2 rows place fields 1 to 10. Field 11 gives (11 − 1) / 5 = 2, which
    // is not below 2, so it has no place.
    return (i - 1) / static_cast<std::size_t>(gitter_.spalten) < static_cast<std::size_t>(gitter_.zeilen);
}

bool Farbfelder::sichtbar(std::size_t i) const {
    return i >= 1 && i <= felder_.size() && felder_[i - 1].sichtbar;
}

bool Farbfelder::feldSichtbar(std::size_t i) const {
    return sichtbar(i);
}

bool Farbfelder::feldPlatziert(std::size_t i) const {
    return platziert(i);
}

std::size_t Farbfelder::feldBei(QPoint punkt) const {
    const long long c = spalteBei(punkt.x());
    // Rows are looked up only when the column hit. Outside the grid the result is 0.
    const long long r = c < 0 ? -1 : zeileBei(punkt.y());
    if (r < 0)
        return 0;
    // Row-major and 1-based: row 1, column 2 with 5 columns is 1 × 5 + 2 + 1 = 8. Hidden or
    // unfilled cells give 0.
    const auto i = static_cast<std::size_t>(r) * static_cast<std::size_t>(gitter_.spalten) +
                   static_cast<std::size_t>(c) + 1;
    return sichtbar(i) ? i : 0;
}

QRect Farbfelder::feldRechteck(std::size_t i) const {
    if (!platziert(i))
        return {};
    const auto k = static_cast<std::size_t>(gitter_.spalten);
    const auto c = static_cast<long long>((i - 1) % k);
    const auto r = static_cast<long long>((i - 1) / k);
    const int x = kanteX(c);
    const int y = kanteY(r);
    // Width and height come from neighbouring edges, so fields of the same grid meet without gaps
    // or overlaps.
    return {x, y, kanteX(c + 1) - x, kanteY(r + 1) - y};
}

// --- the current field --------------------------------------------------------------------------------

std::size_t Farbfelder::aktuell() const {
    return aktuell_;
}

QString Farbfelder::tooltipVon(std::size_t i) const {
    QString text;
    // The callback runs inside `schritt`. `text` stays empty unless the callback sets it.
    if (tooltip_)
        schritt([&] { text = tooltip_(i); });
    return text;
}

void Farbfelder::aktuellNeuZeichnen() {
    // The outline lies two pixels around the field.
    if (platziert(aktuell_))
        update(feldRechteck(aktuell_).adjusted(-2, -2, 2, 2));
}

void Farbfelder::setzeAktuell(std::size_t i) {
    if (i == aktuell_)
        return;
    // Called before and after the change, so both the old and the new field lose or gain their
    // outline.
    aktuellNeuZeichnen();
    aktuell_ = i;
    aktuellNeuZeichnen();
    // Screen readers hear the field by the list's description; QWidget::setAccessibleDescription sends the
    // DescriptionChanged event to them.
    QString beschreibung;
    if (i != 0) {
        const QString tipp = tooltipVon(i);
        beschreibung = QStringLiteral("Farbe ") + QString::number(i);
        if (!tipp.isEmpty())
            beschreibung += QStringLiteral(": ") + tipp;
    }
    setAccessibleDescription(beschreibung);
    aktuellAnsagen();
}

void Farbfelder::aktuellAnsagen() {
    // Announced only while the list has focus and an accessibility client is active. The child
    // index is 0-based.
    if (aktuell_ == 0 || !hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent ereignis(this, QAccessible::Focus);
    ereignis.setChild(static_cast<int>(aktuell_ - 1));
    QAccessible::updateAccessibility(&ereignis);
}

void Farbfelder::setzeFeldname(std::function<QString(std::size_t)> f) {
    feldname_ = std::move(f);
}

QString Farbfelder::ansage(std::size_t i) const {
    QString name;
    if (feldname_)
        schritt([&] { name = feldname_(i); });
    // Without a name callback, or on an empty name, the field is called "Farbe" with its number.
    // `farbansage` adds the colour only for fields that have one.
    if (name.isEmpty())
        name = QStringLiteral("Farbe ") + QString::number(i);
    const Feld& f = feld(i);
    return f.hatFarbe ? QString::fromStdString(farbansage(name.toStdString(), f.farbe)) : name;
}

QString Farbfelder::beschreibung(std::size_t i) const {
    return tooltipVon(i);
}

void Farbfelder::waehlen(std::size_t i) {
    // `bewegt` is raised only for a real move. `druecken` raises `klick` even on the field that is
    // already current.
    if (!sichtbar(i) || i == aktuell_)
        return;
    setzeAktuell(i);
    Q_EMIT bewegt(i);
}

void Farbfelder::druecken(std::size_t i) {
    if (!sichtbar(i))
        return;
    setzeAktuell(i);
    Q_EMIT klick(i);
}

std::size_t Farbfelder::naechsteSichtbare(std::size_t ab, long long schritt) const {
    const auto n = static_cast<long long>(felder_.size());
    if (schritt == 0)
        return 0;
    // The step is ±1 for left and right and ±columns for up and down. Starting at 0 or at n + 1
    // searches from one end. Example: from 3 with step −5, i = −2 ends the loop and gives 0.
    for (long long i = static_cast<long long>(ab) + schritt; i >= 1 && i <= n; i += schritt)
        if (felder_[static_cast<std::size_t>(i - 1)].sichtbar)
            return static_cast<std::size_t>(i);
    return 0;
}

// --- events -------------------------------------------------------------------------------------------

bool Farbfelder::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        const auto* hilfe = static_cast<QHelpEvent*>(e);
        const std::size_t i = feldBei(hilfe->pos());
        const QString text = i != 0 ? tooltipVon(i) : QString();
        // Without a text the event is ignored but still reported as handled, so no tooltip for the
        // widget itself appears.
        if (text.isEmpty()) {
            QToolTip::hideText();
            e->ignore();
        } else {
            // The tooltip goes when the pointer leaves the field.
            QToolTip::showText(hilfe->globalPos(), text, this, feldRechteck(i));
        }
        return true;
    }
    // A release after the list is shown again must not complete a press made before it was hidden.
    if (e->type() == QEvent::Hide)
        gedrueckt_ = 0;
    return QWidget::event(e);
}

void Farbfelder::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        gedrueckt_ = feldBei(e->position().toPoint());
    e->accept();
}

// The second press of a double click counts as a press of its own.
void Farbfelder::mouseDoubleClickEvent(QMouseEvent* e) {
    mousePressEvent(e);
}

void Farbfelder::mouseMoveEvent(QMouseEvent* e) {
    // Raised on every move over a visible field, even within the same field.
    if (const std::size_t i = feldBei(e->position().toPoint()); i != 0)
        Q_EMIT bewegt(i);
    e->accept();
}

void Farbfelder::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton)
        return;
    const std::size_t i = feldBei(e->position().toPoint());
    // A release over another field, or with nothing pressed, cancels without a click.
    const bool klickt = i != 0 && i == gedrueckt_;
    gedrueckt_ = 0;
    if (!klickt)
        return;
    setzeAktuell(i);
    Q_EMIT klick(i);
}

void Farbfelder::keyPressEvent(QKeyEvent* e) {
    // At least 1, so up and down stay a valid step with no columns.
    const auto k = static_cast<long long>(std::max(gitter_.spalten, 1));
    const std::size_t erste = naechsteSichtbare(0, 1);
    std::size_t ziel = 0;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // With no visible current field, Enter and Space go to the base class, which can pass them
        // on to the parent.
        if (!sichtbar(aktuell_)) {
            QWidget::keyPressEvent(e);
            return;
        }
        e->accept();
        Q_EMIT klick(aktuell_);
        return;
    case Qt::Key_Left:
        // With no current field, every arrow key goes to the first visible field.
        ziel = aktuell_ != 0 ? naechsteSichtbare(aktuell_, -1) : erste;
        break;
    case Qt::Key_Right:
        ziel = aktuell_ != 0 ? naechsteSichtbare(aktuell_, 1) : erste;
        break;
    case Qt::Key_Up:
        ziel = aktuell_ != 0 ? naechsteSichtbare(aktuell_, -k) : erste;
        break;
    case Qt::Key_Down:
        ziel = aktuell_ != 0 ? naechsteSichtbare(aktuell_, k) : erste;
        break;
    case Qt::Key_Home:
        ziel = erste;
        break;
    case Qt::Key_End:
        // Starting past the last field, the backward search finds the last visible one.
        ziel = naechsteSichtbare(felder_.size() + 1, -1);
        break;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
    // The key is accepted even when nothing moves, for example at the edge of the grid.
    if (ziel == 0 || ziel == aktuell_)
        return;
    setzeAktuell(ziel);
    Q_EMIT bewegt(ziel);
}

void Farbfelder::focusInEvent(QFocusEvent* e) {
    // The outline is drawn only with focus, so gaining or losing focus repaints it. The
    // announcement follows the base handling.
    aktuellNeuZeichnen();
    QWidget::focusInEvent(e);
    aktuellAnsagen();
}

void Farbfelder::focusOutEvent(QFocusEvent* e) {
    aktuellNeuZeichnen();
    QWidget::focusOutEvent(e);
}

// --- painting -----------------------------------------------------------------------------------------

void Farbfelder::setzeAnzeigefilter(AnzeigefilterZeiger f) {
    anzeigefilter_ = std::move(f);
    // The cache belongs to the old filter, so it is emptied.
    gefiltert_.clear();
    update();
}

QRgb Farbfelder::feldfarbe(std::size_t k) {
    // `k` is 0-based. A slot holding 0 has not been filtered yet. Filtered colours are opaque, so
    // a filled slot is never 0.
    if (!filterBeimMalen_)
        return farbwert(felder_[k].farbe);
    QRgb& gefiltert = gefiltert_[k];
    if (gefiltert == 0) // filtered colours are opaque, never 0
        gefiltert = (*filterBeimMalen_)(farbwert(felder_[k].farbe));
    return gefiltert;
}

void Farbfelder::paintEvent(QPaintEvent* e) {
    // No columns or no fields: nothing is painted, not even the outline.
    if (gitter_.spalten <= 0 || felder_.empty())
        return;
    schritt([&] {
        QPainter p(this);
        // The repaint area is cut to the grid, so the painters never visit cells outside it.
        const QRect bereich = e->rect() & QRect(0, 0, kanteX(gitter_.spalten), kanteY(gitter_.zeilen));
        // Kept for this paint only, so `feldfarbe` does not check the shared pointer on every
        // pixel.
        filterBeimMalen_ = anzeigefilter_ && anzeigefilter_->aktiv() ? anzeigefilter_.get() : nullptr;
        // A changed filter `stand` or a different field count makes every cached colour stale.
        if (filterBeimMalen_ &&
            (gefiltertStand_ != filterBeimMalen_->stand() || gefiltert_.size() != felder_.size())) {
            gefiltert_.assign(felder_.size(), 0);
            gefiltertStand_ = filterBeimMalen_->stand();
        } else if (!filterBeimMalen_ && !gefiltert_.empty()) {
            gefiltert_ = {};
        }
        if (!bereich.isEmpty()) {
            // Either cell size below 4 pixels chooses pixel painting.
            if (gitter_.breite < KleinesFeld || gitter_.hoehe < KleinesFeld)
                klein(p, bereich);
            else
                gross(p, bereich);
        }
        // A black line one pixel outside the field and a white one two pixels outside, matching
        // the margin `aktuellNeuZeichnen` repaints.
        if (hasFocus() && platziert(aktuell_)) {
            const QRect r = feldRechteck(aktuell_);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Qt::black, 0));
            p.drawRect(r.adjusted(-1, -1, 0, 0));
            p.setPen(QPen(Qt::white, 0));
            p.drawRect(r.adjusted(-2, -2, 1, 1));
        }
    });
}

// Small fields: one colour per device pixel into an image of the painted area, drawn at once.
void Farbfelder::klein(QPainter& p, const QRect& bereich) {
    const QPaintDevice* ziel = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    // The device pixel ratio of the real target, at least 1. The image keeps its size, and so its
    // memory, between paints of the same area.
    const qreal dpr = std::max<qreal>(ziel ? ziel->devicePixelRatioF() : devicePixelRatioF(), 1);
    const int breite = static_cast<int>(std::ceil(bereich.width() * dpr));
    const int hoehe = static_cast<int>(std::ceil(bereich.height() * dpr));
    if (bild_.width() != breite || bild_.height() != hoehe)
        bild_ = QImage(breite, hoehe, QImage::Format_ARGB32_Premultiplied);
    if (bild_.isNull())
        return;
    bild_.setDevicePixelRatio(dpr);

    // The column of every device pixel of the area: the one that holds the pixel's centre.
    spaltenPuffer_.resize(static_cast<std::size_t>(breite));
    // Example: ratio 2, area from x = 10 and dx = 3 give floor(3.5 / 2) = 1, so the column at x =
    // 11.
    for (int dx = 0; dx < breite; ++dx)
        spaltenPuffer_[static_cast<std::size_t>(dx)] =
            spalteBei(bereich.x() + static_cast<int>(std::floor((dx + 0.5) / dpr)));

    const auto k = static_cast<std::size_t>(gitter_.spalten);
    const std::size_t n = felder_.size();
    const QRgb ohne = ohneFarbe_.rgba();
    const auto zeilenBytes = static_cast<std::size_t>(breite) * sizeof(QRgb);
    // −2 matches no row result, so the first scanline is always computed.
    long long vorige = -2;
    for (int dy = 0; dy < hoehe; ++dy) {
        auto* zeile = reinterpret_cast<QRgb*>(bild_.scanLine(dy));
        const long long r = zeileBei(bereich.y() + static_cast<int>(std::floor((dy + 0.5) / dpr)));
        // Device rows that fall into the same grid row copy the scanline above instead of looking
        // up every field again.
        if (r == vorige && dy > 0) {
            std::memcpy(zeile, bild_.constScanLine(dy - 1), zeilenBytes);
            continue;
        }
        vorige = r;
        if (r < 0) {
            std::memset(zeile, 0, zeilenBytes);
            continue;
        }
        const std::size_t basis = static_cast<std::size_t>(r) * k;
        for (int dx = 0; dx < breite; ++dx) {
            const long long c = spaltenPuffer_[static_cast<std::size_t>(dx)];
            QRgb farbe = 0; // no field: transparent
            // Cells past the last field, and cells outside the grid, stay transparent.
            if (c >= 0 && basis + static_cast<std::size_t>(c) < n) {
                const Feld& f = felder_[basis + static_cast<std::size_t>(c)];
                if (f.sichtbar)
                    farbe = f.hatFarbe ? feldfarbe(basis + static_cast<std::size_t>(c)) : ohne;
            }
            zeile[dx] = farbe;
        }
    }
    p.drawImage(bereich.topLeft(), bild_);
}

// Larger fields: fill, border and caption, like the label they stand for.
void Farbfelder::gross(QPainter& p, const QRect& bereich) {
    const long long k = gitter_.spalten;
    // The repaint area is already cut to the grid, so the corner cells lie inside it. The first
    // two are clamped to 0 all the same.
    const long long c0 = std::max(spalteBei(bereich.left()), 0LL);
    const long long r0 = std::max(zeileBei(bereich.top()), 0LL);
    const long long c1 = spalteBei(bereich.right());
    const long long r1 = zeileBei(bereich.bottom());
    const auto n = static_cast<long long>(felder_.size());
    p.setFont(schrift_);
    p.setPen(textfarbe_);
    const QFontMetrics masse(schrift_);
    QString text;
    for (long long r = r0; r <= r1; ++r) {
        for (long long c = c0; c <= c1; ++c) {
            const long long i = r * k + c + 1;
            // The remaining cells of this row and every later row are past the last field.
            if (i > n)
                break;
            const Feld& f = felder_[static_cast<std::size_t>(i - 1)];
            if (!f.sichtbar)
                continue;
            const int x = kanteX(c);
            const int y = kanteY(r);
            const int w = kanteX(c + 1) - x;
            const int h = kanteY(r + 1) - y;
            p.fillRect(x, y, w, h,
                       f.hatFarbe ? QColor::fromRgb(feldfarbe(static_cast<std::size_t>(i - 1))) : ohneFarbe_);
            if (rand_ > 0) {
                // A sunken single line: dark at the top and left, light at the bottom and right.
                p.fillRect(x, y, w, 1, randDunkel_);
                p.fillRect(x, y, 1, h, randDunkel_);
                p.fillRect(x, y + h - 1, w, 1, randHell_);
                p.fillRect(x + w - 1, y, 1, h, randHell_);
            }
            if (beschriftung_) {
                text.clear();
                schritt([&] { text = beschriftung_(static_cast<std::size_t>(i)); });
                const int abstand = rand_ + einzug_;
                // Example: field at 0, 0 of 40 × 20, border 1, indent 3: distance 4 and an inner
                // rectangle of 4, 4, 35 × 15.
                const QRect innen(x + abstand, y + abstand, w - rand_ - abstand, h - rand_ - abstand);
                if (!text.isEmpty() && !innen.isEmpty()) {
                    // At the top left; clipped to the field only when it does not fit, as clipping is costly.
                    const bool passt =
                        masse.height() <= innen.height() && masse.horizontalAdvance(text) <= innen.width();
                    if (!passt)
                        p.setClipRect(innen);
                    // Drawn at the baseline, so the text's top sits at the inner rectangle's top.
                    p.drawText(innen.left(), innen.top() + masse.ascent(), text);
                    if (!passt)
                        p.setClipping(false);
                }
            }
        }
    }
}

} // namespace tintora
