#pragma once

#include <cstddef>
#include <vector>

namespace pellowin {

constexpr int kSampleRate = 44100;

/// Values spread evenly over the length of a sound, with straight lines between them.
using Contour = std::vector<double>;

size_t FramesIn(double seconds);
double DecibelsToGain(double decibels);

/// How a voice swells and dies away.
struct Envelope {
    double attack = 0.001;   ///< Seconds.
    double decay = 0;        ///< Decibels lost between the attack and the end.
    double release = 0.008;  ///< Seconds.
};

struct Vibrato {
    double rate = 0;   ///< Hertz.
    double depth = 0;  ///< Semitones.
};

/// Sound in memory, with the few operations that sox lacks: moving filters, pitch contours and loop folding.
struct Waveform {
    size_t channels = 1;
    std::vector<float> samples;  ///< Interleaved; 1 is full scale.

    size_t Frames() const { return samples.size() / channels; }
    float Peak() const;
    /// The root mean square of the loudest stretch of that length.
    double Loudness(double windowSeconds) const;

    void Amplify(double gain);
    /// Adds the other waveform from that frame on, growing as needed.
    void Mix(const Waveform& other, size_t startFrame);
    void Shape(const Envelope& envelope);
    /// Pushes the peaks that many decibels into a soft ceiling.
    void Saturate(double decibels);
    /// Drops the inaudible end.
    void TrimTail();

    /// Played faster or slower like a tape, by the contour's semitones.
    Waveform Bent(const Contour& semitones, Vibrato vibrato) const;
    Waveform LowPassed(const Contour& hertz, double resonance) const;
    Waveform BandPassed(const Contour& hertz, double resonance) const;

    /// A loop in which whatever rings past the end is heard over the beginning.
    Waveform Folded(size_t loopFrames) const;
    /// A loop cut from the end of an unchanging sound, which must be longer, with a cross-fade over the seam.
    Waveform Spliced(size_t loopFrames) const;
};

}  // namespace pellowin
