#pragma once
// The interface between the program and its sound module (tintora_ton, src/system/ton_modul.cpp). The
// module holds everything that needs Qt Multimedia, so the program does not load that library and the ones
// it brings (PulseAudio, the codecs, Qt Network) at start, but only when the first sound plays.
#include <QString>

namespace tintora {

class TonAbspieler {
public:
    virtual ~TonAbspieler() = default;
    // Plays a WAV resource (":/sounds/<name>.wav") without waiting; a sound still playing is stopped.
    virtual void spielen(const QString& ressource) = 0;
};

// The module's one exported function; returns a new player owned by the caller.
using TonAbspielerErzeugen = TonAbspieler* (*)();
inline constexpr char TonAbspielerErzeugenName[] = "tintora_ton_abspieler_erzeugen";

} // namespace tintora
