/*
 * Works on interleaved float samples, some methods in place and others into a new waveform.
 * Contours are read by progress from 0 to 1, so the same few values stretch over a sound of
 * whatever length. Both filters run through one helper, which keeps a state per channel and picks
 * the output by member pointer. Indexes count samples and not frames, so lengths given in frames
 * are multiplied by the channels first.
 */
#include "waveform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace pellowin {
namespace {

using std::numbers::pi;

constexpr double kInaudible = -54;  ///< Decibels below the peak.

double Seconds(size_t frames) {
    return static_cast<double>(frames) / kSampleRate;
}

double Fraction(size_t part, size_t whole) {
    return static_cast<double>(part) / static_cast<double>(whole);
}

// Needs at least one value, since size() - 1 would wrap on an empty contour. With three values, a
// progress of 0.75 gives position 1.5, halfway from the second to the third.
double ValueAt(const Contour& contour, double progress) {
    const double position = progress * static_cast<double>(contour.size() - 1);
    const size_t index = static_cast<size_t>(position);
    return std::lerp(contour[index], contour[std::min(index + 1, contour.size() - 1)], position - std::floor(position));
}

/// Rises from 0 to 1 over the length.
double Ramp(double time, double length) {
    return time >= length ? 1 : std::sin(time / length * pi / 2);
}

/// A state-variable filter, which stays stable while its frequency moves.
struct MovingFilter {
    // Solves both integrators for the same sample at once, hence the division. The tangent needs
    // hertz below half of kSampleRate, where it runs to infinity.
    void Step(double input, double hertz, double resonance) {
        const double warped = std::tan(pi * hertz / kSampleRate);
        band = (bandState + warped * (input - lowState)) / (1 + warped * (warped + 1 / resonance));
        low = lowState + warped * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
    }

    double low = 0, band = 0;
    double lowState = 0, bandState = 0;
};

Waveform Filtered(Waveform sound, Contour hertz, double resonance, double MovingFilter::* output) {
    for (double& value : hertz) value = std::log2(value);  // The ear hears octaves as even steps.
    std::vector<MovingFilter> filters(sound.channels);
    for (size_t index = 0; index < sound.samples.size(); ++index) {
        MovingFilter& filter = filters[index % sound.channels];
        filter.Step(sound.samples[index], std::exp2(ValueAt(hertz, Fraction(index, sound.samples.size()))), resonance);
        sound.samples[index] = static_cast<float>(filter.*output);
    }
    return sound;
}

}  // namespace

size_t FramesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

double DecibelsToGain(double decibels) {
    return std::pow(10, decibels / 20);
}

float Waveform::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Adds the newest square and takes off the one that leaves the window. A sound shorter than the
// window is still divided by all of it, and counts as quieter.
double Waveform::Loudness(double windowSeconds) const {
    const size_t window = FramesIn(windowSeconds) * channels;
    double energy = 0, most = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        energy += samples[index] * samples[index];
        if (index >= window) energy -= samples[index - window] * samples[index - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void Waveform::Amplify(double gain) {
    for (float& sample : samples) sample *= static_cast<float>(gain);
}

void Waveform::Mix(const Waveform& other, size_t startFrame) {
    const size_t start = startFrame * channels;
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t index = 0; index < other.samples.size(); ++index) samples[start + index] += other.samples[index];
}

void Waveform::Shape(const Envelope& envelope) {
    const double length = Seconds(Frames());
    for (size_t index = 0; index < samples.size(); ++index) {
        const double time = Seconds(index / channels);
        // Time stays below length, so the divisor is positive whenever it is used. With an attack
        // of 0.1, a length of 1.1 and a decay of 20, 10 decibels are gone at 0.6 seconds.
        const double decayed = time > envelope.attack ? (time - envelope.attack) / (length - envelope.attack) : 0;
        const double edges = Ramp(time, envelope.attack) * Ramp(length - time, envelope.release);
        samples[index] *= static_cast<float>(edges * DecibelsToGain(-envelope.decay * decayed));
    }
}

void Waveform::Saturate(double decibels) {
    // Dividing by the peak, which must not be 0, makes the result independent of the level that
    // came in. At 0 decibels the loudest sample ends at tanh(1), about 0.76.
    Amplify(DecibelsToGain(decibels) / Peak());
    for (float& sample : samples) sample = std::tanh(sample);
}

void Waveform::TrimTail() {
    const double floor = Peak() * DecibelsToGain(kInaudible);
    size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) < floor) --end;
    // Rounds up to whole frames to keep the channels in step: in stereo an end of 5 gives 6.
    samples.resize((end + channels - 1) / channels * channels);
}

