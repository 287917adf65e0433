#pragma once
// The seven switch sounds, computed as plain sample buffers and written as WAV files (RIFF/WAVE, PCM).
// The build writes them into the resources, where the program plays them as ":/sounds/<name>.wav".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tintora {

// The names of the sounds, lower case: abgebrochen, standard, blubb, einblenden, ausblenden, loeschen,
// speichern.
std::vector<std::string> eingebauteToene();

// The complete WAV file of the sound `name` (44-byte header and samples); empty for a name that has no
// sound. Every sound is a pure function of its name: the same bytes come out on every call.
std::vector<std::uint8_t> erzeugeEingebautenTon(std::string_view name);

} // namespace tintora
