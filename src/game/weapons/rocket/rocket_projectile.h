#pragma once

#include "engine/assets/asset_ref.h"
#include "engine/assets/layers.h"
#include "engine/scene/component.h"
#include "game/contracts/i_damageable.h"

namespace pellowin {

class IEventBus;
class Rigidbody;

/// A rocket that homes on its target. It explodes where its path meets something, or soon after it has lost its
/// target, and hurts everything in its blast: the less, the farther from the centre.
class RocketProjectile final : public Component, public IDamage {
public:
    void Fields(FieldList& fields) override;

    /// Launches it the way it faces. A rocket of the ability flies straight for a moment before it steers.
    void Initialize(float startSpeed, float damage, Object* target, bool isAbility, IEventBus& bus);

    Team GetTeam() const override { return team; }
    float Damage() const override { return damage; }

private:
    void OnCreate() override;
    void OnFixedUpdate() override;

    void Home();
    void Coast();
    void CheckPath();
    void Explode(Vec2 center);

    Ref<Rigidbody> body;
    /// In degrees a second.
    float turnSpeed = 360;
    /// Their product makes it sink slightly as it homes.
    float gravityForce = 5;
    float homingGravityMultiplier = 0.3f;
    float explosionRadius = 3;
    LayerMask damageMask;
    /// How far ahead of itself it looks.
    float raycastPadding = 0.15f;
    LayerMask hitMask;
    Team team = Team::Player;
    /// It removes itself.
    TemplateRef explosionPrefab;
    Seconds abilityStraightDuration = 0.3f;
    Seconds noTargetLifeTime = 0.3f;

    float damage = 0;
    float speed = 0;
    Ref<Object> homingTarget;
    bool isAbilityRocket = false;
    Seconds homingDelayTimer = 0;
    Seconds noTargetTimer = 0;
    Vec2 lastPosition;
    bool exploded = false;
    IEventBus* eventBus = nullptr;
};

}  // namespace pellowin
