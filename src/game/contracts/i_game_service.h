#pragma once

#include "core/state_signal.h"

namespace pellowin {

enum class WeaponName;

enum class EndGameReason { PlayerExit, HeroDead, BossDead };

/// The run of one level: its start and end, its counters, and the abilities that the player fires.
class IGameService {
public:
    virtual ~IGameService() = default;

    /// Spends one energy and starts a run. Does nothing during one, or without energy.
    virtual void StartPlay() = 0;
    virtual void GameEnded(EndGameReason reason) = 0;
    virtual bool IsPlaying() const = 0;
    /// The end sequence or a respawn is under way.
    virtual bool IsGameFinished() const = 0;

    /// What abilities are paid with.
    virtual float Power() const = 0;
    virtual void SetPower(float value) = 0;
    /// The coins of this run, banked when it ends.
    virtual int InGameCoin() const = 0;
    virtual void SetInGameCoin(int value) = 0;
    /// Adds the gold perks' bonus on top.
    virtual void AddInGameCoin(int amount) = 0;

    virtual void HeroShoot() = 0;
    virtual void SetBossHp(float value, float maxHp) = 0;
    virtual void TowerReachBoss() = 0;

    /// A cooldown runs from 0 to 1, which means ready.
    virtual void SetHeroAbilityCoolDown(float value) = 0;
    virtual void SetWeaponAbilityCoolDown(WeaponName weapon, float value) = 0;
    /// Each fires only when it is ready and can be paid for.
    virtual void UseHeroAbility() = 0;
    virtual void UseWeaponAbility(WeaponName weapon) = 0;

    StateSignal<bool> OnIsPlayingChanged;
    /// The amount added, or the new total when it was set.
    Signal<int> OnGoldChanged;
    Signal<> OnHeroShoot;
    /// A respawn wants the tower rebuilt.
    Signal<> OnCreateTowerAgain;
    /// Health and full health.
    Signal<float, float> OnBossHpChanged;
    Signal<> OnTowerReachBoss;
    Signal<> OnHeroAbility;
    Signal<float> OnHeroAbilityCoolDown;
    Signal<WeaponName> OnWeaponAbility;
    Signal<WeaponName, float> OnWeaponAbilityCoolDown;
};

}  // namespace pellowin
