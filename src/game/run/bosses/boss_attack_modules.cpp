/*
 * Times the boss's blows in fixed steps and delivers them through the shared `Strike`, which finds
 * the nearest tower parts, publishes the events and then deals the damage. The two modules differ
 * in when they call it and in how many parts they hit.
 */
#include "game/run/bosses/boss_attack_modules.h"

#include "engine/animation/animator.h"
#include "game/frame/events/i_event_bus.h"
#include "game/run/enemies/enemy_controller.h"
#include "game/run/enemies/tower_targets.h"

namespace pellowin {

void BossStrikeModule::Fields(FieldList& fields) {
    fields.Add("AttackTime", AttackTime);
    fields.Add("CameraShakeIntrencity", CameraShakeIntrencity);
    fields.Add("DamageMultiplyer", DamageMultiplyer);
}

bool BossStrikeModule::Strike(BusKey<Object*> announcement, int count) const {
    const ITowerDamagebleRegistry* towerParts = enemy->GetTowerDamagebleRegistry();
    if (!towerParts) return false;
    const auto targets = NearestTowerParts(*towerParts, animator->GetObject(), count);
    if (targets.empty()) return false;
    enemy->GetEventBus()->Publish(announcement, targets.front()->GetTransform());
    enemy->GetEventBus()->Publish(BusKeys::BossAttack, CameraShakeIntrencity);
    DamageTowerParts(targets, Statistic("Damage") * DamageMultiplyer);
    return true;
}

void BossAttackModule::Enter() {
    isHit = false;
    timerDamage = 0;
}

void BossAttackModule::Update() {
    timerDamage += Time::kFixedStep;
    // With no part to hit, `isHit` stays false and the blow is tried again each step until one
    // lands.
    if (!isHit && timerDamage >= AttackTime) isHit = Strike(BusKeys::BossShotToTarget, 1);
}

void BossAttackLazerModule::Fields(FieldList& fields) {
    BossStrikeModule::Fields(fields);
    fields.Add("Rate", Rate);
    fields.Add("BlockCount", BlockCount);
}

void BossAttackLazerModule::Update() {
    timerDamage += Time::kFixedStep;
    timerAttack += Time::kFixedStep;
    if (timerDamage < AttackTime || timerAttack < Rate) return;
    // Subtracting keeps the surplus: with an `AttackTime` of 1 and a `Rate` of 0.25, the first
    // blow finds about 1 here, enough for four hits on successive steps.
    timerAttack -= Rate;
    Strike(BusKeys::BossAttackLazerTarget, BlockCount);
}

}  // namespace pellowin
