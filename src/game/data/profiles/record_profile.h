#pragma once

#include <array>

#include "game/data/profiles/user_profile.h"

namespace pellowin {

/// How often one of the mid-run chests was given, and in which level last.
struct MidGameChestRecord {
    int count = 0;
    int levelIndex = -1;

    void Fields(FieldList& fields);
    bool operator==(const MidGameChestRecord&) const = default;
};

/// How many draws in a row have missed one guaranteed reward.
struct PityCounter {
    std::string key;
    int misses = 0;

    void Fields(FieldList& fields);
};

/// The pity counters of one chest.
struct PityScopeState {
    std::string scopeKey;
    std::vector<PityCounter> counters;

    void Fields(FieldList& fields);
};

/// The player's records: how far the runs got, rate-us bookkeeping, chest pity and rewarded-ad views.
///
/// Ad views count within windows of 8 hours from local midnight, by the trusted clock. While that clock has no answer
/// no view is recorded or counted.
class RecordProfile final : public UserProfile {
public:
    std::string_view Key() const override { return "RecordProfile"; }
    void Fields(FieldList& fields) override;
    void SetDefault() override;

    // A new value of these three raises the change notice.
    int HighestStageIndexOfLevel() const { return highestStageIndexOfLevel; }
    void SetHighestStageIndexOfLevel(int index) { Change(highestStageIndexOfLevel, index); }
    bool IsFirstTime() const { return isFirstTime; }
    void SetIsFirstTime(bool value) { Change(isFirstTime, value); }
    bool IsReachBoss() const { return isReachBoss; }
    void SetIsReachBoss(bool value) { Change(isReachBoss, value); }

    bool IsCheckPointDestroyed() const { return isCheckPointDestroyed; }
    void SetIsCheckPointDestroyed(bool value) { isCheckPointDestroyed = value; }

    int ShowRateUsCount() const { return showRateUsCount; }
    void SetShowRateUsCount(int count) { showRateUsCount = count; }
    bool IsRateUsDone() const { return isRateUsDone; }
    void SetIsRateUsDone(bool value) { isRateUsDone = value; }
    bool ShouldShowRateUs() const { return !isRateUsDone && showRateUsCount <= 0; }
    /// True once for each reason.
    bool CanShowRateUsWhitReason(std::string_view reason);

    const MidGameChestRecord& MidGameChest1() const { return midGameChests[0]; }
    const MidGameChestRecord& MidGameChest2() const { return midGameChests[1]; }
    const MidGameChestRecord& MidGameChest3() const { return midGameChests[2]; }
    void SetMidGameChest1(MidGameChestRecord record) { Change(midGameChests[0], record); }
    void SetMidGameChest2(MidGameChestRecord record) { Change(midGameChests[1], record); }
    void SetMidGameChest3(MidGameChestRecord record) { Change(midGameChests[2], record); }
    void AddMidGameChest1(int levelIndex) { AddMidGameChest(midGameChests[0], levelIndex); }
    void AddMidGameChest2(int levelIndex) { AddMidGameChest(midGameChests[1], levelIndex); }
    void AddMidGameChest3(int levelIndex) { AddMidGameChest(midGameChests[2], levelIndex); }
    void ResetMidGameChests();

    /// To be changed in place. Good until a scope is added or cleared.
    std::vector<PityCounter>& GetPityCounters(std::string_view scopeKey);
    void ClearPityScope(std::string_view scopeKey);
    void ClearAllPity();

    // Records a view now and raises the change notice.
    bool TryAddNowForEnergyBundle() { return TryAddNow(LastTimeSeenAdForEnergyBundle); }
    bool TryAddNowForGemBundle() { return TryAddNow(LastTimeSeenAdForGemBundle); }
    bool TryAddNowForCommonChest() { return TryAddNow(LastTimeSeenAdForCommonChest); }

    // The views of the current window. Earlier ones are forgotten.
    std::optional<int> TryGetTodayEnergyBundleCountAndCleanup() { return CountViews(LastTimeSeenAdForEnergyBundle); }
    std::optional<int> TryGetTodayGemBundleCountAndCleanup() { return CountViews(LastTimeSeenAdForGemBundle); }
    std::optional<int> TryGetTodayCommonChestCountAndCleanup() { return CountViews(LastTimeSeenAdForCommonChest); }

    // The same, but more than any limit while the time is unknown.
    int GetTodayEnergyBundleCountAndCleanup() { return TryGetTodayEnergyBundleCountAndCleanup().value_or(INT32_MAX); }
    int GetTodayGemBundleCountAndCleanup() { return TryGetTodayGemBundleCountAndCleanup().value_or(INT32_MAX); }
    int GetTodayCommonChestCountAndCleanup() { return TryGetTodayCommonChestCountAndCleanup().value_or(INT32_MAX); }

    // Whole seconds until the window ends; 0 without a view.
    std::int64_t GetTodayEnergyBundleRemindTime() const { return SecondsLeft(LastTimeSeenAdForEnergyBundle); }
    std::int64_t GetTodayGemBundleRemindTime() const { return SecondsLeft(LastTimeSeenAdForGemBundle); }
    std::int64_t GetTodayCommonChestRemindTime() const { return SecondsLeft(LastTimeSeenAdForCommonChest); }

    // Which window of the day this is, from 1; 0 while the time is unknown.
    int GetTodayGemBundleNumber() const { return WindowNumber(); }
    int GetTodayCommonChestNumber() const { return WindowNumber(); }

    /// Of the scheduled notice that the common chest is ready.
    int NotificationID = 0;

private:
    /// Unix times in milliseconds.
    using AdViews = std::vector<std::int64_t>;

    template <class T>
    void Change(T& member, const T& value) {
        if (member == value) return;
        member = value;
        StateHasChanged();
    }

    void AddMidGameChest(MidGameChestRecord& chest, int levelIndex);
    bool TryAddNow(AdViews& views);
    static std::optional<int> CountViews(AdViews& views);
    static std::int64_t SecondsLeft(const AdViews& views);
    static int WindowNumber();

    std::vector<int> levelsThatShownRateUs;
    int showRateUsCount = 0;
    bool isRateUsDone = false;
    bool isCheckPointDestroyed = false;
    int highestStageIndexOfLevel = -1;
    std::array<MidGameChestRecord, 3> midGameChests;
    bool isFirstTime = true;
    bool isReachBoss = false;
    AdViews LastTimeSeenAdForEnergyBundle;
    AdViews LastTimeSeenAdForGemBundle;
    AdViews LastTimeSeenAdForCommonChest;
    std::vector<PityScopeState> pityScopes;
};

}  // namespace pellowin
