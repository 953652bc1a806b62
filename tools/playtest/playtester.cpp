/*
 * Drives the game frame by frame on a simulated device. The input and waiting methods let time
 * pass through Step, which starts the game if need be, moves the clock by one frame, runs that
 * frame and throws an error noted meanwhile. Errors arrive through the log sink and the crash
 * reporter and wait in one field until ThrowOnError. Events and log lines pile up until a
 * successful WaitUntil clears them. The destructor writes the clock's position to the data
 * directory, and the next tester there goes on from it.
 */
#include "playtest/playtester.h"

#include <algorithm>
#include <fstream>

#include "engine/render/display.h"
#include "game/frame/events/event_bus.h"
#include "game/trustedtime/anchor/trusted_time_state.h"
#include "platform/content_paths.h"
#include "platform/sdk/sdks.h"
#include "playtest/game_view.h"
#include "timeserver/time_server.h"

namespace pellowin {
namespace {

/// Long enough for a popup to slide in or a list to settle.
constexpr double kReachPatience = 3;
constexpr std::size_t kRememberedLogLines = 1000;
constexpr const char* kClockFile = "virtual-clock";
/// The virtual clock counts nanoseconds, so it cannot run for centuries.
constexpr std::chrono::milliseconds kLongestVirtualTime = std::chrono::years(200);

/// How far the virtual clock must start from its beginning so that time never steps back on this data directory: to
/// where the last script left it, or to the latest trusted time of the real game.
std::chrono::milliseconds TimePassedIn(const DataDirectory& directory, const Preferences& preferences) {
    // Stays zero when the file is missing or cannot be read as a number.
    std::int64_t passedMs = 0;
    std::ifstream(directory.Path() / kClockFile) >> passedMs;
    const auto anchor = TrustedTimeState::TryDeserialize(preferences.GetString(TrustedTimeState::kStorageKey));
    if (anchor && anchor->LastComputedUtcMs > SimulatedClock::kStartUnixMs) {
        passedMs = std::max(passedMs, anchor->LastComputedUtcMs - SimulatedClock::kStartUnixMs);
    }
    // Keeps a damaged file from giving a negative or an overlong time.
    return std::clamp(std::chrono::milliseconds(passedMs), {}, kLongestVirtualTime);
}

}  // namespace

// The members depend on their order: the scratch folder comes before the directory made from it,
// and the log lines and errors before the sink that writes to them.
Playtester::Playtester(GameSettings settings, std::optional<std::filesystem::path> dataDirectory)
    : settings(settings),
      directory(dataDirectory ? *dataDirectory : scratch.emplace().Path()),
      sink([this](LogLevel level, std::string_view text) { Hear(level, text); }),
      device(directory) {
    ServeTimeInProcess(device);
    device.clock->Advance(TimePassedIn(directory, *device.preferences));
}

Playtester::~Playtester() {
    std::ofstream(directory.Path() / kClockFile) << device.clock->TrueUnixMs() - SimulatedClock::kStartUnixMs;
}

void Playtester::Given(std::string_view key, std::string text) {
    if (game) throw PlaytestFailure("the game has started already");
    device.preferences->SetString(key, std::move(text));
}

void Playtester::SetAdConduct(AdConduct conduct) {
    adConduct = conduct;
    if (game) Shared<Sdks>().adStage.conduct = conduct;
}

void Playtester::AdvanceClock(std::chrono::duration<double> time) {
    const std::chrono::milliseconds passed(device.clock->TrueUnixMs() - SimulatedClock::kStartUnixMs);
    // The size of a step counts in both directions: with 150 years passed, 60 more are refused,
    // and so is setting the date 60 back.
    if (passed + std::chrono::abs(time) > kLongestVirtualTime) throw PlaytestFailure("the clock does not go that far");
    if (time.count() >= 0) return device.clock->Advance(time);
    device.clock->ShiftWallClock(std::chrono::round<std::chrono::milliseconds>(time));
}

void Playtester::Start() {
    if (game) return;
    game = std::make_unique<Game>(device.AsDevice(), settings);
    // Added before the game starts, so that reports from start-up count too.
    Shared<Sdks>().crashReporter.OnReport.Add(this, &Playtester::NoteError);
    SetAdConduct(adConduct);
    game->Start();
}

void Playtester::Quit() {
    game.reset();
    graphics.reset();
    window.reset();
    // Lets the next game's bus be listened to as well.
    isListeningToBus = false;
    ThrowOnError();
}

void Playtester::Step() {
    Start();
    // Comes before the frame, so that events published during it are heard.
    ListenToGame();
    device.clock->Advance(std::chrono::duration<double>(kFrameSeconds));
    game->RunFrame(kFrameSeconds);
    ThrowOnError();
}

void Playtester::Wait(double seconds) {
    for (int frames = RoundToInt(seconds / kFrameSeconds); frames > 0; --frames) Step();
}

void Playtester::WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
    Start();
    // The condition is tested before the first frame and after each one, so zero seconds means one
    // test and no frame.
    for (int frames = RoundToInt(seconds / kFrameSeconds); !condition(); --frames) {
        if (frames <= 0) throw PlaytestFailure(fmt::format("waited {} s in vain for {}", seconds, what));
        Step();
    }
    // The next wait needs something new: to wait twice for one event, it must be published again
    // after the first wait.
    events.clear();
    logLines.clear();
}

