#pragma once

#include "game/run/run_ending.h"

namespace pellowin {

class IChestService;
class ICheckPointRegistry;
class INotificationService;
class IResourceManager;
class LevelProfile;
class TowerStructureProfile;
class WeaponSO;

/// The run of one level. Creating it also pushes the daily reminder a day ahead.
class GameService final : public IGameService, public Tracked {
public:
    GameService(IResourceManager& resources, IPlayerProfileManager& profiles, IScreenManager& screens,
                IRewardSystem& rewards, IEventBus& eventBus, ITowerUpgradeData& upgradeData, IChestService& chests,
                ILogger& logger, ICheckPointRegistry& checkPoints, INotificationService& notifications);

    void StartPlay() override;
    /// The first end that is not a respawn holds.
    void GameEnded(EndGameReason reason) override;
    bool IsPlaying() const override { return OnIsPlayingChanged.State(); }
    bool IsGameFinished() const override { return isGameFinished; }

    float Power() const override { return power; }
    void SetPower(float value) override { power = value; }
    int InGameCoin() const override { return inGameCoin; }
    void SetInGameCoin(int value) override;
    void AddInGameCoin(int amount) override;

    void HeroShoot() override { OnHeroShoot.Invoke(); }
    void SetBossHp(float value, float maxHp) override { OnBossHpChanged.Invoke(value, maxHp); }
    void TowerReachBoss() override;

    void SetHeroAbilityCoolDown(float value) override;
    void SetWeaponAbilityCoolDown(WeaponName weapon, float value) override;
    void UseHeroAbility() override;
    void UseWeaponAbility(WeaponName weapon) override;

private:
    void SpendEnergy();
    void LoadAbilityCosts();
    /// Replaces the notification with that id, and stores the new one's.
    void Remind(int& id, std::string_view titleKey, std::string_view messageKey, std::int64_t delaySeconds);
    /// Whether an ability with that cooldown and cost can fire now.
    bool CanFireAbility(float coolDown, int cost) const;
    void AnnounceEnd(EndGameReason reason);
    void GiveMidGameRewardCheck();
    void OnTowerBlocksGenerated();

    IResourceManager& resources;
    IPlayerProfileManager& profiles;
    IScreenManager& screens;
    IEventBus& eventBus;
    ITowerUpgradeData& upgradeData;
    IChestService& chests;
    ICheckPointRegistry& checkPoints;
    INotificationService& notifications;
    TowerStructureProfile& structure;
    const LevelProfile& level;
    RunEnding ending;

    /// The energy is spent and the run's screen is loading.
    bool isStarting = false;
    bool isGameFinished = false;
    float power = 0;
    int inGameCoin = 0;
    /// The definitions are asked for the cost at each use, as discounts come and go with their blocks.
    std::map<WeaponName, const WeaponSO*> ablilityCost;
    std::map<WeaponName, float> weaponsCoolDown;
    float HerorAbilityCoolDown = 0;
};

}  // namespace pellowin
