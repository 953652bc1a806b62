/*
 * Drives the game through taps and a simulated device, with its own choices drawn from one
 * generator that the tester's seed fixes. A round waits for the start-up, brings one mishap, and
 * then rolls for a whole run, an idle wait, or random tapping with or without a tab opened first.
 * Going home and starting a run share one loop, which checks the goal, lets the spotlight and then
 * popups go first, and only after them makes the caller's move. That loop throws with a report of
 * what is on the screen once its time is up.
 */
#include "campaigns/erratic_player.h"

#include <sstream>

#include "game/contracts/i_game_service.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/screens/popup.h"
#include "game/frame/screens/screen_manager.h"
#include "playtest/autoplay/autoplay.h"
#include "playtest/monkey.h"
#include "playtest/playtester.h"

namespace pellowin {
namespace {

constexpr float kLongestSpree = 30;
// Seconds for a whole goal in Pursue, not for one move.
constexpr double kPatience = 120;
/// A lesson may take a while to show its next step, as when a list scrolls to the row that it points at.
constexpr double kLessonPatience = 3;

template <class T, std::size_t Count>
T OneOf(const T (&choices)[Count], Rng& rng) {
    // Relies on Range leaving out its upper bound. Repeating a choice raises its odds: Watch,
    // Watch, Skip, Fail gives Watch half of the time.
    return choices[rng.Range(0, static_cast<int>(Count))];
}

bool IsInRun() {
    return ServiceOfGame<IGameService>().IsPlaying();
}

void BeAway(Playtester& tester, std::chrono::seconds time) {
    tester.Send(BackgroundEvent{});
    // The clock moves between the two events, and one step runs before the return, so the game
    // meets the lost time while still in the background.
    tester.GetDevice().clock->Advance(time);
    tester.Step();
    tester.Send(ForegroundEvent{});
}

}  // namespace

ErraticPlayer::ErraticPlayer(Playtester& tester) : tester(tester), hands(tester), rng(~tester.Settings().seed) {
    // The shop's own word for an ad that failed.
    tester.AllowError("Cant Show Ad Right Now!");
}

void ErraticPlayer::PlayALittle() {
    tester.WaitForStartUp();
    SufferMishap();
    // One roll is held against rising limits, so an even spread from 0 to 1 gives 6% whole runs,
    // 14% idle waits, 30% a tab with tapping after it, and 50% tapping alone.
    const float whim = rng.Value();
    if (whim < 0.06f) return PlayWholeRun();
    if (whim < 0.2f) return tester.Wait(rng.Range(0.0f, kLongestSpree));
    if (whim < 0.5f) BrowseTab();
    RunMonkey(tester, rng.Range(0.0f, kLongestSpree));
}

void ErraticPlayer::SufferMishap() {
    using enum AdConduct;
    SimulatedDevice& device = tester.GetDevice();
    // The numbers 5, 6 and 7 share the default, so leaving is the likeliest mishap.
    switch (rng.Range(0, 8)) {
        case 0: return tester.SetAdConduct(OneOf({Watch, Watch, Skip, Fail}, rng));
        case 1: device.network->online = OneOf({true, true, false}, rng); return;
        case 2: device.network->latency = std::chrono::milliseconds(OneOf({0, 300, 3000, 60'000}, rng)); return;
        case 3: return device.clock->ShiftWallClock(std::chrono::hours(OneOf({-30, 0, 0, 0, 30}, rng)));
        case 4: return Resize();
        default: return LeaveForAWhile();
    }
}

void ErraticPlayer::LeaveForAWhile() {
    BeAway(tester, std::chrono::seconds(OneOf({0, 5, 900, 30'000}, rng)));
}

void ErraticPlayer::Resize() {
    const auto size = OneOf<WindowSize>({{540, 960}, {540, 960}, {450, 1050}, {720, 960}, {1280, 720}}, rng);
    tester.Settings().size = size;
    tester.Send(ResizeEvent{size.width, size.height});
}

void ErraticPlayer::BrowseTab() {
    hands.AnswerPopup();
    hands.OpenTab(OneOf({"Shop", "Hero", "Battle", "Weapon", "Tower"}, rng));
}

void ErraticPlayer::GoHome() {
    const auto isHome = [] {
        const IScreenManager& screens = ServiceOfGame<IScreenManager>();
        return !IsInRun() && screens.IsCurrentScreen("BattleScreen");
    };
    Pursue("the way home", isHome, [this] { return StepHomeward(); });
}

bool ErraticPlayer::StepHomeward() {
    return IsInRun() ? hands.TryTapAny({"PauseButton"}) : hands.OpenTab("Battle");
}

void ErraticPlayer::StartRun() {
    Pursue("the start of a run", IsInRun, [this] {
        if (hands.OpenTab("Battle")) return true;
        if (ProfileOfGame<TowerStructureProfile>().Energy > 0) return hands.TryTapAny({"PlayButton"});
        // Without energy the button is not tried. The hour away gives energy time to come back,
        // and false makes Pursue pause before it looks again.
        BeAway(tester, std::chrono::hours(1));
        return false;
    });
}

void ErraticPlayer::PlayWholeRun() {
    // Energy only comes back while the time can be trusted.
    tester.GetDevice().network->online = true;
    tester.GetDevice().network->latency = {};
    GoHome();
    std::ostringstream unread;
    // The level is set out of reach so that maxRuns ends the play, and the report goes to a stream
    // that is dropped.
    Autoplay(tester, {.untilLevel = INT32_MAX, .maxRuns = 1}, unread);
}

void ErraticPlayer::AwaitLesson() {
    const IScreenManager& screens = ServiceOfGame<IScreenManager>();
    const double end = Time::RealNow() + kLessonPatience;
    while (!screens.IsSpotLightEnabled() && Time::RealNow() < end) tester.Step();
}

void ErraticPlayer::Pursue(std::string_view goal, const std::function<bool()>& isReached,
                           const std::function<bool()>& move) {
    tester.WaitForStartUp();
    const IScreenManager& screens = ServiceOfGame<IScreenManager>();
    const double deadline = Time::RealNow() + kPatience;
    while (!isReached()) {
        // LeaveButton is tried first, so a popup that offers it is not answered in some other way.
        const auto closePopup = [this] { return hands.TryTapAny({"LeaveButton"}) || hands.AnswerPopup(); };
        const bool isLed = hands.FollowSpotlight();
        if (isLed) AwaitLesson();
        const bool hasMoved = isLed || (screens.IsEnyPopupActive() ? closePopup() : move());
        if (!hasMoved) hands.Pause();
        if (Time::RealNow() < deadline) continue;
        std::string controls;
        for (const TappableControl& control : FindTappableControls()) controls += "\n  " + control.path;
        // CurrentPopup is called on the concrete class; a cast of a reference throws std::bad_cast
        // if the service is of another class.
        const Popup* popup = dynamic_cast<const ScreenManager&>(screens).CurrentPopup();
        const std::string_view popupName = screens.IsEnyPopupActive() && popup ? popup->Name() : "none";
        throw PlaytestFailure(fmt::format(
            "a dead end before {}, {}, with the popup {}, the spotlight {} and these controls:{}", goal,
            IsInRun() ? "in a run" : "between runs", popupName, screens.IsSpotLightEnabled() ? "on" : "off", controls));
    }
}

}  // namespace pellowin
