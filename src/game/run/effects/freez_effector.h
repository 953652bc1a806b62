#pragma once

#include "engine/assets/asset_ref.h"
#include "engine/scene/component.h"
#include "game/run/effects/i_enemy_effect_service.h"

namespace pellowin {

/// On the cryo grenade: freezes an enemy by chance, and otherwise slows it. Bosses and the frozen are left alone.
class FreezEffector final : public Component, public IEenemyEffector {
public:
    void Fields(FieldList& fields) override;

    void Setup(IEnemyEffectService& enemyEffectService, const HeroData& heroData) override;
    void Effect(EnemyController& enemy) override;

private:
    TemplateRef icePrefab;
    TemplateRef iceExplosionPrefab;

    IEnemyEffectService* enemyEffect = nullptr;
    float FreezChance = 0;
    Seconds FreezDuration = 0;
    float SlowDownValue = 0;
    Seconds SlowDownDuration = 0;
};

}  // namespace pellowin
