/*
 * Keeps a Box2D body and its scene object together in both directions. A write to the object
 * queues the body through OnMoved, and FollowObject later compares the object's pose with
 * `expected` and jumps the body by the part that differs. The other way, BeginStep and EndStep
 * bracket the world's Box2D step and record `previous` and `current`, and Show writes a blend of
 * the two to the object. The b2Body exists only between OnEnable and OnDisable; meanwhile settings
 * and velocities wait in fields.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace pellowin {
namespace {

b2BodyType ToBox2D(BodyType type) {
    if (type == BodyType::Dynamic) return b2_dynamicBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

}  // namespace

void Rigidbody::Fields(FieldList& fields) {
    fields.Add("type", type);
    fields.Add("mass", mass);
    fields.Add("gravityScale", gravityScale);
    fields.Add("drag", drag);
    fields.Add("angularDrag", angularDrag);
    fields.Add("freezeRotation", freezeRotation);
}

// Both tests are negated comparisons, so NaN is refused as well.
void Rigidbody::Validate() {
    if (!(mass > 0)) throw std::invalid_argument("a body's mass must be above 0");
    if (!(drag >= 0 && angularDrag >= 0)) throw std::invalid_argument("a body's drag cannot be negative");
}

void Rigidbody::SetType(BodyType value) {
    if (std::exchange(type, value) == value || !body) return;
    body->SetType(ToBox2D(type));
    // Box2D recomputes the mass from the fixtures when the type or the fixed rotation changes, so
    // ours is put back.
    ApplyMass();
}

void Rigidbody::SetGravityScale(float value) {
    if (!std::isfinite(value)) return;
    gravityScale = value;
    if (body) body->SetGravityScale(value);
}

void Rigidbody::SetFreezeRotation(bool frozen) {
    if (std::exchange(freezeRotation, frozen) == frozen || !body) return;
    body->SetFixedRotation(frozen);
    ApplyMass();
}

Vec2 Rigidbody::Position() {
    // Takes in any write to the object that is still queued, so the answer is never older than the
    // object's pose.
    FollowObject();
    return body ? current.position : ObjectPose().position;
}

void Rigidbody::SetPosition(Vec2 position) {
    if (!body) return GetObject().SetPositionXY(position);
    // Angle() runs FollowObject first, so a queued write to the object is settled before the jump
    // and cannot undo it later.
    JumpTo({position, Angle()});
    Show(1);
}

Degrees Rigidbody::Angle() {
    FollowObject();
    return body ? current.angle : ObjectPose().angle;
}

void Rigidbody::SetAngle(Degrees angle) {
    if (!body) return GetObject().SetAngle(angle);
    JumpTo({Position(), angle});
    Show(1);
}

Vec2 Rigidbody::Velocity() const {
    return body ? FromBox2D(body->GetLinearVelocity()) : keptVelocity;
}

void Rigidbody::SetVelocity(Vec2 value) {
    if (!IsFinite(value)) return;
    keptVelocity = value;
    if (body) body->SetLinearVelocity(ToBox2D(value));
}

void Rigidbody::SetAngularVelocity(float value) {
    if (!std::isfinite(value) || freezeRotation) return;
    keptAngularVelocity = value;
    if (body) body->SetAngularVelocity(value * kDegToRad);
}

void Rigidbody::AddImpulse(Vec2 impulse) {
    // An impulse of 6 on a mass of 2 adds 3 units a second.
    if (type == BodyType::Dynamic) SetVelocity(Velocity() + impulse / mass);
}

void Rigidbody::OnEnable() {
    world = &Shared<PhysicsWorld>();
    b2BodyDef definition;
    definition.type = ToBox2D(type);
    definition.linearDamping = drag;
    definition.angularDamping = angularDrag;
    definition.gravityScale = gravityScale;
    definition.fixedRotation = freezeRotation;
    body = world->box2d->CreateBody(&definition);
    world->bodies.push_back(this);

    ApplyMass();
    SetVelocity(keptVelocity);
    SetAngularVelocity(keptAngularVelocity);
    // With all poses equal, a body that is switched on again does not glide from where it stood
    // before.
    previous = shown = expected = ObjectPose();
    JumpTo(shown);
    for (Collider* collider : GetObject().GetAllInChildren<Collider>()) collider->MarkStale();
}

void Rigidbody::OnDisable() {
    if (!body) return;
    // The loop ends because Detach takes the collider out of `colliders`. It runs before
    // DestroyBody, which frees the fixtures along with the body.
    while (!colliders.empty()) {
        colliders.back()->MarkStale();
        colliders.back()->Detach();
    }
    keptVelocity = {};
    keptAngularVelocity = 0;
    destination.reset();
    std::erase(world->bodies, this);
    world->box2d->DestroyBody(std::exchange(body, nullptr));
}

void Rigidbody::OnMoved() {
    // Show's own writes are ignored, and the flag keeps a body from being queued twice.
    if (!body || isShowing || std::exchange(isStale, true)) return;
    world->staleBodies.emplace_back(this);
}

void Rigidbody::FollowObject() {
    if (!std::exchange(isStale, false) || !body) return;
    const Pose pose = ObjectPose();
    Pose target = current;
    // Position and angle are judged apart. If the body is at x = 6 but shown at 5, and someone
    // only turns the object, the position still matches `expected`, so the body stays at 6 and
    // takes just the new angle.
    if (pose.position != expected.position) shown.position = target.position = pose.position;
    if (pose.angle != expected.angle) shown.angle = target.angle = pose.angle;
    expected = pose;
    if (target != current) JumpTo(target);
}

// Needs a `body`. A pose with any part that is not finite is ignored whole.
void Rigidbody::JumpTo(Pose pose) {
    if (!IsFinite(pose.position) || !std::isfinite(pose.angle)) return;
    // A body that is merely turned, as a shell is in every step, still glides between its places.
    if (pose.position != current.position) previous.position = pose.position;
    if (pose.angle != current.angle) previous.angle = pose.angle;
    current = pose;
    body->SetTransform(ToBox2D(pose.position), pose.angle * kDegToRad);
    for (const Collider* collider : colliders) world->index.NoteMove(collider->indexedLayer);
}

void Rigidbody::ApplyMass() {
    // Box2D gives mass to dynamic bodies only.
    if (type != BodyType::Dynamic) return;
    // The colliders give the mass its centre and spread; the designer gives its amount.
    const b2Vec2 velocity = body->GetLinearVelocity();
    b2MassData spread;
    body->ResetMassData();
    body->GetMassData(&spread);
    // Inertia scales with the mass: if the fixtures give mass 4 and inertia 8, a mass of 2 gets
    // inertia 4. A computed mass of 0 would otherwise divide by zero.
    spread.I = spread.mass > 0 ? spread.I * mass / spread.mass : 0;
    spread.mass = mass;
    body->SetMassData(&spread);
    // Box2D alters the velocity of a spinning body when its centre of mass shifts, so the earlier
    // one is restored.
    body->SetLinearVelocity(velocity);
}

void Rigidbody::BeginStep() {
    previous = current;
    if (!destination) return;
    const Vec2 way = *destination - current.position;
    // Box2D caps a body's travel in one step at b2_maxTranslation, so a longer way is jumped, as
    // is any way of a static body. A NaN way fails the comparison and lands here too, where JumpTo
    // drops it.
    if (type == BodyType::Static || !(way.Length() < b2_maxTranslation)) {
        JumpTo({*destination, current.angle});
        destination.reset();
        return;
    }
    keptVelocity = Velocity();
    // The speed that covers the way in exactly one step: 0.1 units in a step of 0.02 seconds would
    // be 5 units a second.
    body->SetLinearVelocity(ToBox2D(way / Time::kFixedStep));
}

void Rigidbody::EndStep() {
    if (std::exchange(destination, std::nullopt)) body->SetLinearVelocity(ToBox2D(keptVelocity));
    current.position = FromBox2D(body->GetPosition());
    // Compares with the same product that JumpTo passed in. A body that has not turned thus keeps
    // its exact degrees, where a trip through radians could change the last bits and look like a
    // turn.
    if (body->GetAngle() != current.angle * kDegToRad) current.angle = body->GetAngle() * kRadToDeg;
}

void Rigidbody::Show(float fraction) {
    Pose pose = current;
    if (fraction < 1) {
        pose = {Lerp(previous.position, current.position, fraction), Lerp(previous.angle, current.angle, fraction)};
    }
    // ShowBodies refreshes first, so a dynamic body that is stale here was moved since, as by a
    // parent shown before it. It is written again even though its own pose is unchanged.
    const bool wasCarriedOff = isStale && type == BodyType::Dynamic;
    if (pose == shown && !wasCarriedOff) return;

    // The angle is written only when the body has turned, which leaves an aim out of the plane alone.
    Object& object = GetObject();
    isShowing = true;
    object.SetPositionXY(pose.position);
    if (pose.angle != shown.angle) object.SetAngle(pose.angle);
    isShowing = false;
    const bool hasTurned = pose.angle != shown.angle || isStale;
    // Reads back what the object answers, since rounding may make it differ from what was written.
    // The next FollowObject then finds no difference and leaves the body alone.
    expected = {object.Position().XY(), hasTurned ? object.Angle() : expected.angle};
    shown = pose;
    // An object reports a move only once until its pose is read again.
    for (const Collider* collider : colliders) collider->GetObject().LocalToWorld();
}

Rigidbody::Pose Rigidbody::ObjectPose() const {
    return {GetObject().Position().XY(), GetObject().Angle()};
}

}  // namespace pellowin
