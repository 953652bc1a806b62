#pragma once

#include <memory>

#include "engine/physics/collider_index.h"
#include "engine/physics/contact_dispatcher.h"

class b2World;

namespace pellowin {

class PhysicsSettings;
class Rigidbody;

/// Steps the scene's bodies and keeps them and their objects together. The first body or collider brings it to life.
class PhysicsWorld final : public Tracked {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    const PhysicsSettings& Settings() const { return settings; }
    /// Applies every change to an object since the last call, and answers where the colliders then are.
    ColliderIndex& Refreshed();

private:
    friend class Collider;
    friend class Rigidbody;
    class ContactRules;

    void Step();
    void ShowBodies(float fraction);

    const PhysicsSettings& settings;
    ColliderIndex index;
    ContactDispatcher contacts;
    std::unique_ptr<ContactRules> rules;
    std::unique_ptr<b2World> box2d;
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> triggers;
    std::vector<Ref<Rigidbody>> staleBodies;
    std::vector<Ref<Collider>> staleColliders;
    std::uint64_t colliderCount = 0;
};

}  // namespace pellowin