void Playtester::WaitForStartUp() {
    // WaitUntil would forget the events and log lines heard so far, so it is left out when
    // start-up is over.
    if (!game || !HasStartedUp()) WaitUntil(HasStartedUp, "the end of start-up");
}

bool Playtester::HeardLog(std::string_view text) const {
    return std::ranges::any_of(logLines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

void Playtester::Send(const InputEvent& event) {
    Start();
    game->Handle(event);
}

void Playtester::Tap(Vec2 point) {
    Point(PointerPhase::Down, point);
    Step();
    Point(PointerPhase::Up, point);
    Step();
}

void Playtester::Tap(std::string_view path) {
    WaitForStartUp();
    std::optional<Vec2> previous;
    for (int frames = RoundToInt(kReachPatience / kFrameSeconds); frames > 0; --frames, Step()) {
        const Object* target = FindActive(path);
        const std::optional<Vec2> point = target ? FindTapPoint(*target) : std::nullopt;
        // What still flies across the screen would be gone from under the finger by the time it is lifted.
        constexpr float kSteadyPixels = 2;
        // Needs two frames in a row with the target in reach; losing sight of it starts the
        // comparison over.
        if (point && previous && Distance(*point, *previous) < kSteadyPixels) return Tap(*point);
        previous = point;
    }
    throw PlaytestFailure(fmt::format("{} is {}", path, FindActive(path) ? "covered or off the screen" : "not there"));
}

void Playtester::Drag(Vec2 from, Vec2 to, double seconds) {
    Point(PointerPhase::Down, from);
    Step();
    // At least one move, even for zero seconds. With four, the finger goes a quarter of the way
    // each frame and ends exactly on the target.
    const int frames = std::max(1, RoundToInt(seconds / kFrameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        Point(PointerPhase::Move, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Point(PointerPhase::Up, to);
    Step();
}

void Playtester::Touch(int fingers) {
    for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
        // Along the very top edge, where there is nothing to press.
        for (int id = 0; id < fingers; ++id) Point(phase, {static_cast<float>(id), 0}, id);
        Step();
    }
}

void Playtester::PressKey(const std::string& name) {
    for (const bool down : {true, false}) {
        Send(KeyEvent{name, down});
        Step();
    }
}

Pixels Playtester::Picture() {
    Start();
    if (!window) {
        window = std::make_unique<Window>(WindowOptions{.size = settings.size, .offscreen = true});
        graphics = std::make_unique<Graphics>(ContentPaths::BesideExecutable());
    }
    graphics->Draw(Shared<Display>().Compose());
    ThrowOnError();
    return graphics->Screenshot();
}

void Playtester::Hear(LogLevel level, std::string_view text) {
    if (logLines.size() == kRememberedLogLines) logLines.erase(logLines.begin());
    logLines.emplace_back(text);
    if (level == LogLevel::Error) NoteError(text);
}

void Playtester::NoteError(std::string_view text) {
    const auto isIn = [&](const std::string& allowed) { return text.find(allowed) != text.npos; };
    // Only the first error is kept until it is thrown. An allowed text matches anywhere in it.
    if (!error && std::ranges::none_of(allowedErrors, isIn)) error = text;
}

void Playtester::ListenToGame() {
    // The bus appears at some point during start-up, so each step tries again until there is one.
    EventBus* bus = isListeningToBus ? nullptr : Shared<ProjectContext>().GetService<EventBus>();
    if (!bus) return;
    isListeningToBus = true;
    bus->OnPublished.Add(this, [this](std::string_view key) {
        if (!events.contains(key)) events.emplace(key);
    });
}

void Playtester::ThrowOnError() {
    // Cleared as it is thrown, so the same error does not fail the next step too.
    if (error) throw PlaytestFailure("an error: " + *std::exchange(error, std::nullopt));
}

void Playtester::Point(PointerPhase phase, Vec2 point, int id) {
    Send(PointerEvent{phase, id, point.x, point.y});
}

}  // namespace pellowin
