#pragma once

#include "engine/assets/asset_ref.h"
#include "engine/scene/component.h"
#include "game/run/effects/i_enemy_effect_service.h"

namespace pellowin {

/// The part of a cold effect that sits on the enemy's object and makes the changes. A newer one of its kind replaces
/// it, and it comes off by itself when the body is put away.
class ColdEffectController : public Component {
public:
    void Shed();

protected:
    void OnDisable() override { Remove(); }
    /// The enemy's time, its clips and its tint.
    void Chill(float timeScale, float tintAlpha) const;
    void Warm() const;

    Ref<EnemyController> enemyController;
};

/// Holds an enemy still in a block of ice, which is also what bursts if it dies meanwhile.
class FreezEffectController final : public ColdEffectController {
public:
    void Setup(EnemyController& enemy, TemplateRef iceExplosionPrefab, TemplateRef icePrefab);
    void End();

private:
    void OnFixedUpdate() override;
    void OnDisable() override;

    void EncaseInIce(const Template& ice);

    Ref<Object> IceObject;
    TemplateRef iceExplosion;
    TemplateRef previousExplosion;
};

/// Slows an enemy's time, and tints it.
class SlowDownEffectController final : public ColdEffectController {
public:
    void Setup(EnemyController& enemy, float value);
    void End();
};

/// Freezes an enemy while it lasts, through a `FreezEffectController`.
class FreezEffect final : public IEnemyEffect {
public:
    FreezEffect(TemplateRef iceExplosion, TemplateRef ice) : iceExplosion(iceExplosion), ice(ice) {}

    void Start(EnemyController& enemy) override;
    void End(EnemyController&) override;

private:
    TemplateRef iceExplosion;
    TemplateRef ice;
    Ref<FreezEffectController> controller;
};

/// Slows an enemy while it lasts, through a `SlowDownEffectController`.
class SlowDownEffect final : public IEnemyEffect {
public:
    /// `value` is the enemy's time scale while it lasts.
    explicit SlowDownEffect(float value) : value(value) {}

    void Start(EnemyController& enemy) override;
    void End(EnemyController&) override;

private:
    float value;
    Ref<SlowDownEffectController> controller;
};

}  // namespace pellowin
