/*
 * Carries a run from its start, through coins, power and abilities, to its end. StartPlay spends
 * one energy and turns playing on once the run's screen is up; GameEnded either rebuilds the tower
 * for a respawn or hands over to `ending`, whose callback turns playing off. Between a hero's
 * death and the rebuilt tower the run is still playing but marked finished, which blocks abilities
 * and repeated deaths. Energy and reminder ids live in the tower profile, while the perk counters
 * are shared and outlive the run.
 */
#include "game/run/game_service.h"

#include "game/contracts/i_notification_service.h"
#include "game/contracts/run_registries.h"
#include "game/data/balance/i_tower_upgrade_data.h"
#include "game/data/definitions/weapon_so.h"
#include "game/data/perk_counters.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/level_profile.h"
#include "game/data/profiles/record_profile.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/device/localization/localize.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/resources/i_resource_manager.h"
#include "game/frame/screens/i_screen_manager.h"
#include "game/run/mid_game_chests.h"

namespace pellowin {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// Cooldowns count as ready from this value up. An ability whose cooldown was not yet set reads 0
// and cannot fire.
constexpr float kAbilityReady = 1;

}  // namespace

// Both profiles are dereferenced here and kept as references, so they have to exist already and
// must outlive the service.
GameService::GameService(IResourceManager& resources, IPlayerProfileManager& profiles, IScreenManager& screens,
                         IRewardSystem& rewards, IEventBus& eventBus, ITowerUpgradeData& upgradeData,
                         IChestService& chests, ILogger& logger, ICheckPointRegistry& checkPoints,
                         INotificationService& notifications)
    : resources(resources),
      profiles(profiles),
      screens(screens),
      eventBus(eventBus),
      upgradeData(upgradeData),
      chests(chests),
      checkPoints(checkPoints),
      notifications(notifications),
      structure(*profiles.Get<TowerStructureProfile>()),
      level(*profiles.Get<LevelProfile>()),
      ending({*this, profiles, screens, rewards, eventBus, upgradeData, logger},
             [this] { OnIsPlayingChanged.Invoke(false); }) {
    eventBus.Subscribe(BusKeys::GameStateChanged, this, &GameService::GiveMidGameRewardCheck);
    eventBus.Subscribe(BusKeys::TowerBlocksGenerated, this, &GameService::OnTowerBlocksGenerated);
    Remind(structure.NotificationDailyID, "TEXT_NOTIFICATION_DAILY_REWARD_TITLE",
           "TEXT_NOTIFICATION_DAILY_REWARD_MESSAGE", kSecondsPerDay);
}

void GameService::StartPlay() {
    // Playing turns on only when the screen is up, so `isStarting` covers the gap: a second call
    // in it would spend another energy.
    if (IsPlaying() || isStarting) return;
    checkPoints.Clear();
    PerkCounters& perks = Shared<PerkCounters>();
    perks.ClearDiscounts();
    perks.RespawnCount = 0;
    perks.IsRespawn = false;
    eventBus.Publish(BusKeys::GameStarted);
    if (structure.Energy < 1) return;

    power = 0;
    SetInGameCoin(0);
    SpendEnergy();
    LoadAbilityCosts();
    // Set before the screen is asked for, because the callback clears it; set afterwards, it would
    // stick if the callback ran at once.
    isStarting = true;
    screens.ShowScreen("InGameScreen", false, this, [this] {
        isStarting = isGameFinished = false;
        OnIsPlayingChanged.Invoke(true);
    });
    eventBus.Publish(BusKeys::ChapterStart, level.CurrentLevel());
}

void GameService::SpendEnergy() {
    const EnergyData& energy = upgradeData.GetEnergyData();
    // The energy is spent first, then compared. From 5 of 5 it drops to 4, so one unit is missing
    // and the reminder waits one duration; from 7 of 5 it drops to 6, and no reminder is set.
    const std::int64_t missing = energy.MaxEnergy - --structure.Energy;
    if (missing > 0) {
        Remind(structure.NotificationEnergyID, "TEXT_NOTIFICATION_ENERGY_FULL_TITLE",
               "TEXT_NOTIFICATION_ENERGY_FULL_MESSAGE", missing * energy.DurationToEarnEnergy);
    }
    // Saved after the reminder, which writes its new id into the same profile.
    profiles.Save(structure, false);
}

void GameService::LoadAbilityCosts() {
    // Matches just the weapons mounted on the tower's blocks; a block without a weapon matches
    // nothing.
    const auto isOnTower = [this](const ResourcesAddress& entry) {
        return std::ranges::any_of(structure.Blocks, [&](const auto& block) {
            const WeaponName weapon = block->WeaponData.WeaponName;
            return weapon != WeaponName::Empty && entry.Name == NameOf(weapon);
        });
    };
    // The definitions arrive through a callback. A weapon whose definition has not arrived is
    // ignored by UseWeaponAbility.
    resources.Weapons().LoadWhere(this, isOnTower, [this](const std::vector<WeaponSO*>& weapons) {
        for (const WeaponSO* weapon : weapons) ablilityCost[weapon->weaponName] = weapon;
    });
}

