/*
 * Makes one job for each sound script; when it runs, every sound of the script becomes one Ogg
 * file per variant. Record obtains a take of each voice from the Studio, once per sound. For each
 * variant, MixVoices bends, filters, shapes and layers copies of those takes, and Master finishes
 * the mix before it is encoded and written. The takes are shared between variants and must stay
 * unchanged. Chance is seeded with the variant's number, so a repeated bake strays in the same
 * way.
 */
#include "sounds.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>

#include "sound_script.h"
#include "studio.h"

namespace pellowin {
namespace {

constexpr double kVoiceWindow = 0.05;  ///< Seconds over which voices are levelled against each other.
constexpr double kSoundWindow = 0.2;   ///< Seconds over which a sound's loudness is measured.
constexpr double kPeakCeiling = -2;    ///< Decibels; encoding overshoots a little.
constexpr double kRingSeconds = 2;     ///< Room for the tail of a reverb.
// The resonance of the lowpass when the voice names none; the next constant does the same for the
// bands.
constexpr double kFlatResonance = 0.7;
constexpr double kBandResonance = 3;

/// How far each voice of a later variant strays from the script, either way.
constexpr double kStraySemitones = 2;
constexpr double kStrayDecibels = 2;
// A fraction of the start time, not seconds: a start at 2 may move by up to 0.3, and one at 0
// stays put.
constexpr double kStrayTiming = 0.15;

Path ScoreOf(Path script) {
    return script.replace_extension(".abc");
}

Waveform Record(const Studio& studio, const VoiceScript& voice, size_t channels, const Path& script) {
    Waveform take;
    if (voice.tune) {
        take = studio.Perform(ReadBytes(ScoreOf(script)), *voice.tune, channels);
    } else if (!voice.notes.empty()) {
        // Wraps the notes as tune 1, the number that Perform is asked for below. At 150 quarter
        // notes a minute, a plain note of 1/16 lasts 0.1 seconds.
        const std::string abc = fmt::format("X:1\nT:Voice\nM:none\nL:1/16\nQ:1/4=150\nK:C\n%%MIDI program {}\n{}\n",
                                            voice.instrument, voice.notes);
        take = studio.Perform(abc, 1, channels);
    } else {
        take = studio.Synthesize(voice.synth, channels);
    }
    return voice.effects.empty() ? take : studio.Process(std::move(take), voice.effects);
}

Waveform Filter(Waveform take, const VoiceScript& voice) {
    if (!voice.lowpass.empty()) take = take.LowPassed(voice.lowpass, voice.resonance.value_or(kFlatResonance));
    if (voice.bands.empty()) return take;
    // Each band is cut from the same take, after any lowpass, and the results are added up.
    // Chaining them instead would leave only what all bands have in common.
    Waveform sum{take.channels, {}};
    for (const Contour& band : voice.bands) sum.Mix(take.BandPassed(band, voice.resonance.value_or(kBandResonance)), 0);
    return sum;
}

/// Variant 0 follows the script exactly; in the others every voice strays on its own.
Waveform MixVoices(const SoundScript& sound, const std::vector<Waveform>& takes, int variant) {
    // The draws are used in the order detune, level, then one for each start, voice by voice.
    // Reordering them, or adding a voice in front, changes how existing variants sound.
    std::mt19937 random(static_cast<unsigned>(variant));
    const auto stray = [&](double range) {
        // Maps a draw from 0..max to -range..range: with a range of 2, three quarters of max gives
        // 2 * (1.5 - 1) = 1.
        return variant == 0 ? 0 : range * (2.0 * static_cast<double>(random()) / std::mt19937::max() - 1);
    };

    Waveform mix{takes.front().channels, {}};
    for (size_t index = 0; index < takes.size(); ++index) {
        const VoiceScript& voice = sound.voices[index];
        Contour pitch = voice.pitch;
        const double detune = stray(kStraySemitones);
        // One offset for the whole contour, so its shape is kept.
        for (double& semitones : pitch) semitones += detune;

        const bool isBent = pitch != Contour{0} || voice.vibrato.depth != 0;
        Waveform layer = Filter(isBent ? takes[index].Bent(pitch, voice.vibrato) : takes[index], voice);
        if (voice.steady) {
            layer = layer.Spliced(FramesIn(sound.loop));
        } else {
            layer.Shape(voice.envelope);
        }
        // Dividing by the measured loudness brings voices to a common level, so `gain` compares
        // them however loud their takes were. It has to follow the filter and envelope, which
        // change the loudness.
        layer.Amplify(DecibelsToGain(voice.gain + stray(kStrayDecibels)) / layer.Loudness(kVoiceWindow));
        for (const double start : voice.at) mix.Mix(layer, FramesIn(start * (1 + stray(kStrayTiming))));
    }
    return mix;
}

Waveform Master(const Studio& studio, const SoundScript& sound, Waveform mix) {
    const size_t loopFrames = FramesIn(sound.loop);
    // A loop is folded here and again after the effects, because the padding makes the sound
    // longer than the loop once more.
    if (sound.loop > 0) mix = mix.Folded(loopFrames);
    if (sound.drive) mix.Saturate(*sound.drive);

    // The high-pass removes rumble that no speaker plays but that would use up the level.
    mix = studio.Process(std::move(mix), fmt::format("pad 0 {} highpass 35 {}", kRingSeconds, sound.effects));
    if (sound.loop > 0) {
        mix = mix.Folded(loopFrames);
    } else {
        mix.TrimTail();
        mix.Shape({.attack = 0});
    }
    // The smaller gain wins. If the loudness asks for 1.8 but the peak ceiling allows 0.9, the
    // sound gets 0.9 and stays quieter than the script wants.
    mix.Amplify(std::min(DecibelsToGain(sound.loudness) / mix.Loudness(kSoundWindow),
                         DecibelsToGain(kPeakCeiling) / mix.Peak()));
    return mix;
}

std::vector<Path> BakeSound(const SoundScript& sound, const Path& script, const Path& outputDirectory) {
    // A studio of its own gives each sound a separate working directory, so jobs that run side by
    // side do not overwrite each other's files.
    const Studio studio;
    std::vector<Waveform> takes;
    for (const VoiceScript& voice : sound.voices) takes.push_back(Record(studio, voice, sound.stereo ? 2 : 1, script));

    std::vector<Path> outputs;
    for (int variant = 0; variant < sound.variants; ++variant) {
        // Three variants of `hit` become hit-1, hit-2 and hit-3, while a single one is plain
        // `hit`.
        const std::string suffix = sound.variants > 1 ? fmt::format("-{}", variant + 1) : "";
        outputs.emplace_back(fmt::format("audio/{}/{}{}.ogg", script.stem().string(), sound.name, suffix));
        const Waveform master = Master(studio, sound, MixVoices(sound, takes, variant));
        WriteBytes(outputDirectory / outputs.back(), studio.EncodeVorbis(master));
    }
    return outputs;
}

std::vector<Path> BakeScript(const Path& script, const Path& outputDirectory) {
    std::vector<Path> outputs;
    // Tells errors where they arose: just the script while it is being read, then also the line
    // and name of the sound being baked.
    std::string place = script.string();
    try {
        for (const SoundScript& sound : ReadSoundScripts(script)) {
            place = fmt::format("{}: line {}: {}", script.string(), sound.line, sound.name);
            std::ranges::copy(BakeSound(sound, script, outputDirectory), std::back_inserter(outputs));
        }
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
    }
    return outputs;
}

}  // namespace

std::vector<Job> SoundJobs(const Path& audioDirectory, const Path& outputDirectory) {
    std::vector<Job> jobs;
    for (const Path& script : ListDirectory(audioDirectory, ".yaml")) {
        std::vector<Path> inputs{script};
        // As an input, a changed score bakes the script again.
        if (exists(ScoreOf(script))) inputs.push_back(ScoreOf(script));
        jobs.push_back(
            {"audio-" + script.stem().string(), inputs, [=] { return BakeScript(script, outputDirectory); }});
    }
    return jobs;
}

}  // namespace pellowin
