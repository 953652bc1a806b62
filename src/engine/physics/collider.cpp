/*
 * Keeps a running collider's Box2D fixture in line with its object. A change of shape or pose does
 * not touch Box2D at once: it marks the collider stale and queues it with the world.
 * `FollowObject` then works out the owner and the shape, and replaces the fixture through `Detach`
 * and `Attach`. Those two mirror each other over the fixture, the layer index, the trigger list
 * and the owner's mass, so a change to one needs its match in the other.
 */
#include "engine/physics/collider.h"

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"

namespace pellowin {
namespace {

constexpr float kSmallestMeasure = 0.01f;

void RequireMeasure(float measure) {
    // Negated so that NaN, which fails `>=`, is refused too.
    if (!(measure >= kSmallestMeasure && std::isfinite(measure))) {
        throw std::invalid_argument("a collider must measure at least 0.01 each way");
    }
}

}  // namespace

void Collider::Fields(FieldList& fields) {
    fields.Add("isTrigger", isTrigger);
    fields.Add("offset", offset);
    fields.Add("friction", friction);
    fields.Add("bounce", bounce);
}

void Collider::Validate() {
    if (!(friction >= 0)) throw std::invalid_argument("a collider's friction cannot be negative");
    // A value of 1.5 clamps to 1, differs from itself and throws; NaN equals nothing and throws as
    // well.
    if (bounce != Clamp01(bounce)) throw std::invalid_argument("a collider's bounce must be from 0 to 1");
}

void Collider::SetTrigger(bool value) {
    if (isTrigger == value) return;
    // Must come before the flag changes, as `Detach` reads the old value to know whether the
    // world's trigger list holds this collider.
    Detach();
    isTrigger = value;
    MarkStale();
}

void Collider::SetOffset(Vec2 value) {
    offset = value;
    MarkStale();
}

Rigidbody* Collider::Body() const {
    if (isStale) world->Refreshed();
    return owner;
}

Shape Collider::WorldShape() const {
    // An attached shape is stored in the owner's frame, so a stale owner makes the answer wrong as
    // much as a stale collider does.
    if (isStale || (owner && owner->isStale)) world->Refreshed();
    if (!fixture) return ShapeOnObject();
    return owner ? attachedShape.Placed(owner->current.position, owner->current.angle) : attachedShape;
}

void Collider::MarkStale() {
    // The exchange queues a collider once, however often it is marked before `FollowObject` clears
    // the flag.
    if (IsRunning() && !std::exchange(isStale, true)) world->staleColliders.emplace_back(this);
}

void Collider::OnCreate() {
    world = &Shared<PhysicsWorld>();
    serial = ++world->colliderCount;
    WatchTransform();
}

void Collider::OnLayerChanged() {
    if (!fixture) return;
    fixture->Refilter();
    // The exchange hands the old layer to the removal, as that row holds the entry, and stores the
    // new one for the line below.
    world->index.Remove(*this, std::exchange(indexedLayer, GetObject().Layer()));
    world->index.Add(*this, indexedLayer);
}

void Collider::OnMoved() {
    if (!owner || !owner->isShowing) MarkStale();
}

Shape Collider::ShapeOnObject() const {
    const Object& object = GetObject();
    return ShapeAt(object.TransformPoint(offset).XY(), object.WorldScale().XY(), object.Angle());
}

void Collider::FollowObject() {
    isStale = false;
    if (!IsRunning()) return;
    Rigidbody* newOwner = GetObject().GetInParents<Rigidbody>();
    // A rigidbody without a Box2D body cannot carry a fixture, so the collider counts as static.
    if (newOwner && !newOwner->body) newOwner = nullptr;

    Shape shape = ShapeOnObject();
    if (newOwner) {
        const Rigidbody::Pose frame = newOwner->ObjectPose();
        // Undoes the owner's pose, the shift before the turn: with the owner at (3, 0) turned by
        // 90 degrees, a centre at (3, 2) becomes (0, 2) and then (2, 0).
        shape = shape.Placed(-frame.position, 0).Placed({}, -frame.angle);
    }
    // Rebuilding a fixture destroys its Box2D contacts, so one that still fits is kept.
    if (fixture && newOwner == owner && shape.IsCloseTo(attachedShape)) return;
    Detach();
    if (IsFinite(shape.Bounds().Size())) Attach(newOwner, shape);
}

void Collider::Attach(Rigidbody* newOwner, const Shape& shape) {
    owner = newOwner;
    attachedShape = shape;
    const Box2DShape form(shape);
    b2FixtureDef definition;
    definition.shape = form.Get();
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    definition.isSensor = isTrigger;
    definition.friction = friction;
    definition.restitution = bounce;
    definition.density = isTrigger ? 0 : 1;

    const b2BodyDef fixedInPlace;
    // Without an owner the fixture gets a static body of its own, which `Detach` destroys.
    b2Body* body = owner ? owner->body : world->box2d->CreateBody(&fixedInPlace);
    // Box2D recomputes the centre of mass as fixtures come and go, which can alter the velocity of
    // a spinning body. The saved value is put back afterwards.
    const b2Vec2 velocity = body->GetLinearVelocity();
    fixture = body->CreateFixture(&definition);
    body->SetLinearVelocity(velocity);
    indexedLayer = GetObject().Layer();
    world->index.Add(*this, indexedLayer);
    if (isTrigger) world->triggers.push_back(this);
    if (!owner) return;
    owner->colliders.push_back(this);
    owner->ApplyMass();
}

void Collider::Detach() {
    if (!fixture) return;
    world->index.Remove(*this, indexedLayer);
    if (isTrigger) std::erase(world->triggers, this);
    b2Body* body = fixture->GetBody();
    const b2Vec2 velocity = body->GetLinearVelocity();
    body->DestroyFixture(std::exchange(fixture, nullptr));
    body->SetLinearVelocity(velocity);
    if (!owner) return world->box2d->DestroyBody(body);
    std::erase(owner->colliders, this);
    // The collider is already off the owner's list here, so the mass is worked out without it.
    std::exchange(owner, nullptr)->ApplyMass();
}

void SizedCollider::Fields(FieldList& fields) {
    Collider::Fields(fields);
    fields.Add("size", size);
}

void SizedCollider::Validate() {
    Collider::Validate();
    RequireMeasure(size.x);
    RequireMeasure(size.y);
}

void SizedCollider::SetSize(Vec2 value) {
    size = value;
    MarkStale();
}

Shape BoxCollider::ShapeAt(Vec2 center, Vec2 scale, Degrees angle) const {
    return Shape::Box(center, Size() * scale, angle);
}

Shape CapsuleCollider::ShapeAt(Vec2 center, Vec2 scale, Degrees angle) const {
    return Shape::Capsule(center, Size() * scale, angle);
}

void CircleCollider::Fields(FieldList& fields) {
    Collider::Fields(fields);
    fields.Add("radius", radius);
}

void CircleCollider::Validate() {
    Collider::Validate();
    RequireMeasure(radius);
}

Shape CircleCollider::ShapeAt(Vec2 center, Vec2 scale, Degrees) const {
    // The absolute values keep a mirrored object's radius positive: 0.5 at scale (-2, 1) gives 1.
    return Shape::Circle(center, radius * std::max(std::abs(scale.x), std::abs(scale.y)));
}

}  // namespace pellowin
