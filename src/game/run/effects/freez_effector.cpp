/*
 * Rolls once per enemy hit, and hands the effect service either a freeze or a slow with its own
 * duration. `Setup` must come first: until then `Effect` does nothing. Hero values that are
 * missing count as 0.
 */
#include "game/run/effects/freez_effector.h"

#include "game/data/profiles/tower_field_collection.h"
#include "game/run/effects/cold_effects.h"
#include "game/run/enemies/enemy_controller.h"

namespace pellowin {

void FreezEffector::Fields(FieldList& fields) {
    fields.Add("icePrefab", icePrefab).Required();
    fields.Add("iceExplosionPrefab", iceExplosionPrefab).Required();
}

void FreezEffector::Setup(IEnemyEffectService& enemyEffectService, const HeroData& heroData) {
    enemyEffect = &enemyEffectService;
    FreezChance = heroData.TryGetValue("FreezChance").value_or(0);
    FreezDuration = heroData.TryGetValue("FreezDuration").value_or(0);
    SlowDownValue = heroData.TryGetValue("SlowDownValue").value_or(0);
    SlowDownDuration = heroData.TryGetValue("SlowDownDuration").value_or(0);
}

void FreezEffector::Effect(EnemyController& enemy) {
    if (!enemyEffect || enemy.IsBoss() || enemyEffect->GetEffect<FreezEffect>(enemy)) return;
    // With a chance of 0.25, a roll of 0.1 freezes and one of 0.6 slows. A running slow blocks
    // neither, so further hits add effects beside it.
    if (Random().Value() <= FreezChance) {
        enemyEffect->AddEffect(enemy, std::make_unique<FreezEffect>(iceExplosionPrefab, icePrefab), FreezDuration);
    } else {
        enemyEffect->AddEffect(enemy, std::make_unique<SlowDownEffect>(SlowDownValue), SlowDownDuration);
    }
}

}  // namespace pellowin
