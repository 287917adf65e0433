#pragma once
// Mouse events of any control: Click, MouseDown, MouseMove, MouseUp, with positions in twips.
// Attach once with maus(widget); the object lives as a child of the widget.
#include <QObject>
#include <QPointF>

class QWidget;

namespace tintora {

class MausEreignisse : public QObject {
    Q_OBJECT
public:
    explicit MausEreignisse(QWidget* ziel);

Q_SIGNALS:
    void klick(); // left button pressed and released over it
    void runter(Qt::MouseButton knopf, QPointF twips);
    void bewegt(Qt::MouseButtons knoepfe, QPointF twips);
    void hoch(Qt::MouseButton knopf, QPointF twips);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool gedrueckt_ = false;
};

MausEreignisse* maus(QWidget* w);

} // namespace tintora
