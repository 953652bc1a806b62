/*
 * Plays the game one move at a time until a level or a number of runs is reached. Play keeps
 * calling MakeMove, which tries the possible moves by priority and returns after the first that
 * acts, so the next call looks at the screen afresh. RunWatcher hands ended runs to Report, which
 * stores and prints them and restarts the clock by which the player counts as stuck.
 */
#include "playtest/autoplay/autoplay.h"

#include <ostream>

#include "game/contracts/i_game_service.h"
#include "game/data/balance/i_tower_upgrade_data.h"
#include "game/data/profiles/level_profile.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/screens/i_screen_manager.h"
#include "playtest/autoplay/hands.h"
#include "playtest/autoplay/lasting_upgrades.h"
#include "playtest/autoplay/shopping.h"
#include "playtest/playtester.h"

namespace pellowin {
namespace {

/// With no run ended for this long, the player is stuck.
constexpr double kStuckSeconds = 900;
constexpr double kGlanceSeconds = 0.25;

class AutoPlayer final {
public:
    AutoPlayer(Playtester& tester, const AutoplayPlan& plan, std::ostream& out)
        : tester(tester), plan(plan), out(out) {}

    std::vector<RunReport> Play() {
        while (!IsDone()) {
            if (!MakeMove()) tester.Wait(kGlanceSeconds);
            // Only a reported run moves lastProgress, so a player who keeps tapping without ending
            // a run is stuck as well.
            if (Time::RealNow() - lastProgress > kStuckSeconds) throw PlaytestFailure("the player is stuck " + Where());
        }
        return runs;
    }

private:
    bool IsDone() const {
        const bool isThere = ProfileOfGame<LevelProfile>().CurrentLevel() >= plan.untilLevel;
        const bool isAtHome = !game.IsPlaying() && screens.IsCurrentScreen("BattleScreen");
        // An empty maxRuns equals no number, which leaves the runs unlimited. A run under way is
        // finished first, since the player must be home.
        return isAtHome && (isThere || std::ssize(runs) == plan.maxRuns);
    }

    bool MakeMove() {
        if (hands.FollowSpotlight() || hands.AnswerPopup()) return true;
        // A popup that could not be answered yet blocks the moves below, which are meant for the
        // screens behind it.
        if (screens.IsEnyPopupActive()) return false;
        if (game.IsPlaying()) return FireAbility();
        if (!plan.buysNothing && BuyLastingUpgrade(hands)) return true;
        if (hands.OpenTab("Battle")) return true;
        // OpenTab also answers false when the tab could not be tapped, so the screen still has to
        // be checked here.
        if (!screens.IsCurrentScreen("BattleScreen")) return false;
        if (!plan.buysNothing && BuildTower(hands, plan)) return true;
        if (ProfileOfGame<TowerStructureProfile>().Energy <= 0) return WaitForEnergy();
        return hands.TryTapAny({"PlayButton"});
    }

    /// It takes the panel's abilities in turn, or the cheapest would use up all the power.
    bool FireAbility() {
        const Object* panel = FindActive("Abilities");
        const int count = panel ? panel->ChildCount() : 0;
        for (int i = 0; i < count; ++i) {
            // With three children and nextAbility at 2, the order is 2, 0, 1. An empty panel never
            // gets here, so there is no division by zero.
            const int turn = (nextAbility + i) % count;
            if (!panel->Child(turn).IsActive()) continue;
            // An active ability that cannot be tapped yet keeps its turn, and later ones are not
            // tried in its place.
            if (!hands.TryTap(&panel->Child(turn))) return false;
            nextAbility = turn + 1;
            return true;
        }
        return false;
    }

    /// Puts the game away until one energy has come back.
    bool WaitForEnergy() {
        const int period = ServiceOfGame<ITowerUpgradeData>().GetEnergyData().DurationToEarnEnergy;
        tester.Send(BackgroundEvent{});
        // The device's clock jumps a whole period while the game is in the background, so the wait
        // need not be played through.
        tester.GetDevice().clock->Advance(std::chrono::seconds(period));
        tester.Send(ForegroundEvent{});
        tester.Wait(2);
        return true;
    }

    void Report(const RunReport& run) {
        runs.push_back(run);
        out << run.ToLine() << std::endl;
        lastProgress = Time::RealNow();
    }

    std::string Where() const {
        std::string controls;
        for (const TappableControl& control : FindTappableControls()) controls += "\n  " + control.path;
        return fmt::format("on {}, with these controls:{}", screens.CurrentScreen()->Name(), controls);
    }

    Playtester& tester;
    // The plan and the stream are only referred to, and must outlive the player.
    const AutoplayPlan& plan;
    std::ostream& out;
    Hands hands{tester};
    IGameService& game = ServiceOfGame<IGameService>();
    IScreenManager& screens = ServiceOfGame<IScreenManager>();
    // The callback is bound to this object's address, so the player must stay where it is while
    // the watcher lives.
    RunWatcher watcher{std::bind_front(&AutoPlayer::Report, this)};
    std::vector<RunReport> runs;
    int nextAbility = 0;
    double lastProgress = Time::RealNow();
};

}  // namespace

std::vector<RunReport> Autoplay(Playtester& tester, const AutoplayPlan& plan, std::ostream& out) {
    // The player's members look up services as it is built, so start-up has to be over by then.
    tester.WaitForStartUp();
    return AutoPlayer(tester, plan, out).Play();
}

}  // namespace pellowin
