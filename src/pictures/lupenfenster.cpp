#include "pictures/lupenfenster.h"

#include "pictures/bildschirmlupe.h"
#include "widgets/qt_text.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

namespace tintora {

namespace {

constexpr int LupenGroesse = 165; // logical pixels the enlarged square keeps about
constexpr double Abstand = 24;    // from the pointer to the loupe
constexpr double Codezeile = 24;  // the row with the colour and its code beneath the square
constexpr double Kreuz = 9;       // arms of the cross around the chosen pixel

// Where everything of the loupe is drawn on its screen, in logical pixels.
struct Lupenbild {
    QRectF quadrat;   // the enlarged pixels
    QRectF codezeile; // the colour and its code
    QRectF pixel;     // the chosen pixel on the frozen picture
    Pixelflaeche quelle;
    int vergroesserung = 0;
};

Lupenbild lupenbild(const Schirmbild& b, Pixelpunkt punkt, int vergroesserung) {
    const int radius = lupenRadius(vergroesserung, LupenGroesse);
    const double seite = (2 * radius + 1) * vergroesserung;
    const Logpunkt mitte = pixelmitte(b.lage, punkt);
    const Flaeche platz = lupenPlatz(mitte, seite, seite + Codezeile, Abstand, b.lage);
    const double vx = b.lage.verhaeltnisX();
    const double vy = b.lage.verhaeltnisY();
    return {QRectF(platz.x, platz.y, seite, seite), QRectF(platz.x, platz.y + seite, seite, Codezeile),
            QRectF(punkt.x / vx, punkt.y / vy, 1 / vx, 1 / vy), lupenQuelle(punkt, radius), vergroesserung};
}

// The square of pixels around the chosen one; pixels beyond the picture stay black.
QImage ausschnitt(const QImage& bild, const Pixelflaeche& q) {
    QImage klein(q.breite, q.hoehe, QImage::Format_RGB32);
    klein.fill(Qt::black);
    for (int y = 0; y < q.hoehe; ++y) {
        const int sy = q.y + y;
        if (sy < 0 || sy >= bild.height())
            continue;
        const auto* quelle = reinterpret_cast<const QRgb*>(bild.constScanLine(sy));
        auto* ziel = reinterpret_cast<QRgb*>(klein.scanLine(y));
        for (int x = 0; x < q.breite; ++x) {
            const int sx = q.x + x;
            if (sx >= 0 && sx < bild.width())
                ziel[x] = quelle[sx];
        }
    }
    return klein;
}

// A line in black with a white core, visible on any colour.
void zweifarbig(QPainter& p, const QLineF& linie) {
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(linie);
    p.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(linie);
}

} // namespace

Lupenfenster::Lupenfenster(Bildschirmlupe& lupe, int index)
    : QWidget(nullptr,
              Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint),
      lupe_(lupe), index_(index) {
    setObjectName(QStringLiteral("Bildschirmlupe"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setCursor(Qt::BlankCursor); // the cross around the chosen pixel shows where the pointer is
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Farbe vom Bildschirm aufnehmen"));
    setAccessibleDescription(QStringLiteral("Bildschirmlupe: Pfeiltasten bewegen um ein Bildschirmpixel, mit "
                                            "Umschalt um zehn; Eingabe oder Leertaste nimmt die Farbe auf, "
                                            "Esc bricht ab; das Mausrad vergrößert; mit Umschalt "
                                            "gezogen: der Mittelwert des Rechtecks."));
    const Schirmbild& b = bild();
    if (b.schirm)
        setScreen(b.schirm);
    const Flaeche& f = b.lage.logisch;
    setGeometry(QRectF(f.x, f.y, f.breite, f.hoehe).toRect());
}

const Schirmbild& Lupenfenster::bild() const {
    return lupe_.bilder_[static_cast<std::size_t>(index_)];
}

QRectF Lupenfenster::auswahlBereich() const {
    const std::optional<Bildschirmlupe::Auswahl> a = lupe_.auswahl();
    if (!a || a->schirm != index_ || a->flaeche.breite <= 0 || a->flaeche.hoehe <= 0)
        return {};
    const double vx = bild().lage.verhaeltnisX();
    const double vy = bild().lage.verhaeltnisY();
    const Pixelflaeche& f = a->flaeche;
    return QRectF(f.x / vx, f.y / vy, f.breite / vx, f.hoehe / vy);
}

QRect Lupenfenster::lupenBereich() const {
    const QRectF auswahl = auswahlBereich();
    const QRect rahmen = auswahl.isEmpty() ? QRect() : auswahl.adjusted(-3, -3, 3, 3).toAlignedRect();
    if (lupe_.schirm() != index_)
        return rahmen;
    const Lupenbild l = lupenbild(bild(), lupe_.punkt(), lupe_.vergroesserung());
    const QRectF kreuz = l.pixel.adjusted(-Kreuz - 2, -Kreuz - 2, Kreuz + 2, Kreuz + 2);
    return (l.quadrat | l.codezeile).adjusted(-2, -2, 2, 2).toAlignedRect() | kreuz.toAlignedRect() | rahmen;
}

void Lupenfenster::lupeAktualisieren() {
    const QRect neu = lupenBereich();
    update(QRegion(gemalt_) + QRegion(neu));
    gemalt_ = neu;
}

void Lupenfenster::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const Schirmbild& b = bild();
    // The frozen picture, one physical pixel on one.
    const QRect r = e->rect();
    const double vx = b.lage.verhaeltnisX();
    const double vy = b.lage.verhaeltnisY();
    p.drawImage(QRectF(r), b.bild, QRectF(r.x() * vx, r.y() * vy, r.width() * vx, r.height() * vy));
    // The outline just outside the area whose average is taken.
    if (const QRectF auswahl = auswahlBereich(); !auswahl.isEmpty()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 3));
        p.drawRect(auswahl.adjusted(-1.5, -1.5, 1.5, 1.5));
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(auswahl.adjusted(-1.5, -1.5, 1.5, 1.5));
    }
    if (lupe_.schirm() != index_)
        return;

