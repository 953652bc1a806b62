/*
 * Gathers the figures of a run from the game's events and prints them as one line. Begin clears
 * the record when a chapter starts, the handlers count into it, and NoteEnd fills in the outcome.
 * The record goes to the callback when play stops. Alongside, a routine samples the crowd about
 * once a second.
 */
#include "playtest/autoplay/run_report.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/camera.h"
#include "game/contracts/i_follow_camera.h"
#include "game/contracts/i_game_service.h"
#include "game/contracts/run_registries.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/events/i_event_bus.h"
#include "playtest/autoplay/hands.h"

namespace pellowin {
namespace {

constexpr int kCheckpointsBeforeBoss = 5;

std::string DescribeTower() {
    std::vector<std::string> floors;
    for (const auto& block : ProfileOfGame<TowerStructureProfile>().Blocks) {
        const TowerWeaponData& weapon = block->WeaponData;
        floors.push_back(fmt::format("{}:{}:{}", block->Level, NameOf(weapon.WeaponName), weapon.Level));
    }
    return fmt::format("{}", fmt::join(floors, ","));
}

int EnemiesInView() {
    const float edge = ServiceOfGame<IfollowCamera>().GetCamera().WorldView().max.x;
    int count = 0;
    for (const Ref<IDamageable>& enemy : ServiceOfGame<IEnemyRegistry>().Values()) {
        // Only the right edge is compared, so an enemy to the left of the view counts too. Empty
        // references are skipped.
        if (enemy && enemy->Position().x < edge) ++count;
    }
    return count;
}

}  // namespace

std::string RunReport::ToLine() const {
    return fmt::format(
        "run={} level={} result={} seconds={:.0f} coins={} checkpoints={} boss={:.0f} crowd={:.0f}/{} abilities={} "
        "tower={}",
        number, level, result, seconds, coins, checkpoints, bossSeconds, crowd, largestCrowd, abilities, tower);
}

RunWatcher::RunWatcher(std::function<void(const RunReport&)> onReport) : onReport(std::move(onReport)) {
    IEventBus& bus = ServiceOfGame<IEventBus>();
    bus.Subscribe(BusKeys::ChapterStart, this, [this](int level) { Begin(level); });
    bus.Subscribe(BusKeys::CheckPointDestroy, this, [this](int, int) { ++run.checkpoints; });
    bus.Subscribe(BusKeys::BossFinishEnterCinematic, this, [this](const auto&) { bossTime = Time::RealNow(); });
    bus.Subscribe(BusKeys::ChapterComplete, this, [this](int) { NoteEnd("BossDead"); });
    bus.Subscribe(BusKeys::ChapterFails, this, [this](std::string_view reason, int, int) { NoteEnd(reason); });

    IGameService& game = ServiceOfGame<IGameService>();
    game.OnHeroAbility.Add(this, [this] { ++run.abilities; });
    game.OnWeaponAbility.Add(this, [this](WeaponName) { ++run.abilities; });
    game.OnIsPlayingChanged.Add(this, [this](bool isPlaying) {
        // The result stays empty until NoteEnd, so a stop without an announced end reports
        // nothing. The member is named through this because the parameter of the same name has
        // been moved from.
        if (!isPlaying && !run.result.empty()) this->onReport(run);
    });
    StartRoutine(this, KeepCountingCrowd());
}

void RunWatcher::Begin(int level) {
    // Taken before the record is cleared, or the count of runs would start over.
    const int number = run.number + 1;
    run = {};
    run.number = number;
    run.level = level;
    run.tower = DescribeTower();
    startTime = Time::RealNow();
    bossTime.reset();
    crowdCounts = 0;
}

void RunWatcher::NoteEnd(std::string_view reason) {
    const double now = Time::RealNow();
    // A later end overwrites the values of an earlier one, including the times, which are measured
    // from the same start.
    run.result = reason;
    run.seconds = now - startTime;
    // If the boss never finished its entrance, this is now minus now, so 0.
    run.bossSeconds = now - bossTime.value_or(now);
    run.coins = ServiceOfGame<IGameService>().InGameCoin();
}

Routine RunWatcher::KeepCountingCrowd() {
    const IGameService& game = ServiceOfGame<IGameService>();
    while (true) {
        co_await WaitSeconds(1);
        if (!game.IsPlaying() || game.IsGameFinished() || run.checkpoints == kCheckpointsBeforeBoss) continue;
        const int count = EnemiesInView();
        // A running mean that needs no list of samples: counts of 4, 10 and 1 give 4, then 4 + 6/2
        // = 7, then 7 - 6/3 = 5. The counter must restart together with the mean, as Begin sees
        // to.
        run.crowd += (count - run.crowd) / ++crowdCounts;
        run.largestCrowd = std::max(run.largestCrowd, count);
    }
}

}  // namespace pellowin
