#include "playtest/autoplay/autoplay.h"

#include <ostream>

#include "game/contracts/i_game_service.h"
#include "game/data/balance/i_tower_upgrade_data.h"
#include "game/data/profiles/level_profile.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/screens/i_screen_manager.h"
#include "playtest/autoplay/hands.h"
#include "playtest/autoplay/shopping.h"
#include "playtest/playtester.h"

namespace pellowin {
namespace {

/// With no run begun or ended for this long, the player is stuck.
constexpr double kStuckSeconds = 900;
constexpr double kGlanceSeconds = 0.25;

class AutoPlayer final : public Tracked {
public:
    AutoPlayer(Playtester& tester, const AutoplayPlan& plan, std::ostream& out) : tester(tester), plan(plan), out(out) {
        IEventBus& bus = ServiceOfGame<IEventBus>();
        bus.Subscribe(BusKeys::ChapterStart, this, [this](int) { lastProgress = runStart = Time::RealNow(); });
        bus.Subscribe(BusKeys::ChapterComplete, this, [this](int level) { NoteEnd("BossDead", level); });
        bus.Subscribe(BusKeys::ChapterFails, this,
                      [this](std::string_view why, int level, int) { NoteEnd(why, level); });
        game.OnIsPlayingChanged.Add(this, [this](bool isPlaying) {
            if (!isPlaying) ReportRun();
        });
    }

    void Play() {
        while (!IsDone()) {
            if (!MakeMove()) tester.Wait(kGlanceSeconds);
            if (Time::RealNow() - lastProgress > kStuckSeconds) throw PlaytestFailure("the player is stuck " + Where());
        }
    }

private:
    bool IsDone() const {
        const bool isThere = ProfileOfGame<LevelProfile>().CurrentLevel() >= plan.untilLevel;
        const bool isAtHome = !game.IsPlaying() && screens.IsCurrentScreen("BattleScreen");
        return isAtHome && (isThere || runs == plan.maxRuns);
    }

    bool MakeMove() {
        if (hands.FollowSpotlight() || hands.AnswerPopup()) return true;
        if (screens.IsEnyPopupActive()) return false;
        if (game.IsPlaying()) return FireAbility();
        if (!plan.buysNothing && BuyLastingUpgrade(hands)) return true;
        if (hands.OpenTab("Battle")) return true;
        if (!screens.IsCurrentScreen("BattleScreen")) return false;
        if (!plan.buysNothing && BuildTower(hands, plan)) return true;
        if (ProfileOfGame<TowerStructureProfile>().Energy <= 0) return WaitForEnergy();
        return hands.TryTapAny({"PlayButton"});
    }

    /// The weapons' abilities come after the grenade on the panel, and first in its favour.
    bool FireAbility() {
        const Object* panel = FindActive("Abilities");
        for (int i = panel ? panel->ChildCount() : 0; i-- > 0;) {
            if (panel->Child(i).IsActive() && hands.TryTap(&panel->Child(i))) return true;
        }
        return false;
    }

    /// Puts the game away until one energy has come back.
    bool WaitForEnergy() {
        const int period = ServiceOfGame<ITowerUpgradeData>().GetEnergyData().DurationToEarnEnergy;
        tester.Send(BackgroundEvent{});
        tester.GetDevice().clock->Advance(std::chrono::seconds(period));
        tester.Send(ForegroundEvent{});
        tester.Wait(2);
        return true;
    }

    /// A respawn is announced as an end too, so only the last one counts.
    void NoteEnd(std::string_view reason, int level) {
        ending = fmt::format("level={} result={} seconds={:.0f} coins={}", level, reason, Time::RealNow() - runStart,
                             game.InGameCoin());
    }

    void ReportRun() {
        if (ending.empty()) return;
        out << "run=" << ++runs << ' ' << std::exchange(ending, {}) << std::endl;
        lastProgress = Time::RealNow();
    }

    std::string Where() const {
        std::string controls;
        for (const TappableControl& control : FindTappableControls()) controls += "\n  " + control.path;
        return fmt::format("on {}, with these controls:{}", screens.CurrentScreen()->Name(), controls);
    }

    Playtester& tester;
    const AutoplayPlan& plan;
    std::ostream& out;
    Hands hands{tester};
    IGameService& game = ServiceOfGame<IGameService>();
    IScreenManager& screens = ServiceOfGame<IScreenManager>();
    int runs = 0;
    std::string ending;
    double runStart = Time::RealNow();
    double lastProgress = Time::RealNow();
};

}  // namespace

void Autoplay(Playtester& tester, const AutoplayPlan& plan, std::ostream& out) {
    tester.WaitForStartUp();
    AutoPlayer(tester, plan, out).Play();
}

}  // namespace pellowin
