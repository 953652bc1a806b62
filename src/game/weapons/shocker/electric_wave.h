#pragma once

#include "engine/scene/component.h"
#include "game/combat/hit_times.h"

namespace pellowin {

class ParticleSystem;

/// A wave of the shocker's ability. It grows as it travels the way it faces, and hurts each enemy that it crosses once.
class ElectricWave final : public Component, public IDamage {
public:
    void Fields(FieldList& fields) override;

    /// Arms a wave that has just been created. One without a collider stays unarmed.
    void Init(float damage, float moveSpeed, float distance);
    void DealDamage(IDamageable& target);

    Team GetTeam() const override { return team; }
    float Damage() const override { return damageAmount; }

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnTriggerStay(Collider& other) override;
    void Grow();

    Team team = Team::Player;
    /// Its height; it is half as wide.
    float startScale = 0.5f;
    float endScale = 1.8f;
    /// The time over which it grows.
    Seconds lifetime = 1.5f;
    Ref<ParticleSystem> particle;

    float damageAmount = 0;
    float speed = 6;
    float maxDistance = 0;
    Vec3 startPosition;
    Seconds elapsed = 0;
    bool isArmed = false;
    HitTimes lastHitTimes;
};

}  // namespace pellowin
