#pragma once

#include "game/run/enemies/modules/enemy_module.h"

namespace pellowin {

/// Makes the enemy a target that can be hurt.
class RegisterEnemyModule final : public EnemyModule {
    void Enter() override;
};

/// Takes the enemy out of the registry, so that nothing aims at it any more.
class UnRegisterEnemyModule final : public EnemyModule {
    void Enter() override;
};

/// Returns the enemy to the pool after a while, frozen or not.
class DestroyModule final : public EnemyModule {
    void Fields(FieldList& fields) override { fields.Add("DestroyAffter", DestroyAffter); }
    void Enter() override { timer = 0; }
    void Update() override;

    Seconds DestroyAffter = 0;
    Seconds timer = 0;
};

/// Shows or hides a boss's model together with its health bar.
class SetVisibleModule final : public EnemyModule {
    void Fields(FieldList& fields) override { fields.Add("IsVisible", IsVisible); }
    void Enter() override;

    bool IsVisible = false;
};

/// Publishes the bus key `Event` with the numbers `value`, once, `InvokeTime` into the state.
class InvokeEventModule final : public EnemyModule {
    void Fields(FieldList& fields) override;
    void Enter() override;
    void Update() override;

    std::string Event;
    std::vector<float> value;
    Seconds InvokeTime = 0;
    Seconds timer = 0;
    bool isSent = false;
};

/// Announces the boss.
class InvokeTowerReachBossModule final : public EnemyModule {
    void Enter() override;
};

/// Sets the trigger "TowerReachCheckPoint" once the tower has stood still for a while with no enemy left.
class TowerReachCheckPointModule final : public EnemyModule {
    void Enter() override;
    void Update() override;

    Seconds startTimer = 0;
    Seconds closeTimer = 0;
    bool isReached = false;
};

}  // namespace pellowin
