#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "app/game.h"
#include "engine/render/graphics.h"
#include "platform/data_directory.h"
#include "platform/log_file.h"
#include "platform/sdk/ad_stage.h"
#include "platform/simulated/simulated_device.h"
#include "platform/temporary_folder.h"

namespace pellowin {

/// The game did not do what the script expects, or the script asks for what a player could not do.
class PlaytestFailure final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The real game on a simulated device and a virtual clock, and a player's hands to play it with.
///
/// The game starts with the first frame that is asked for. Whatever lets time pass throws `PlaytestFailure` once an
/// error has been logged or reported that was not allowed. Points are pixels from the window's top left corner.
class Playtester : public Tracked {
public:
    static constexpr double kFrameSeconds = 1.0 / Game::kTargetFrameRate;
    static constexpr double kUsualPatience = 30;

    /// Without a data directory it uses a new empty one.
    explicit Playtester(GameSettings settings = {}, std::optional<std::filesystem::path> dataDirectory = {});
    ~Playtester() override;

    /// Also sends the log to standard error and the data directory, as the game does.
    void KeepLogFile() { logFile.emplace(directory.LogPath()); }
    /// Takes effect at the next start.
    GameSettings& Settings() { return settings; }
    SimulatedDevice& GetDevice() { return device; }
    const std::filesystem::path& DataPath() const { return directory.Path(); }

    /// Stores a text before start-up.
    void Given(std::string_view key, std::string text);
    void AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }
    /// What becomes of ads from now on, also after a restart.
    void SetAdConduct(AdConduct conduct);
    /// Lets time pass without frames. Time itself never goes back: a negative one sets the device's date back.
    void AdvanceClock(std::chrono::duration<double> time);

    /// Starts the game unless it runs. No frame passes.
    void Start();
    bool IsRunning() const { return game != nullptr; }
    /// Ends the app as closing its window does. The next frame starts it again, on the same device.
    void Quit();

    void Step();
    void Wait(double seconds);
    /// `what` names it in the failure.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds = kUsualPatience);
    /// Until start-up is over and the loading screen is gone.
    void WaitForStartUp();

    /// Whether the event was published, or a line holding the text was logged, since the last `WaitUntil` ended.
    bool HeardEvent(std::string_view key) const { return events.contains(key); }
    bool HeardLog(std::string_view text) const;

    void Send(const InputEvent& event);
    void Tap(Vec2 point);
    /// Taps the first active object whose path ends in `path`, waiting a moment for it to come within reach.
    void Tap(std::string_view path);
    void Drag(Vec2 from, Vec2 to, double seconds);
    /// Puts that many fingers down together and lifts them again.
    void Touch(int fingers);
    void PressKey(const std::string& name);

    Pixels Picture();
    /// Of the last picture.
    int DrawCalls() const { return graphics ? graphics->DrawCalls() : 0; }

private:
    void Hear(LogLevel level, std::string_view text);
    void NoteError(std::string_view text);
    void ListenToGame();
    void ThrowOnError();
    void Point(PointerPhase phase, Vec2 point, int id = kMousePointerId);

    GameSettings settings;
    std::optional<TemporaryFolder> scratch;
    DataDirectory directory;
    std::vector<std::string> allowedErrors;
    std::optional<std::string> error;
    std::vector<std::string> logLines;
    std::set<std::string, std::less<>> events;
    LogSink sink;
    std::optional<LogFile> logFile;
    SimulatedDevice device;
    std::unique_ptr<Window> window;
    std::unique_ptr<Graphics> graphics;
    std::unique_ptr<Game> game;
    AdConduct adConduct = AdConduct::Watch;
    bool isListeningToBus = false;
};

}  // namespace pellowin
