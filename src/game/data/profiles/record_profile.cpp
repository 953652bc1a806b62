/*
 * Applies the rules behind the player's records: rate-us reasons, chest counts, pity by scope and
 * ad views by window. The ad functions get the window's start and the present from
 * CurrentInterval, and turn a missing answer into no count or 0. CountViews prunes the list while
 * counting and raises no notice, whereas TryAddNow and the chest and pity calls raise one after a
 * change.
 */
#include "game/data/profiles/record_profile.h"

#include <ranges>

#include "core/lists.h"
#include "core/strings.h"
#include "game/trustedtime/trusted_time_clock.h"

namespace pellowin {
namespace {

// Splits a 24-hour day into three windows. The count, the countdown and the window number share
// it, so they agree on where a window ends.
constexpr std::chrono::milliseconds kAdWindow = std::chrono::hours(8);

/// In Unix milliseconds.
struct Interval {
    std::int64_t start;
    std::int64_t now;
};

std::optional<Interval> CurrentInterval(std::chrono::milliseconds length) {
    const auto start = TrustedTimeClock::TryGetEconomyLocalIntervalStartUnixMilliseconds(length);
    const auto now = TrustedTimeClock::TryGetEconomyUnixTimeMilliseconds();
    if (!start || !now) return std::nullopt;
    return Interval{*start, *now};
}

}  // namespace

void MidGameChestRecord::Fields(FieldList& fields) {
    fields.Add("count", count);
    fields.Add("levelIndex", levelIndex);
}

void PityCounter::Fields(FieldList& fields) {
    fields.Add("key", key);
    fields.Add("misses", misses);
}

void PityScopeState::Fields(FieldList& fields) {
    fields.Add("scopeKey", scopeKey);
    fields.Add("counters", counters);
}

void RecordProfile::Fields(FieldList& fields) {
    fields.Add("levelsThatShownRateUs", levelsThatShownRateUs);
    fields.Add("showRateUsCount", showRateUsCount);
    fields.Add("isRateUsDone", isRateUsDone).Cheat();
    fields.Add("isCheckPointDestroyed", isCheckPointDestroyed).Cheat();
    fields.Add("highestStageIndexOfLevel", highestStageIndexOfLevel).Cheat();
    fields.Add("midGameChest1", midGameChests[0]).Cheat();
    fields.Add("midGameChest2", midGameChests[1]).Cheat();
    fields.Add("midGameChest3", midGameChests[2]).Cheat();
    fields.Add("isFirstTime", isFirstTime).Cheat();
    fields.Add("isReachBoss", isReachBoss).Cheat();
    fields.Add("LastTimeSeenAdForEnergyBundle", LastTimeSeenAdForEnergyBundle).Cheat();
    fields.Add("LastTimeSeenAdForGemBundle", LastTimeSeenAdForGemBundle).Cheat();
    fields.Add("LastTimeSeenAdForCommonChest", LastTimeSeenAdForCommonChest).Cheat();
    fields.Add("pityScopes", pityScopes).Cheat();
    fields.Add("NotificationID", NotificationID);
}

void RecordProfile::SetDefault() {
    RecordProfile firstRun;
    // A fresh profile holds 0 here, so the ID is carried over to outlast the reset.
    firstRun.NotificationID = NotificationID;
    ResetTo(firstRun);
}

bool RecordProfile::CanShowRateUsWhitReason(std::string_view reason) {
    return AddUnique(levelsThatShownRateUs, HashName(reason));
}

void RecordProfile::AddMidGameChest(MidGameChestRecord& chest, int levelIndex) {
    // The count goes on while the level is replaced: {2, 4} with level 7 becomes {3, 7}.
    chest = {SaturatingAdd(chest.count, 1), levelIndex};
    StateHasChanged();
}

void RecordProfile::ResetMidGameChests() {
    midGameChests = {};
    StateHasChanged();
}

std::vector<PityCounter>& RecordProfile::GetPityCounters(std::string_view scopeKey) {
    // The notice may add or clear scopes, so the scope is looked up after it.
    while (true) {
        if (PityScopeState* scope = FindRow(pityScopes, scopeKey, &PityScopeState::scopeKey)) return scope->counters;
        pityScopes.push_back({std::string(scopeKey), {}});
        StateHasChanged();
    }
}

void RecordProfile::ClearPityScope(std::string_view scopeKey) {
    // Searches from the back, so the last of equal keys goes. A reverse iterator's base() lies one
    // past its element, hence the std::prev: with scopes A, B, A, clearing A gives base() at index
    // 3 and erases index 2.
    const auto last = std::ranges::find(pityScopes.rbegin(), pityScopes.rend(), scopeKey, &PityScopeState::scopeKey);
    if (last == pityScopes.rend()) return;
    pityScopes.erase(std::prev(last.base()));
    StateHasChanged();
}

void RecordProfile::ClearAllPity() {
    pityScopes.clear();
    StateHasChanged();
}

bool RecordProfile::TryAddNow(AdViews& views) {
    const auto now = TrustedTimeClock::TryGetEconomyUnixTimeMilliseconds();
    if (!now) return false;
    views.push_back(*now);
    StateHasChanged();
    return true;
}

std::optional<int> RecordProfile::CountViews(AdViews& views) {
    const std::optional<Interval> window = CurrentInterval(kAdWindow);
    if (!window) return std::nullopt;
    // Views from before the window are dropped for good, but one later than now stays in the list
    // uncounted. With a start of 1000 and now at 5000, 900 is erased, 3000 counts and 6000 waits.
    std::erase_if(views, [&](std::int64_t view) { return view < window->start; });
    return static_cast<int>(std::ranges::count_if(views, [&](std::int64_t view) { return view <= window->now; }));
}

std::int64_t RecordProfile::SecondsLeft(const AdViews& views) {
    const std::optional<Interval> window = CurrentInterval(kAdWindow);
    if (!window || views.empty()) return 0;
    const std::int64_t end = window->start + kAdWindow.count();
    if (std::ranges::max(views) > end) return 0;
    // Part of a second is cut off: 90500 ms left gives 90.
    return TruncateToInt64(static_cast<float>(end - window->now) * 0.001f);
}

int RecordProfile::WindowNumber() {
    const std::optional<Interval> day = CurrentInterval(std::chrono::days(1));
    if (!day || day->now < day->start) return 0;
    // At 10:30 the 10.5 hours since midnight hold one full window, so this is number 2.
    return static_cast<int>((day->now - day->start) / kAdWindow.count()) + 1;
}

}  // namespace pellowin
