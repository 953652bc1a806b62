#pragma once

#include <optional>

#include "files.h"
#include "waveform.h"

namespace pellowin {

/// One layer of a sound. `content/audio/README.md` explains each key.
struct VoiceScript {
    std::string synth;
    std::string notes;
    int instrument = 0;
    std::optional<int> tune;
    std::string effects;
    Contour pitch{0};
    Vibrato vibrato;
    Contour lowpass;
    std::vector<Contour> bands;
    std::optional<double> resonance;
    Envelope envelope;
    bool steady = false;
    double gain = 0;
    std::vector<double> at{0};
};

/// One sound: its voices and how their mix is finished.
struct SoundScript {
    std::string name;
    int line = 0;
    std::vector<VoiceScript> voices;
    int variants = 1;
    bool stereo = false;
    double loop = 0;
    std::optional<double> drive;
    std::string effects;
    double loudness = -15;
};

/// Reads the sounds of a script. A mistake throws, naming its line.
std::vector<SoundScript> ReadSoundScripts(const Path& file);

}  // namespace pellowin
