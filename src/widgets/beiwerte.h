#pragma once
// What the program keeps for a Qt object beside Qt's own state: its place in twips, its tag and how screen
// readers see it. The values sit in a table keyed by the object, not in dynamic properties: Qt looks a
// dynamic property up by name through every declared property of the class first, and the start-up reads and
// writes these values for every control.
#include "window/twips.h"

#include <QString>
#include <optional>

class QObject;

namespace tintora {

struct Beiwerte {
    std::optional<Twips> twips;
    QString tag;
    std::optional<int> zugangsrolle; // QAccessible::Role given by zugaenglich()
    int zugangsmenue = 0;            // Menue given by zugaenglich()
    bool schmuck = false;            // set by schmuck()
};

// The values of `o`, empty when first asked; they go with the object.
Beiwerte& beiwerte(QObject* o);
// The values of `o`, or nullptr when none were ever asked for.
const Beiwerte* beiwerteFalls(const QObject* o);

} // namespace tintora
