#pragma once

#include "files.h"
#include "waveform.h"

namespace pellowin {

/// Runs the programs that make sound (sox, abc2midi and FluidSynth) in a scratch directory of its own. Equal
/// requests give equal samples. A program that fails throws with its complaint.
class Studio {
public:
    Studio();
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    /// Takes the arguments of sox's `synth`.
    Waveform Synthesize(const std::string& synth, size_t channels) const;
    /// Plays the tune with that reference number from ABC notation.
    Waveform Perform(const std::string& abc, int tune, size_t channels) const;
    /// Applies a chain of sox effects, with room for their peaks; the level of the answer is arbitrary.
    Waveform Process(Waveform sound, const std::string& effects) const;
    std::string EncodeVorbis(const Waveform& sound) const;

private:
    /// The words of the command are separated by spaces; no shell sees them. Answers what the program printed.
    std::string Run(const std::string& command) const;
    void Store(const Waveform& sound) const;
    Waveform Fetch(size_t channels) const;

    Path directory;
};

}  // namespace pellowin
