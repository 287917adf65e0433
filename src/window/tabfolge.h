#pragma once
// The order in which Tab visits the window's controls: as the user reads the window, top to bottom and left
// to right, panel by panel. Elements of control arrays made later (more pots, the gradient labels) take
// their place in it when they are made.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

namespace tintora {

struct Form1Steuerelemente;

class Tabfolge : public QObject {
    Q_OBJECT
public:
    // `fenster` is the window of the controls; while it is not yet shown, its captions, also those made until
    // its first paint, take no focus until then, and the whole order is laid then.
    Tabfolge(Form1Steuerelemente& s, QWidget* fenster);

    // The controls in their Tab order, as far as they exist.
    std::vector<QWidget*> reihe() const;

private:
    void ordnen();
    void einreihen(QWidget* neu);
    void zurueckhalten(QWidget* w);
    void fokusFreigeben();

    Form1Steuerelemente& s_;
    std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> zurueckgehalten_;
    bool vorErsterZeichnung_ = false;
};

} // namespace tintora
