#include "widgets/eigenschaften.h"

#include "widgets/beiwerte.h"

#include <QFontDatabase>
#include <QObject>
#include <QWidget>
#include <QtGlobal>
#include <cmath>
#include <cstdint>

namespace tintora {

namespace {

// Largest pixel coordinate or size a control may take; beyond it a place is refused.
constexpr float GroessterPixelwert = 1.0e7f;

bool gueltig(float v) {
    return std::isfinite(v) && std::fabs(v / TwipsProPixel) < GroessterPixelwert;
}

int pixel(float twips) {
    return qRound(twips / TwipsProPixel);
}

QRect pixelRechteck(const Twips& t) {
    return {pixel(t.links), pixel(t.oben), pixel(t.breite), pixel(t.hoehe)};
}

} // namespace

QColor qFarbe(Farbzahl zahl) {
    const auto z = static_cast<std::uint32_t>(aufgeloest(zahl));
    return QColor(static_cast<int>(z & 0xFFu), static_cast<int>((z >> 8) & 0xFFu),
                  static_cast<int>((z >> 16) & 0xFFu));
}

// --- place in twips -----------------------------------------------------------------------------------

Twips twips(const QWidget* w) {
    if (!w)
        return {};
    if (const Beiwerte* b = beiwerteFalls(w); b && b->twips) {
        // The kept twips count only while nobody has moved the widget by pixels in between.
        if (pixelRechteck(*b->twips) == w->geometry())
            return *b->twips;
    }
    const QRect g = w->geometry();
    return {static_cast<float>(g.x()) * TwipsProPixel, static_cast<float>(g.y()) * TwipsProPixel,
            static_cast<float>(g.width()) * TwipsProPixel, static_cast<float>(g.height()) * TwipsProPixel};
}

bool setzeTwips(QWidget* w, Twips t) {
    if (!w || t.breite < 0 || t.hoehe < 0)
        return false;
    if (!gueltig(t.links) || !gueltig(t.oben) || !gueltig(t.breite) || !gueltig(t.hoehe))
        return false;
    beiwerte(w).twips = t;
    w->setGeometry(pixelRechteck(t));
    return true;
}

bool setzeLinks(QWidget* w, float v) {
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

QPoint pixelBei(QPointF twips) {
    return {static_cast<int>(std::floor(twips.x() / TwipsProPixel)),
            static_cast<int>(std::floor(twips.y() / TwipsProPixel))};
}

// --- tag ----------------------------------------------------------------------------------------------

QString tag(const QObject* o) {
    const Beiwerte* b = beiwerteFalls(o);
    return b ? b->tag : QString();
}

void setzeTag(QObject* o, const QString& text) {
    if (o)
        beiwerte(o).tag = text;
}

QFont schrift(const QString& name, double punkte, bool fett) {
    QFont f;
    // A design font the system does not have is the platform's sans serif at once: asking the font system for
    // a stand-in for every such font costs the start-up time and gives the same face. Whether the system has
    // the family is read from the list of its families; hasFamily() would also have the font system resolve
    // the name as an alias, which costs about as much as setting up a font.
    static const bool arialDa =
        QFontDatabase::families().contains(QStringLiteral("Arial"), Qt::CaseInsensitive);
    const bool ersetzen = name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 && !arialDa;
    if (ersetzen || name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0) {
        // Taken as it is: a style hint of its own would make the font system search the stand-ins for the
        // family once more, although the face stays the same.
        f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    } else {
        f.setFamily(name);
        f.setStyleHint(QFont::SansSerif);
    }
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

} // namespace tintora
