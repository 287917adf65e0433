#pragma once
// Small helpers for building the controls of the main window: a named control at its design place, the
// stacking order, the window's own cursors and control arrays whose elements are copies of element 0.
#include "widgets/steuerelemente.h"
#include "widgets/steuerfeld.h"
#include "window/ressourcen.h"

#include <initializer_list>
#include <iterator>

namespace tintora::bau {

template <class T> T* neu(QWidget* eltern, const QString& name, Twips ort) {
    auto* w = new T(eltern);
    w->setObjectName(name);
    setzeTwips(w, ort);
    return w;
}

// The first control of the list lies in front, the last one at the back.
inline void stapeln(std::initializer_list<QWidget*> vornNachHinten) {
    for (auto it = std::rbegin(vornNachHinten); it != std::rend(vornNachHinten); ++it)
        if (*it)
            (*it)->raise();
}

// Text boxes, sliders, buttons, frames and picture boxes always lie in front of the images, labels and shapes
// of their container; among themselves each group keeps its order. Applied to the whole tree below `wurzel`.
void fensterSteuerelementeNachVorn(QWidget* wurzel);

inline QCursor handCursor() {
    return eigenerCursor(QStringLiteral("hand"), 12, 2);
}
inline QCursor pipettenCursor() {
    return eigenerCursor(QStringLiteral("pipette"), 2, 30);
}

// Array elements are named "Name(n)", so that tests and tools find them.
template <class T> void elementeBenennen(Steuerfeld<T>& feld, const QString& name) {
    feld.verbinde([name](T* e, int n) { e->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(n)); });
}

template <class T> void entfernen(T* e) {
    e->hide();
    e->setObjectName(QString());
    e->deleteLater();
}

// A control array whose further elements are copies of `element0` (see kopiere()).
template <class T> Steuerfeld<T> feldMitKopien(T* element0, const QString& name) {
    Steuerfeld<T> feld(
        element0, [](T* v) { return kopiere(*v); }, &entfernen<T>);
    elementeBenennen(feld, name);
    return feld;
}

// A control array whose `anzahl` elements all exist at design time: element 0 and its copies, each given its
// own look by `gestalten(element, n)`; the copies are shown.
template <class T, class F>
Steuerfeld<T> feldAusTabelle(T* element0, const QString& name, int anzahl, F gestalten) {
    gestalten(element0, 0);
    Steuerfeld<T> feld = feldMitKopien(element0, name);
    for (int n = 1; n < anzahl; ++n) {
        if (T* e = feld.erzeuge(n)) {
            gestalten(e, n);
            e->show();
        }
    }
    return feld;
}

} // namespace tintora::bau
