#pragma once
// Ending the program: "&Beenden" and the exit symbol with its question "Beenden?".
#include <QObject>

namespace tintora {

class Form1;

class Beenden : public QObject {
    Q_OBJECT
public:
    explicit Beenden(Form1& form);

private:
    Form1& form_;
};

} // namespace tintora
