#pragma once

#include "game/data/profiles/record_profile.h"

namespace pellowin {

/// What a draw knows of one candidate.
struct PityOdds {
    /// Names its miss counter. Candidates with one key share it.
    std::string key;
    /// A weight; 0 or less keeps it out of the draw.
    int chance = 0;
    /// It is forced into its N-th draw without a win; 0 or less for no guarantee.
    int pityLimit = 0;
};

template <class T>
struct PityRewardEntry : PityOdds {
    T reward;
};

template <class T>
struct PityRollResult {
    T Reward;
    /// The draw was made among the candidates whose guarantee was due.
    bool WasPity = false;
    std::string PityKey;
};

/// A weighted draw with a guarantee. The caller keeps the miss counters, which each draw changes in place.
class GenericPitySystem {
public:
    /// Throws, with the counters unchanged, when no entry has a chance.
    template <class T>
    static PityRollResult<T> Roll(const std::vector<PityRewardEntry<T>>& entries, std::vector<PityCounter>& counters) {
        Candidates candidates;
        for (const PityOdds& entry : entries) candidates.push_back(&entry);
        const auto [winner, wasPity, key] = RollAmong(std::move(candidates), counters);
        return {static_cast<const PityRewardEntry<T>*>(winner)->reward, wasPity, key};
    }

    static int GetMisses(const std::vector<PityCounter>& counters, std::string_view key);
    static void SetMisses(std::vector<PityCounter>& counters, std::string_view key, int misses);

    static constexpr const char* kNoChanceError = "Pity roll failed. All chances are zero.";

private:
    using Candidates = std::vector<const PityOdds*>;

    static PityRollResult<const PityOdds*> RollAmong(Candidates entries, std::vector<PityCounter>& counters);
    static Candidates GetMostOverduePityEntries(const Candidates& entries, const std::vector<PityCounter>& counters);
    static const PityOdds& RollWeighted(const Candidates& entries);
    static void UpdateCounters(const Candidates& entries, const PityOdds& selectedEntry,
                               std::vector<PityCounter>& counters);
};

}  // namespace pellowin