Waveform Waveform::Bent(const Contour& semitones, Vibrato vibrato) const {
    Waveform bent{channels, {}};
    // The cast comes before the subtraction, so an empty sound gives -1 and an empty answer. Below
    // this limit the next frame, which the interpolation reads, exists.
    const double last = static_cast<double>(Frames()) - 1;
    for (double position = 0; position < last;) {
        const size_t first = static_cast<size_t>(position) * channels;
        const float between = static_cast<float>(position - std::floor(position));
        for (size_t index = first; index < first + channels; ++index) {
            bent.samples.push_back(std::lerp(samples[index], samples[index + channels], between));
        }
        const double wobble = vibrato.depth * std::sin(2 * pi * vibrato.rate * Seconds(bent.Frames()));
        // The step is in source frames: 12 semitones give 2 and halve the length, -12 give 0.5 and
        // double it.
        position += std::exp2((ValueAt(semitones, position / last) + wobble) / 12);
    }
    return bent;
}

Waveform Waveform::LowPassed(const Contour& hertz, double resonance) const {
    return Filtered(*this, hertz, resonance, &MovingFilter::low);
}

Waveform Waveform::BandPassed(const Contour& hertz, double resonance) const {
    return Filtered(*this, hertz, resonance, &MovingFilter::band);
}

Waveform Waveform::Folded(size_t loopFrames) const {
    Waveform loop{channels, std::vector<float>(loopFrames * channels)};
    // With a loop of 1000 frames, frame 2300 is added to frame 300.
    for (size_t index = 0; index < samples.size(); ++index) loop.samples[index % loop.samples.size()] += samples[index];
    return loop;
}

Waveform Waveform::Spliced(size_t loopFrames) const {
    const size_t length = loopFrames * channels;
    const size_t overlap = loopFrames / 8 * channels;
    if (samples.size() < length + overlap)
        throw std::runtime_error("a steady voice must outlast its loop by an eighth");
    // Tail lies one loop after head, and the loop ends just before it. So the loop begins with
    // tail's samples and fades into head's, and the seam joins neighbours of the source.
    const float* head = samples.data() + samples.size() - length - overlap;
    const float* tail = head + length;

    // Tones add up in step and noise does not; knowing which this is keeps the level even through the fade.
    const auto dot = [&](const float* a, const float* b) { return std::inner_product(a, a + overlap, b, 0.0); };
    // Silence makes the quotient NaN, and std::max then keeps its first argument, so 0.0 must stay
    // first.
    const double likeness = std::max(0.0, dot(head, tail) / std::sqrt(dot(head, head) * dot(tail, tail)));

    Waveform loop{channels, {head, tail}};
    for (size_t index = 0; index < overlap; ++index) {
        const double in = Fraction(index, overlap), out = 1 - in;
        // Midway both shares are 0.5: likeness 1 gives a level of 1, likeness 0 about 0.71, which
        // makes up the 3 decibels that noise would lose.
        const double level = std::sqrt(in * in + out * out + 2 * in * out * likeness);
        loop.samples[index] = static_cast<float>((in * head[index] + out * tail[index]) / level);
    }
    return loop;
}

}  // namespace pellowin
