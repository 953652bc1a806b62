/*
 * Draws one winner by weight, unless some candidate's guarantee is due. RollAmong first drops
 * entries without a chance, then narrows the field to the most overdue ones, if there are any,
 * rolls, and brings the counters up to date.
 */
#include "game/economy/rewards/generic_pity_system.h"

#include "core/lists.h"
#include "engine/scene/scene.h"

namespace pellowin {

PityRollResult<const PityOdds*> GenericPitySystem::RollAmong(Candidates entries, std::vector<PityCounter>& counters) {
    if (entries.empty()) throw std::invalid_argument("Pity roll failed. Entries list is empty.");
    // Done before the guarantees are looked at, so an entry without a chance is neither forced nor
    // counted as missed.
    std::erase_if(entries, [](const PityOdds* entry) { return entry->chance <= 0; });
    if (entries.empty()) throw std::invalid_argument(kNoChanceError);

    const Candidates forced = GetMostOverduePityEntries(entries, counters);
    const PityOdds& winner = RollWeighted(forced.empty() ? entries : forced);
    // Receives all entries and not just the forced ones, so that the others also record a miss in
    // a forced draw.
    UpdateCounters(entries, winner, counters);
    return {&winner, !forced.empty(), winner.key};
}

GenericPitySystem::Candidates GenericPitySystem::GetMostOverduePityEntries(const Candidates& entries,
                                                                           const std::vector<PityCounter>& counters) {
    Candidates mostOverdue;
    // Starting at 0 leaves out whatever is not due yet. With a limit of 10, 9 misses give 0 and
    // force the tenth draw, while 8 give -1.
    int best = 0;
    for (const PityOdds* entry : entries) {
        if (entry->pityLimit <= 0) continue;
        const int overdue = SaturatingAdd(GetMisses(counters, entry->key), 1 - entry->pityLimit);
        if (overdue < best) continue;
        // Only a larger value clears the list, so entries that are equally overdue stay and are
        // rolled by weight.
        if (overdue > best) mostOverdue.clear();
        best = overdue;
        mostOverdue.push_back(entry);
    }
    return mostOverdue;
}

const PityOdds& GenericPitySystem::RollWeighted(const Candidates& entries) {
    int total = 0;
    for (const PityOdds* entry : entries) total = SaturatingAdd(total, entry->chance);
    // With weights 30 and 70, a ticket of 45 passes the first, drops to 15 and falls to the
    // second.
    int ticket = Random().Range(0, total);
    for (const PityOdds* entry : entries) {
        if (ticket < entry->chance) return *entry;
        ticket -= entry->chance;
    }
    return *entries.back();
}

void GenericPitySystem::UpdateCounters(const Candidates& entries, const PityOdds& selectedEntry,
                                       std::vector<PityCounter>& counters) {
    for (const PityOdds* entry : entries) {
        if (entry->pityLimit <= 0) continue;
        // Compared by key and not by address, so a win also resets the other candidates that share
        // the counter.
        const bool hasWon = entry->key == selectedEntry.key;
        SetMisses(counters, entry->key, hasWon ? 0 : SaturatingAdd(GetMisses(counters, entry->key), 1));
    }
}

// A key without a counter has 0 misses; SetMisses adds its row when first needed.
int GenericPitySystem::GetMisses(const std::vector<PityCounter>& counters, std::string_view key) {
    const PityCounter* counter = FindRow(counters, key, &PityCounter::key);
    return counter ? counter->misses : 0;
}

void GenericPitySystem::SetMisses(std::vector<PityCounter>& counters, std::string_view key, int misses) {
    if (PityCounter* counter = FindRow(counters, key, &PityCounter::key)) {
        counter->misses = misses;
    } else {
        counters.push_back({std::string(key), misses});
    }
}

}  // namespace pellowin
