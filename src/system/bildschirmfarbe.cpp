#include "system/bildschirmfarbe.h"

namespace tintora {

Bildschirmaufnahme bildschirmFarbeAufnehmen(QWidget*) {
    return Bildschirmaufnahme::unmoeglich(QStringLiteral("die Bildschirmaufnahme ist noch nicht gebaut"));
}

} // namespace tintora
