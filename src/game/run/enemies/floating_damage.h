#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class IPopNumber;

/// The damage numbers over one enemy. Hits that come faster than the cooldown are added up into one number.
class FloatingDamage {
public:
    explicit FloatingDamage(Component& enemy) : enemy(enemy) {}

    /// Adds its settings to those of the enemy.
    void AddFields(FieldList& fields);
    /// Forgets what is waiting, and the cooldown.
    void Reset();
    /// A killing hit never waits.
    void Add(float damage, bool isCritical, bool isKilling);

    IPopNumber* popNumber = nullptr;

private:
    static constexpr double kLongAgo = -999;

    void ShowPending();
    void Show(int amount, bool isCritical);
    void DropPending();

    Component& enemy;
    bool showFloatingDamage = true;
    Seconds floatingDamageCooldown = 0.15f;
    Vec2 floatingDamageOffset{0, 0.75f};
    float floatingDamageZ = 4;
    double lastFloatingDamageTime = kLongAgo;
    int pendingFloatingDamage = 0;
    bool pendingFloatingDamageCritical = false;
    RoutineHandle pendingFloatingDamageCoroutine;
};

}  // namespace pellowin
