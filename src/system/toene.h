#pragma once
// The switch sounds: plays a sound by number when the sounds are switched on, without waiting for it.
#include <QString>

namespace tintora {

class Platform;
class Einstellungen;

class Toene {
public:
    Toene(Platform& platform, Einstellungen& einstellungen)
        : platform_(platform), einstellungen_(einstellungen) {}

    void TonAbspielen(int nummer);

    // The sound loaded last; a number without a sound of its own plays it again.
    const QString& tonDaten() const { return tonDaten_; }

private:
    Platform& platform_;
    Einstellungen& einstellungen_;
    QString tonDaten_;
};

// The resource of a sound the program carries (":/sounds/<name>.wav").
QString tonRessource(const QString& name);

} // namespace tintora
