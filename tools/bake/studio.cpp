/*
 * Makes, alters and encodes sound by running sox, abc2midi and fluidsynth. A Studio owns a
 * temporary directory, and its methods pass data through files with fixed names there: Store
 * writes in.raw, Run starts a program, and Fetch reads out.raw. The methods are const yet
 * overwrite these files, so two threads must not share one Studio. Raw files hold bare 32-bit
 * floats without a header, so the rate and channel count must be stated the same way on both
 * sides.
 */
#include "studio.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <iterator>
#include <sstream>

namespace pellowin {
namespace {

/// Sox clips between effects, so sound enters it at this level.
constexpr double kHeadroom = 0.25;
constexpr int kVorbisQuality = 6;

/// Repeatable, without dither, and silent but for failures.
constexpr std::string_view kSox = "sox -R -D -V1";

std::string RawFormat(size_t channels) {
    return fmt::format("-t f32 -r {} -c {}", kSampleRate, channels);
}

std::string LineAt(const std::string& text, size_t start) {
    // If no line break follows, the count is still large enough for substr to run to the end of
    // the text.
    return text.substr(start, text.find('\n', start) - start);
}

}  // namespace

Studio::Studio() {
    // mkdtemp replaces the six X's in place, so `name` holds the real path afterwards.
    std::string name = std::filesystem::temp_directory_path() / "pellowin-bake-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error(name + ": cannot be created");
    directory = name;
}

Studio::~Studio() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    remove_all(directory, ignored);
}

Waveform Studio::Synthesize(const std::string& synth, size_t channels) const {
    Run(fmt::format("{} -r {} -c {} -n {} out.raw synth {}", kSox, kSampleRate, channels, RawFormat(channels), synth));
    return Fetch(channels);
}

Waveform Studio::Perform(const std::string& abc, int tune, size_t channels) const {
    WriteBytes(directory / "score.abc", abc);
    // A file left by an earlier call would hide that abc2midi found no such tune.
    remove(directory / "score.mid");
    const std::string report = Run(fmt::format("abc2midi score.abc {} -o score.mid", tune));
    // A bar of the wrong length is only a warning to abc2midi, but it puts every later note out of time.
    for (const char* complaint : {"Error", "Warning"}) {
        const size_t start = report.find(complaint);
        if (start != std::string::npos) throw std::runtime_error("abc2midi: " + LineAt(report, start));
    }
    if (!exists(directory / "score.mid")) throw std::runtime_error(fmt::format("there is no tune {}", tune));

    Run(
        fmt::format("fluidsynth -niq -R 0 -C 0 -g 0.3 -r {} -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 "
                    "-T raw -O float -F out.raw {} score.mid",
                    kSampleRate, PELLOWIN_SOUND_FONT));
    // fluidsynth renders in stereo whatever `channels` says; a mono take is mixed down below.
    Waveform performance = Fetch(2);
    performance.TrimTail();
    if (channels == 2) return performance;
    Waveform mono;
    for (size_t index = 0; index < performance.samples.size(); index += 2) {
        // Left and right alternate in the samples. They are added without halving, as MixVoices
        // levels each layer later anyway.
        mono.samples.push_back(performance.samples[index] + performance.samples[index + 1]);
    }
    return mono;
}

Waveform Studio::Process(Waveform sound, const std::string& effects) const {
    // Brings the peak to the headroom: a peak of 0.8 is scaled by 0.3125. The old level is not
    // restored, so callers must set the level of the result themselves.
    sound.Amplify(kHeadroom / sound.Peak());
    Store(sound);
    Run(fmt::format("{0} {1} in.raw {1} out.raw {2}", kSox, RawFormat(sound.channels), effects));
    return Fetch(sound.channels);
}

std::string Studio::EncodeVorbis(const Waveform& sound) const {
    Store(sound);
    Run(fmt::format("{} {} in.raw -C {} out.ogg", kSox, RawFormat(sound.channels), kVorbisQuality));
    return ReadBytes(directory / "out.ogg");
}

// The command is split at white space and no shell is involved, so quotes do not group words and
// an argument cannot contain a space. Both output streams of the program end up in the returned
// report.
std::string Studio::Run(const std::string& command) const {
    std::istringstream stream(command);
    std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
    std::vector<char*> arguments;
    // These pointers lead into `words`, which must not change until the program has been started.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Moves the child alone, so other threads keep their working directory. It must precede the
    // next action, whose report.txt is a relative path.
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "report.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error(fmt::format("{} cannot be started; is it installed?", words[0]));

    int status = 0;
    waitpid(child, &status, 0);
    // Read after the wait, when the program has finished writing. A status other than 0 covers
    // both an error code and death by a signal.
    std::string report = ReadBytes(directory / "report.txt");
    if (status != 0) throw std::runtime_error(fmt::format("{} failed: {}", words[0], LineAt(report, 0)));
    return report;
}

void Studio::Store(const Waveform& sound) const {
    WriteBytes(directory / "in.raw",
               {reinterpret_cast<const char*>(sound.samples.data()), sound.samples.size() * sizeof(float)});
}

Waveform Studio::Fetch(size_t channels) const {
    const std::string bytes = ReadBytes(directory / "out.raw");
    Waveform sound{channels, std::vector<float>(bytes.size() / sizeof(float))};
    if (!bytes.empty()) std::memcpy(sound.samples.data(), bytes.data(), sound.samples.size() * sizeof(float));
    // Silence has to stop here, because later steps divide by the peak or the loudness.
    if (sound.Peak() == 0) throw std::runtime_error("a voice is silent");
    return sound;
}

}  // namespace pellowin
