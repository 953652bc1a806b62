#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/maths.h"
#include "core/ref.h"
#include "game/contracts/i_weapon.h"
#include "game/frame/events/bus_keys.h"

namespace pellowin {

class IEventBus;
class IGameService;
class IPlayerProfileManager;
class ITowerPerkService;
class ITowerWeaponRegistry;
struct TowerBlockData;
struct TowerWeaponData;
struct WeaponEvolotionPrefab;

/// What every tower weapon holds: its block's stats, its ability's charge, and its ties to the run.
///
///     void Saw::Setup(int blockIndex, int weaponLevel, const WeaponSO& weaponSO) {
///         Bootstrapper::Inject(this, tower);  // whatever it needs beyond the frame
///         frame.Setup(*this, blockIndex, weaponLevel, weaponSO,
///                     {.initialise = [this] { Initialise(); }, .useAbility = [this] { ThrowBlade(); }});
///     }
///     void Saw::OnDestroy() { frame.Leave(); }
class WeaponFrame final : public Tracked {
public:
    struct Hooks {
        /// Runs once start-up is complete. From here on the stats and services can be read.
        std::function<void()> initialise;
        /// The player has paid for this weapon's ability.
        std::function<void()> useAbility;
        /// Gives the stats when the tower has no block at all. Without it the weapon then stays uninitialised.
        std::shared_ptr<const TowerBlockData> spareBlock;
    };

    /// An index beyond the tower's blocks means the nearest of them.
    void Setup(IWeapon& owner, int index, int level, const WeaponSO& definition, Hooks hooks);
    /// Gives the weapon the components of its block's perks.
    void SetupPerks() const;
    /// Leaves the registry and stops hearing the ability. Safe before initialisation.
    void Leave();

    bool IsInitialised() const { return isInitialised; }
    // Both are false before initialisation.
    bool IsPlaying() const;
    bool IsGameFinished() const;
    IEventBus& Bus() const { return *eventBus; }

    const WeaponSO& Definition() const { return *weaponSO; }
    /// The templates for the weapon's level.
    const WeaponEvolotionPrefab& Evolution() const;
    const TowerWeaponData& Stats() const;
    /// A missing stat reads 0.
    float Stat(std::string_view key) const;
    int WholeStat(std::string_view key) const;

    /// Lets the ability charge for that long and reports how ready it is. Pass 0 to hold the charge where it is.
    void ChargeAbility(Seconds elapsed);
    /// Empties the charge and reports that at once, so that a second tap finds the ability unready.
    void RestartCooldown();

    void PublishShot() const;
    void StartLoop(BusKey<Object&> sound) const;
    /// Ends the weapon's looping sound. Safe before initialisation.
    void StopLoop() const;

private:
    void Initialise(const Hooks& hooks, IPlayerProfileManager& profiles);

    IWeapon* weapon = nullptr;
    const WeaponSO* weaponSO = nullptr;
    int blockIndex = 0;
    int weaponLevel = 0;
    std::shared_ptr<const TowerBlockData> block;
    Seconds abilityTimer = 0;
    bool isInitialised = false;

    IGameService* gameService = nullptr;
    IEventBus* eventBus = nullptr;
    ITowerPerkService* perkService = nullptr;
    ITowerWeaponRegistry* weaponRegistry = nullptr;
};

}  // namespace pellowin
