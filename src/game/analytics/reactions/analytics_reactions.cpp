/*
 * Turns the game's bus events into analytics events. Simple ones go through Report, which pairs
 * the payload with a list of names; the others have handlers that add the checkpoint, the distance
 * or a snapshot of the player's profiles. One group of listeners covers building, upgrades,
 * chests, the tutorial and ads, and the other covers what happens in a run. Profiles and run state
 * are read when an event fires, not when the listener is added.
 */
#include "core/log.h"
#include "game/analytics/reactions/event_listener.h"
#include "game/contracts/i_ads_manager.h"
#include "game/contracts/i_analytics_manager.h"
#include "game/contracts/i_tower.h"
#include "game/contracts/run_registries.h"
#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/tower_profile.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/data/profiles/weapon_profile.h"

namespace pellowin {
namespace {

using namespace BusKeys;

template <class T>
std::string AsText(const T& value) {
    return AnalyticsValue::TextOf(value);
}

// Blocks are counted from 0 in the list but from 1 in the names: index 0 with "Level" gives
// "Block_1_Level".
std::string BlockField(std::size_t index, std::string_view field) {
    return fmt::format("Block_{}_{}", index + 1, field);
}

}  // namespace

/// Sends the payload's items, as texts, under these names. The event is named like the key unless it is given a name.
template <class... Payload>
void EventListener::Report(BusKey<Payload...> key, std::array<const char*, sizeof...(Payload)> names,
                           std::string_view eventName) {
    // The handler outlives this call, so it copies the array of names. The event name is a view
    // and the names are pointers, so their texts must last as long as the subscription; string
    // literals do. Names follow the order of the payload, and a list that is too short compiles
    // but leaves null pointers at its end.
    On(key, [this, names, eventName = eventName.empty() ? key.text : eventName](const Payload&... items) {
        AnalyticsParameters parameters;
        (parameters.emplace_back(names[parameters.size()], AsText(items)), ...);
        analyticsManager.SendEvent(eventName, parameters);
    });
}

void EventListener::ListenForAnalytics() {
    // Building the tower.
    Report(TowerBlockAdded, {"BlockIndex", "LevelIndex"});
    Report(TowerBlockUpgrade, {"BlockIndex", "LevelIndex", "UpgradeLevel"});
    // The explicit name replaces the key's own text, and the extra PerkID tells these upgrades
    // apart.
    Report(TowerBlockUpgradeWithPerk, {"BlockIndex", "LevelIndex", "UpgradeLevel", "PerkID"}, "TowerBlockUpgrade");
    Report(SetTowerWeapon, {"BlockIndex", "LevelIndex", "WeaponName"});
    Report(UpgradeTowerWeapon, {"BlockIndex", "LevelIndex", "UpgradeIndex", "WeaponName"});
    // The perk comes before the weapon's name here, as in the payload; swapping two names would
    // still compile and would mislabel the values.
    Report(UpgradeTowerWeaponWithPerk, {"BlockIndex", "LevelIndex", "UpgradeIndex", "PerkID", "WeaponName"},
           "UpgradeTowerWeapon");
    Report(UpgradeTowerPower, {"levelIndex", "UpgradeIndex"});

    // Lasting upgrades.
    Report(TowerUpgrade, {"UpgradeIndex"});
    Report(SetWeaponLevel, {"WeaponName", "Level"});
    Report(SetHeroSlotLevel, {"slotName", "level"});
    Report(MergeItems, {"Items"});

    // Chests.
    Report(TryOpenChest, {"ChestID"});
    Report(ChestRewardClaimed, {"ChestID", "ItemID"});
    Report(ChestOpenClicked, {"Type", "RewardCount", "OpenType"});
    Report(ChestOpend, {"Type", "RewardCount"}, "ChestOpened");

    // The tutorial.
    Report(TutorialStart, {"Name"});
    Report(TutorialStep, {"Name", "Step"});

    // Ads. One that fails to load is not reported.
    On(BusKeys::OnAdRevenuePaidLog, [this](const pellowin::OnAdRevenuePaidLog& paid) {
        Log::Info("OnAdRevenuePaid reason:{} adUnit:{}", paid.reason, paid.adUnit);
        // The values are matched by position, so their order has to follow the fields of
        // AnalyticsAdImpression. The reason goes to the log alone.
        analyticsManager.LogAdImpression(
            {paid.revenue, paid.network, paid.adUnit, paid.placement, paid.format, paid.platform, paid.currency});
    });
}

void EventListener::ListenForRunAnalytics() {
    // Sends three snapshots at the start of a run, so its later events can be read against the
    // equipment the player began with.
    On(GameStarted, [this] {
        SendBlockState();
        SendWeaponState();
        SendHeroState();
    });
    Report(ChapterStart, {"Level"});
    Report(ChapterComplete, {"Level"});
    Report(CheckPointDestroy, {"CheckPoint", "Level"});
    Report(BlockDestroy, {"CheckPoint", "Level", "Distance"});

    On(HeroAbilityFired, [this](int level) {
        // The payload brings just the level; the checkpoint is looked up at the moment the ability
        // fires.
        analyticsManager.SendEvent("HeroAbilityFired", {{"CheckPoint", CurrentCheckPoint()}, {"Level", AsText(level)}});
    });
    On(WeaponAbilityFired, [this](std::string_view weapon, int level) {
        analyticsManager.SendEvent(
            "WeaponAbilityFired",
            {{"WeaponName", weapon}, {"CheckPoint", CurrentCheckPoint()}, {"Level", AsText(level)}});
    });
    On(ChapterFails, [this](std::string_view reason, int level, int coins) {
        // Reason, level and coins come from the payload, while the checkpoint and the greatest
        // distance are read from the run itself.
        const AnalyticsParameters parameters{
            {"Reason", reason},
            {"CheckPoint", CurrentCheckPoint()},
            {"Level", AsText(level)},
            {"Coin", AsText(coins)},
            {"Distance", AsText(tower.MaxDistanceTraveled())},
        };
        analyticsManager.SendEvent("ChapterFailed", parameters);
    });
}

/// The stage being fought, from 1, and 6 once the five have fallen: the boss stage does not count.
std::string EventListener::CurrentCheckPoint() const {
    return AsText(checkPoint.CheckPointNumber());
}

// Sends one level per block, a perk where there is one, and the tower's level. Two blocks, the
// second with perk 4, give Block_1_Level, Block_2_Level, Block_2_Perk and TowerLevel.
void EventListener::SendBlockState() const {
    const TowerBlockList& blocks = playerProfile.Get<TowerStructureProfile>()->Blocks;
    AnalyticsParameters state;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        state.emplace_back(BlockField(i, "Level"), blocks[i]->Level);
        // A negative PerkID leaves the field out; 0 counts as a perk and is sent.
        if (blocks[i]->PerkID >= 0) state.emplace_back(BlockField(i, "Perk"), blocks[i]->PerkID);
    }
    state.emplace_back("TowerLevel", playerProfile.Get<TowerProfile>()->Level());
    analyticsManager.SendEvent("BlockState", state);
}

