#include "engine/physics/physics_world.h"

#include "engine/assets/assets.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"

namespace pellowin {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

/// Answers Box2D's questions during a step. Its own filter has room for 16 layers only, and its sensors miss
/// whatever is not dynamic, so layers and triggers are handled on this side.
class PhysicsWorld::ContactRules final : public b2ContactFilter, public b2ContactListener {
public:
    explicit ContactRules(PhysicsWorld& world) : world(world) {}

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (a->IsSensor() || b->IsSensor()) return false;
        const LayerMask met = world.settings.LayersMetBy(ColliderOf(*a).GetObject().Layer());
        return met.Contains(ColliderOf(*b).GetObject().Layer());
    }

    void BeginContact(b2Contact* contact) override {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        world.contacts.NoteCollision(ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB()),
                                     FromBox2D(manifold.points[0]), FromBox2D(manifold.normal));
    }

    PhysicsWorld& world;
};

PhysicsWorld::PhysicsWorld()
    : settings(Shared<Assets>().Load<PhysicsSettings>("Engine/Physics")),
      rules(std::make_unique<ContactRules>(*this)),
      box2d(std::make_unique<b2World>(ToBox2D(settings.Gravity()))) {
    box2d->SetContactFilter(rules.get());
    box2d->SetContactListener(rules.get());
    // Whatever is fast enough to pass through a collider sweeps a ray instead, and nothing in a run lies still.
    box2d->SetContinuousPhysics(false);
    box2d->SetAllowSleeping(false);

    Scene& scene = Scene::Current();
    scene.AddSystem(Phase::BeforeFixedStep, this, [this] { ShowBodies(1); });
    scene.AddSystem(Phase::Physics, this, [this] { Step(); });
    scene.AddSystem(Phase::AfterFixedSteps, this, [this, &scene] { ShowBodies(scene.Clock().StepFraction()); });
}

PhysicsWorld::~PhysicsWorld() = default;

ColliderIndex& PhysicsWorld::Refreshed() {
    for (const Ref<Rigidbody>& body : staleBodies) {
        if (body) body->FollowObject();
    }
    staleBodies.clear();
    for (const Ref<Collider>& collider : staleColliders) {
        if (collider) collider->FollowObject();
    }
    staleColliders.clear();
    return index;
}

void PhysicsWorld::Step() {
    Refreshed();
    for (Rigidbody* body : bodies) body->BeginStep();
    box2d->Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);
    for (Rigidbody* body : bodies) body->EndStep();
    index.NoteMoveOfAll();
    ShowBodies(1);

    for (Collider* trigger : triggers)
        contacts.NoteOverlaps(*trigger, settings.LayersMetBy(trigger->GetObject().Layer()));
    contacts.Deliver();
}

void PhysicsWorld::ShowBodies(float fraction) {
    Refreshed();
    // Dynamic bodies come last: one that stands on a moving parent is not carried by it.
    for (Rigidbody* body : bodies) {
        if (body->type != BodyType::Dynamic) body->Show(fraction);
    }
    for (Rigidbody* body : bodies) {
        if (body->type == BodyType::Dynamic) body->Show(fraction);
    }
    Refreshed();
}

}  // namespace pellowin