void GameService::Remind(int& id, std::string_view titleKey, std::string_view messageKey, std::int64_t delaySeconds) {
    // The old id has to be used before the next line overwrites it, or the earlier notification
    // could no longer be cancelled.
    notifications.CancelNotification(id);
    id = notifications.AddNotification(Localize(titleKey), Localize(messageKey), delaySeconds);
}

void GameService::GameEnded(EndGameReason reason) {
    const bool isHeroDead = reason == EndGameReason::HeroDead;
    // While a respawn is in progress further hero deaths are dropped, but another reason, such as
    // the boss's death, still gets through.
    if (!IsPlaying() || ending.IsUnderWay() || (isHeroDead && isGameFinished)) return;
    AnnounceEnd(reason);
    isGameFinished = true;

    PerkCounters& perks = Shared<PerkCounters>();
    // With one respawn left, the first death takes it and rebuilds the tower; the next finds 0 and
    // begins the ending.
    perks.IsRespawn = isHeroDead && perks.RespawnCount >= 1;
    if (!perks.IsRespawn) return ending.Begin(reason);
    --perks.RespawnCount;
    // The run stays marked as finished until OnTowerBlocksGenerated hears that the new tower
    // stands.
    OnCreateTowerAgain.Invoke();
}

void GameService::AnnounceEnd(EndGameReason reason) {
    eventBus.Publish(BusKeys::GameEnded);
    if (reason == EndGameReason::BossDead) {
        eventBus.Publish(BusKeys::ChapterComplete, level.CurrentLevel());
    } else {
        eventBus.Publish(BusKeys::ChapterFails, NameOf(reason), level.CurrentLevel(), inGameCoin);
    }
}

void GameService::SetInGameCoin(int value) {
    inGameCoin = value;
    OnGoldChanged.Invoke(value);
}

void GameService::AddInGameCoin(int amount) {
    // The multiplier is the share added on top: 20 coins at 0.25 bring a bonus of 5, so 25 are
    // added. Sums stop at the integer limit instead of wrapping round.
    const int bonus = RoundToInt(Shared<PerkCounters>().AddGoldMultiplier() * static_cast<float>(amount));
    const int added = SaturatingAdd(amount, bonus);
    inGameCoin = SaturatingAdd(inGameCoin, added);
    OnGoldChanged.Invoke(added);
}

void GameService::TowerReachBoss() {
    // The world goes on behind the last popups, and the boss's would replace one of them without its answer.
    if (ending.IsUnderWay()) return;
    eventBus.Publish(BusKeys::BossEnter);
    ending.ClearTheWayForPopups();
    // The boss event waits for the popup's callback, whose value is not used.
    screens.ShowPopup("BossStagePopUp", this, [this](const std::any&) { OnTowerReachBoss.Invoke(); });
}

void GameService::SetHeroAbilityCoolDown(float value) {
    HerorAbilityCoolDown = value;
    OnHeroAbilityCoolDown.Invoke(value);
}

void GameService::SetWeaponAbilityCoolDown(WeaponName weapon, float value) {
    weaponsCoolDown[weapon] = value;
    OnWeaponAbilityCoolDown.Invoke(weapon, value);
}

void GameService::UseHeroAbility() {
    // A hero without this stat fires the ability for free.
    const int cost = structure.HeroData.TryGetInt("EnergyCount").value_or(0);
    if (!CanFireAbility(HerorAbilityCoolDown, cost)) return;
    power -= cost;
    eventBus.Publish(BusKeys::GrenadeThrow);
    OnHeroAbility.Invoke();
}

void GameService::UseWeaponAbility(WeaponName weapon) {
    // An unknown weapon gets a null entry here, which the check below turns away.
    const WeaponSO* definition = ablilityCost[weapon];
    if (!definition) return;
    const int cost = definition->GetPowerCostByDiscount();
    if (!CanFireAbility(weaponsCoolDown[weapon], cost)) return;
    // Told while the power it costs is still there.
    eventBus.Publish(BusKeys::WeaponAbilityFired, NameOf(weapon), level.CurrentLevel());
    power -= cost;
    OnWeaponAbility.Invoke(weapon);
}

bool GameService::CanFireAbility(float coolDown, int cost) const {
    return IsPlaying() && !isGameFinished && coolDown >= kAbilityReady && power >= cost;
}

void GameService::GiveMidGameRewardCheck() {
    // Nothing is given while a run is loading, while popups are blocked or away from the battle
    // screen.
    if (isStarting || screens.BlockShowingPopup() || !screens.IsCurrentScreen("BattleScreen")) return;
    GiveMidGameReward(*profiles.Get<RecordProfile>(), chests);
}

void GameService::OnTowerBlocksGenerated() {
    GiveMidGameRewardCheck();
    // Only a respawn resumes the run here; a first build leaves the flag to StartPlay's callback.
    if (IsPlaying() && Shared<PerkCounters>().IsRespawn) isGameFinished = false;
}

}  // namespace pellowin