void EventListener::SendWeaponState() const {
    const TowerBlockList& blocks = playerProfile.Get<TowerStructureProfile>()->Blocks;
    AnalyticsParameters state;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const TowerWeaponData& weapon = blocks[i]->WeaponData;
        const WeaponData* upgrades = playerProfile.Get<WeaponProfile>()->GetWeapon(weapon.WeaponName);
        // A block whose weapon is not in the profile is skipped but keeps its number, so if the
        // first is skipped the names begin with Block_2.
        if (!upgrades) continue;
        state.emplace_back(BlockField(i, "Name"), weapon.WeaponName);
        // Two different levels follow: this one belongs to the weapon on the block, and "Upgrade"
        // is the level held in the weapon profile.
        state.emplace_back(BlockField(i, "Level"), weapon.Level);
        state.emplace_back(BlockField(i, "Upgrade"), upgrades->Level);
        if (!weapon.PerkList.empty()) state.emplace_back(BlockField(i, "Perk"), weapon.PerkList);
    }
    // Sent even when no block had a known weapon, with an empty list.
    analyticsManager.SendEvent("WeaponState", state);
}

// Reports the item and level of the four equipment slots in a fixed set of eight parameters,
// without leaving any slot out.
void EventListener::SendHeroState() const {
    HeroProfile& hero = *playerProfile.Get<HeroProfile>();
    const AnalyticsParameters state{
        {"HelmentID", hero.HeadSlot().itemID},    {"HelmentLevel", hero.HeadSlot().Level},
        {"OutFitID", hero.ArmorSlot().itemID},    {"OutFitLevel", hero.ArmorSlot().Level},
        {"WeaponID", hero.WeaponSlot().itemID},   {"WeaponLevel", hero.WeaponSlot().Level},
        {"GrenadeID", hero.GrenadeSlot().itemID}, {"GrenadeLevel", hero.GrenadeSlot().Level},
    };
    analyticsManager.SendEvent("HeroState", state);
}

}  // namespace pellowin
