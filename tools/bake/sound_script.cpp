/*
 * Reads sound scripts from YAML and rejects whatever does not fit. The Read overloads choose the
 * conversion by the type of the field to fill, and call each other for optionals, lists and
 * voices. KeyReader ties keys to fields: an absent key leaves the field's default, and a key that
 * was never asked for is an error, so RejectUnknownKeys must follow the last read. Checks that
 * span several fields come after that.
 */
#include "sound_script.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <set>

namespace pellowin {
namespace {

[[noreturn]] void Reject(const YAML::Node& node, std::string_view reason) {
    // yaml-cpp counts lines from 0.
    throw std::runtime_error(fmt::format("line {}: {}", node.Mark().line + 1, reason));
}

template <class T>
void Read(const YAML::Node& node, T& value) {
    if (node.IsScalar() && YAML::convert<T>::decode(node, value)) return;
    const char* expected = std::is_same_v<T, bool> ? "true or false" : std::is_arithmetic_v<T> ? "a number" : "a text";
    Reject(node, fmt::format("expected {}, found \"{}\"", expected, node.Scalar()));
}

template <class T>
void Read(const YAML::Node& node, std::optional<T>& value) {
    Read(node, value.emplace());
}

// Declared ahead for the list overload below, which would otherwise fall back on the general Read
// for a voice.
void Read(const YAML::Node& node, VoiceScript& voice);

/// A single value stands for a list of one.
template <class T>
void Read(const YAML::Node& node, std::vector<T>& values) {
    // Drops the field's default, so that `at: 0.5` gives {0.5} and not {0, 0.5}.
    values.clear();
    if (!node.IsSequence()) return Read(node, values.emplace_back());
    if (node.size() == 0) Reject(node, "the list is empty");
    for (const YAML::Node& item : node) Read(item, values.emplace_back());
}

void Read(const YAML::Node& node, Vibrato& vibrato) {
    if (!node.IsSequence() || node.size() != 2) Reject(node, "expected [rate, depth]");
    Read(node[0], vibrato.rate);
    Read(node[1], vibrato.depth);
}

/// Reads the keys of a map and notices those that nobody asked for.
class KeyReader {
public:
    explicit KeyReader(const YAML::Node& map) : map(map) {
        if (!map.IsMap()) Reject(map, "expected keys and values");
    }

    void operator()(const char* key, auto& value) {
        // Noted even when the map lacks the key, since `known` holds what may appear, not what
        // does.
        known.insert(key);
        if (map[key]) Read(map[key], value);
    }

    void RejectUnknownKeys() const {
        for (const auto& entry : map) {
            if (!known.contains(entry.first.Scalar())) Reject(entry.first, "unknown key " + entry.first.Scalar());
        }
    }

private:
    // Const, so that looking up an absent key cannot add anything to the map.
    const YAML::Node map;
    std::set<std::string> known;
};

// An empty contour passes, which is how a voice without a lowpass gets through.
bool IsAudible(const Contour& hertz) {
    return std::ranges::all_of(hertz, [](double value) { return value >= 20 && value <= 20000; });
}

void Read(const YAML::Node& node, VoiceScript& voice) {
    KeyReader read(node);
    read("synth", voice.synth);
    read("notes", voice.notes);
    read("instrument", voice.instrument);
    read("tune", voice.tune);
    read("effects", voice.effects);
    read("pitch", voice.pitch);
    read("vibrato", voice.vibrato);
    read("lowpass", voice.lowpass);
    read("bands", voice.bands);
    read("resonance", voice.resonance);
    read("attack", voice.envelope.attack);
    read("decay", voice.envelope.decay);
    read("release", voice.envelope.release);
    read("steady", voice.steady);
    read("gain", voice.gain);
    read("at", voice.at);
    read.RejectUnknownKeys();

    // Counts the sources that are present. A `tune` counts with any number, even 0, while an empty
    // `synth` or `notes` counts as absent.
    const int sources = !voice.synth.empty() + !voice.notes.empty() + voice.tune.has_value();
    if (sources != 1) Reject(node, "a voice needs exactly one of synth, notes and tune");
    if (!IsAudible(voice.lowpass) || !std::ranges::all_of(voice.bands, IsAudible)) {
        Reject(node, "filter frequencies run from 20 to 20000");
    }
    if (voice.resonance.value_or(1) <= 0) Reject(node, "resonance must be above 0");
    // The minimum needs at least one element. There is one, as the default is {0} and the list
    // overload rejects an empty list.
    if (std::ranges::min(voice.at) < 0) Reject(node, "a voice cannot start before 0");
}

SoundScript ReadSound(const YAML::Node& name, const YAML::Node& node) {
    SoundScript sound;
    sound.name = name.Scalar();
    sound.line = name.Mark().line + 1;
    KeyReader read(node);
    read("voices", sound.voices);
    read("variants", sound.variants);
    read("stereo", sound.stereo);
    read("loop", sound.loop);
    read("drive", sound.drive);
    read("effects", sound.effects);
    read("loudness", sound.loudness);
    read.RejectUnknownKeys();

    if (sound.voices.empty() || sound.variants < 1) Reject(name, "a sound needs a voice and a variant");
    // MixVoices fits a steady voice to the loop's length, so there has to be a loop; 0 or less
    // means none.
    if (sound.loop <= 0 && std::ranges::any_of(sound.voices, &VoiceScript::steady)) {
        Reject(name, "only a loop can have a steady voice");
    }
    return sound;
}

}  // namespace

std::vector<SoundScript> ReadSoundScripts(const Path& file) {
    const YAML::Node root = YAML::Load(ReadBytes(file));
    if (!root.IsMap()) throw std::runtime_error("expected sounds by name");
    std::vector<SoundScript> sounds;
    for (const auto& entry : root) sounds.push_back(ReadSound(entry.first, entry.second));
    return sounds;
}

}  // namespace pellowin
