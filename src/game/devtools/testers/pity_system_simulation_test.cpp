/*
 * Tries out `GenericPitySystem` on a small fixed table, in two separate runs. One rolls against
 * counters that last only for the call, and logs totals for each reward. The other rolls against
 * counters in the player's record profile, logs each roll and saves the profile. Only the first
 * sets the seed, so the second depends on whatever state the generator is in.
 */
#include "game/devtools/testers/pity_system_simulation_test.h"

#include "core/log.h"
#include "core/number_format.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/economy/rewards/generic_pity_system.h"
#include "game/frame/bootstrapper.h"

namespace pellowin {
namespace {

using Entry = PityRewardEntry<std::string>;

constexpr std::string_view kScope = "Test_CommonChest";
constexpr int kRecordedRolls = 100;

std::vector<Entry> RewardTable() {
    const auto entry = [](const char* name, int chance, int limit) { return Entry{{name, chance, limit}, name}; };
    // The chances add up to 100 (10 + 20 + 45 + 25), so each can be read as a percentage, as
    // `LogTally` prints it. The name serves as both key and reward, and the reward is what a
    // result is compared with.
    return {entry("Design", 10, 25), entry("Dust", 20, 15), entry("CommonItem", 45, 6), entry("GreatItem", 25, 12)};
}

/// How one entry has fared.
struct Tally {
    int drops = 0;
    int pityWins = 0;
    int missStreak = 0;
    int longestMissStreak = 0;

    void Win(bool wasPity) {
        ++drops;
        if (wasPity) ++pityWins;
        missStreak = 0;
    }

    // The longest streak is updated at each miss and not at the next win, so a streak still open
    // at the end counts too: two misses, a win and three misses give 3.
    void Miss() { longestMissStreak = std::max(longestMissStreak, ++missStreak); }
};

void LogTally(const Entry& entry, const Tally& tally, int rolls) {
    // The lower bound of 1 avoids a division by zero, so a run without rolls reports 0%. With 980
    // drops in 10000 rolls it is 9.8%.
    const float percent = 100 * static_cast<float>(tally.drops) / static_cast<float>(std::max(rolls, 1));
    Log::Info(
        "{} | Expected Chance: {}% | Actual: {} drops ({}%) | Pity Limit: {} | Pity Triggered: {} times | "
        "Max Miss Streak: {}",
        entry.key, entry.chance, tally.drops, FormatDecimal(percent, 2, 2), entry.pityLimit, tally.pityWins,
        tally.longestMissStreak);
}

}  // namespace

void PitySystemSimulationTest::Fields(FieldList& fields) {
    fields.Add("simulationRollCount", simulationRollCount);
    fields.Add("randomSeed", randomSeed);
}

void PitySystemSimulationTest::Actions(ActionList& actions) {
    actions.Add("RunPitySimulationTest", [this] { RunPitySimulationTest(); });
    actions.Add("RunPitySimulationTestWithRecordProfile", [this] { RunPitySimulationTestWithRecordProfile(); });
}

void PitySystemSimulationTest::RunPitySimulationTest() const {
    Random() = Rng(static_cast<std::uint64_t>(randomSeed));
    const std::vector<Entry> table = RewardTable();
    // The same counters go into every roll, as the misses that lead to a guarantee build up in
    // them.
    std::vector<PityCounter> counters;
    StringMap<Tally> tallies;
    for (int roll = 0; roll < simulationRollCount; ++roll) {
        const auto result = GenericPitySystem::Roll(table, counters);
        // A roll is a win for the entry that holds the reward and a miss for the others, so the
        // drops of all four entries add up to the number of rolls.
        for (const Entry& entry : table) {
            if (entry.reward == result.Reward) {
                tallies[entry.key].Win(result.WasPity);
            } else {
                tallies[entry.key].Miss();
            }
        }
    }

    Log::Info("========== PITY SYSTEM SIMULATION RESULT ==========");
    Log::Info("Total Rolls: {}", simulationRollCount);
    Log::Info("Random Seed: {}", randomSeed);
    // Going by the table keeps its order in the log, and an entry without a tally, as after zero
    // rolls, gets an empty one here.
    for (const Entry& entry : table) LogTally(entry, tallies[entry.key], simulationRollCount);
    Log::Info("========== CURRENT PITY COUNTERS AFTER TEST ==========");
    for (const PityCounter& counter : counters) Log::Info("{} current misses: {}", counter.key, counter.misses);
}

void PitySystemSimulationTest::RunPitySimulationTestWithRecordProfile() const {
    // The manager is null until the bootstrapper supplies it, and until then the action does
    // nothing.
    if (!playerProfileManager) return;
    RecordProfile& record = *playerProfileManager->Get<RecordProfile>();
    record.ClearPityScope(kScope);
    // This is a reference into the profile and not a copy, so the rolls change the counters that
    // are saved below. It is taken after the scope is cleared, so the run does not go on from an
    // earlier one.
    std::vector<PityCounter>& counters = record.GetPityCounters(kScope);
    const std::vector<Entry> table = RewardTable();
    for (int roll = 1; roll <= kRecordedRolls; ++roll) {
        const auto result = GenericPitySystem::Roll(table, counters);
        Log::Info("Roll {}: {}{}", roll, result.Reward, result.WasPity ? "   <= PITY" : "");
    }
    // The notice and the save come once, after the last roll, and not for each of the hundred.
    record.StateHasChanged();
    record.Save(true);
    Log::Info("RecordProfile pity test finished and saved.");
}

void PitySystemSimulationTest::OnCreate() {
    Bootstrapper::Inject(this, playerProfileManager);
}

}  // namespace pellowin
