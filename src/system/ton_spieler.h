#pragma once
// Plays the switch sounds through the sound module, which is opened only at the first sound: Qt Multimedia
// and its libraries cost start-up time and memory, and many sessions never play a sound.
#include <QString>
#include <memory>

namespace tintora {

class TonAbspieler;

class TonSpieler {
public:
    TonSpieler();
    ~TonSpieler();
    TonSpieler(const TonSpieler&) = delete;
    TonSpieler& operator=(const TonSpieler&) = delete;

    // Plays a WAV resource; a sound still playing is stopped. Silent when the module cannot be opened.
    void spielen(const QString& ressource);

    // True once the module has been opened and a player made.
    bool bereit() const { return abspieler_ != nullptr; }
    // Where the module is looked for, first to last: the program's folder, the installed module folder seen
    // from it, and the build's folder, but only for a program that runs inside the build (tests,
    // benchmarks): an installed program never loads code from where it was once built.
    static QStringList modulKandidaten(const QString& programmOrdner);
    static QStringList modulKandidaten();

private:
    bool versucht_ = false;
    std::unique_ptr<TonAbspieler> abspieler_;
};

} // namespace tintora
