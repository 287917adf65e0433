#pragma once
// The timer, a QTimer that can carry a tag like every control.
#include "widgets/eigenschaften.h"

#include <QTimer>

namespace tintora {

class Zeitgeber : public QTimer {
    Q_OBJECT
public:
    explicit Zeitgeber(QObject* eltern = nullptr) : QTimer(eltern) {}
};

} // namespace tintora
