#pragma once

#include "game/frame/events/bus_keys.h"
#include "game/run/enemies/modules/enemy_module.h"

namespace pellowin {

/// What the boss's two attacks share: the settings, and the blow itself.
class BossStrikeModule : public EnemyModule {
protected:
    explicit BossStrikeModule(float defaultMultiplyer) : DamageMultiplyer(defaultMultiplyer) {}

    void Fields(FieldList& fields) override;
    /// Hurts the `count` nearest tower parts, after announcing the first of them. False when there is none.
    bool Strike(BusKey<Object*> announcement, int count) const;

    /// From entering the state to the first blow.
    Seconds AttackTime = 0;
    Seconds timerDamage = 0;

private:
    float CameraShakeIntrencity = 0;
    float DamageMultiplyer;
};

/// One blow at the nearest tower part for each visit of its state.
class BossAttackModule final : public BossStrikeModule {
public:
    BossAttackModule() : BossStrikeModule(1) {}

private:
    void Enter() override;
    void Update() override;

    bool isHit = false;
};

/// A beam that hurts the `BlockCount` nearest tower parts every `Rate` seconds. The hits that fell due before
/// `AttackTime` follow it at once, one a step.
class BossAttackLazerModule final : public BossStrikeModule {
public:
    BossAttackLazerModule() : BossStrikeModule(0) {}

private:
    void Fields(FieldList& fields) override;
    void Enter() override { timerDamage = timerAttack = 0; }
    void Update() override;

    Seconds Rate = 0;
    int BlockCount = 1;
    Seconds timerAttack = 0;
};

}  // namespace pellowin
