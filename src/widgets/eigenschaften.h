#pragma once
// What every control of the kit keeps: its place in twips (floats, as the layout computes them; the pixel
// geometry is derived, 15 twips per logical pixel), a tag text, the design's font, and colours as colour
// numbers, which may be system colour references that are resolved when painting.
#include "colour/systemfarben.h"
#include "window/twips.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QString>

class QObject;
class QWidget;

namespace tintora {

QColor qFarbe(Farbzahl zahl); // system colour references resolved

// --- place in twips, kept on the widget ---------------------------------------------------------------
Twips twips(const QWidget* w);
// A negative width or height is refused (returns false, the control keeps its place).
bool setzeTwips(QWidget* w, Twips t);
bool setzeLinks(QWidget* w, float v);
bool setzeOben(QWidget* w, float v);
bool setzeBreite(QWidget* w, float v);
bool setzeHoehe(QWidget* w, float v);
// The pixel under a point given in twips (a mouse position of the control's events).
QPoint pixelBei(QPointF twips);

// --- small state kept in a control (the tag text) -----------------------------------------------------
QString tag(const QObject* o);
void setzeTag(QObject* o, const QString& text);

// Font of the design ("MS Sans Serif" maps onto the platform's sans serif); size in points.
QFont schrift(const QString& name, double punkte, bool fett = false);

} // namespace tintora
