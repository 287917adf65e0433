#pragma once
// Members of the main window that several areas share. Form1 owns them; controllers receive a reference.
#include "colour/systemfarben.h"

#include <QVariant>
#include <cstdint>

namespace tintora {

struct Form1Mitglieder {
    std::int16_t RotWert = 0;
    std::int16_t GruenWert = 0;
    std::int16_t BlauWert = 0;
    QVariant HelligkeitWert;
    Farbzahl Pipettenfarbe = 0;
    std::int32_t Form1BreiteAnfang = 0;
    std::int16_t LadenLaeuft = 0; // -1 while the start-up sequence runs
    QVariant MerkDateiPfad;
    std::int16_t NeueMerkfarben = 0; // colours remembered since the start or the last save of the palette
    std::int32_t BreiteEingefahren = 0;
    std::int32_t BreiteAusgefahren = 0;
    std::int16_t TextZiehen = 0; // -1 while the text sample is dragged
    QVariant ZiehStartX;         // where the sample was grabbed, in twips within it
    QVariant ZiehStartY;
};

} // namespace tintora