    const Lupenbild l = lupenbild(b, lupe_.punkt(), lupe_.vergroesserung());
    // The cross around the chosen pixel, its arms clear of the pixel.
    const QPointF m = l.pixel.center();
    const double innen = l.pixel.width() / 2 + 2;
    zweifarbig(p, QLineF(m.x() - innen - Kreuz, m.y(), m.x() - innen, m.y()));
    zweifarbig(p, QLineF(m.x() + innen, m.y(), m.x() + innen + Kreuz, m.y()));
    zweifarbig(p, QLineF(m.x(), m.y() - innen - Kreuz, m.x(), m.y() - innen));
    zweifarbig(p, QLineF(m.x(), m.y() + innen, m.x(), m.y() + innen + Kreuz));

    // The enlarged square, each pixel a block of whole logical pixels.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(l.quadrat, ausschnitt(b.bild, l.quelle));
    const int radius = (l.quelle.breite - 1) / 2;
    const QRectF mitte(l.quadrat.x() + radius * l.vergroesserung, l.quadrat.y() + radius * l.vergroesserung,
                       l.vergroesserung, l.vergroesserung);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(mitte.adjusted(-0.5, -0.5, 0.5, 0.5));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(mitte.adjusted(-1.5, -1.5, 1.5, 1.5));

    // The colour and its hexadecimal code beneath.
    const Anteile a = lupe_.auswahlFarbe(); // what a click would take
    p.fillRect(l.codezeile, QColor(32, 32, 32));
    const double feld = Codezeile - 6;
    p.fillRect(QRectF(l.codezeile.x() + 3, l.codezeile.y() + 3, feld, feld), QColor(a.rot, a.gruen, a.blau));
    p.setPen(Qt::white);
    p.drawText(l.codezeile.adjusted(feld + 10, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
               qText(hexCode(a.rot, a.gruen, a.blau)));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect((l.quadrat | l.codezeile).adjusted(-0.5, -0.5, 0.5, 0.5));
    gezeichnet_ = true;
}

void Lupenfenster::mousePressEvent(QMouseEvent* e) {
    // Shift and the left button: a rectangle from here to the release, whose average is taken.
    if (e->button() != Qt::LeftButton || !(e->modifiers() & Qt::ShiftModifier))
        return;
    lupe_.zeigerBewegt(e->globalPosition());
    lupe_.ziehenBeginnen();
}

void Lupenfenster::mouseMoveEvent(QMouseEvent* e) {
    lupe_.zeigerBewegt(e->globalPosition());
}

void Lupenfenster::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    lupe_.zeigerBewegt(e->globalPosition());
    lupe_.nehmen();
}

void Lupenfenster::wheelEvent(QWheelEvent* e) {
    lupe_.rad(e->angleDelta().y());
}

void Lupenfenster::keyPressEvent(QKeyEvent* e) {
    const int weite = e->modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (e->key()) {
    case Qt::Key_Left:
        lupe_.schrittMachen(-weite, 0);
        break;
    case Qt::Key_Right:
        lupe_.schrittMachen(weite, 0);
        break;
    case Qt::Key_Up:
        lupe_.schrittMachen(0, -weite);
        break;
    case Qt::Key_Down:
        lupe_.schrittMachen(0, weite);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        lupe_.nehmen();
        break;
    case Qt::Key_Escape:
        lupe_.abbrechen();
        break;
    default:
        QWidget::keyPressEvent(e);
    }
}

void Lupenfenster::closeEvent(QCloseEvent* e) {
    lupe_.abbrechen(); // closed from outside: nothing is taken
    QWidget::closeEvent(e);
}

} // namespace tintora
