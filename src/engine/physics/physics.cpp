/*
 * Answers casts and overlap queries against the running colliders. Each query becomes an area, for
 * which `ForEachNear` takes candidates from the world's refreshed index. An exact test follows:
 * the box clip for a ray against a shape of radius 0, the sweep for other casts, and the gap
 * between outlines for overlaps. The public functions differ in what they keep: the nearest hit, a
 * sorted list, or as many of the nearest as fit the caller's buffer. Ties fall to the collider's
 * serial, which keeps the order repeatable.
 */
#include "engine/physics/physics.h"

#include <box2d/b2_distance.h>

#include <algorithm>

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace pellowin {
namespace {

/// Stands in for "without limit": far beyond any level, yet short enough for a float to place a hit.
constexpr float kLongestCast = 10000;
/// A swept shape has arrived once it is this close.
constexpr float kTouchingGap = 1e-3f;
// A sweep that has not touched after this many measurements counts as a miss.
constexpr int kMaxSweepSteps = 20;

/// A straight way with a direction of length 1.
struct Path {
    Vec2 direction;
    float length = 0;

    Path(Vec2 direction, float distance)
        : direction(direction.Normalized()), length(std::min(distance, kLongestCast)) {}
    // A NaN distance passes through `std::min` unchanged and fails `length >= 0`, so it hits
    // nothing, just like a negative one. An infinite distance has become 10000.
    bool Exists() const { return direction != Vec2{} && IsFinite(direction) && length >= 0; }
};

/// A `Shape` for Box2D's distance search, which measures cores and leaves the radii to us.
class Outline {
public:
    explicit Outline(const Shape& shape)
        : radius(shape.radius), place(ToBox2D(shape.center), b2Rot(shape.angle * kDegToRad)) {
        // With a core size of 0 all four corners coincide, which leaves a point with a radius.
        const Vec2 half = shape.coreSize / 2;
        corners = {{{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}};
    }

    struct Gap {
        /// Not above 0 when the two overlap.
        float width;
        /// The nearest point of the other outline, and the way out of it there.
        Vec2 point;
        Vec2 normal;
    };

    // Measures between the cores and then takes off both radii: cores 5 apart with radii 1 and 2
    // leave a width of 2. `shift` moves this outline only, so a sweep can try places along its
    // path without building a new one.
    Gap GapTo(const Outline& other, Vec2 shift = {}) const {
        b2DistanceInput input;
        input.proxyA.Set(corners.data(), corners.size(), 0);
        input.proxyB.Set(other.corners.data(), other.corners.size(), 0);
        input.transformA = {place.p + ToBox2D(shift), place.q};
        input.transformB = other.place;
        input.useRadii = false;
        b2SimplexCache cache{};
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        // Points from the other outline towards this one. Cores that touch or overlap have
        // coinciding points and so give no direction.
        const Vec2 normal = FromBox2D(output.pointA - output.pointB).Normalized();
        return {output.distance - radius - other.radius, FromBox2D(output.pointB) + normal * other.radius, normal};
    }

private:
    float radius;
    b2Transform place;
    std::array<b2Vec2, 4> corners;
};

bool IsNearer(const CastHit& a, const CastHit& b) {
    return std::pair(a.distance, a.collider->Serial()) < std::pair(b.distance, b.collider->Serial());
}

void KeepNearer(std::optional<CastHit>& nearest, const std::optional<CastHit>& hit) {
    if (hit && (!nearest || IsNearer(*hit, *nearest))) nearest = hit;
}

/// Shows `visit` each accepted collider that may lie in `area`, with its shape.
template <class Visit>
void ForEachNear(const Rect& area, ContactFilter filter, Visit visit) {
    // An area without a finite size finds nothing.
    if (!IsFinite(area.Size())) return;
    Shared<PhysicsWorld>().Refreshed().ForEachIn(area, filter.layers, [&](Collider& collider, const Shape& shape) {
        if (filter.useTriggers || !collider.IsTrigger()) visit(collider, shape);
    });
}

/// Moves on by as much as is sure to be free, again and again, until the two touch or draw apart.
std::optional<CastHit> Sweep(const Shape& shape, const Path& path, const Shape& obstacle, Collider& collider) {
    const Outline moving(shape);
    const Outline target(obstacle);
    CastHit hit{&collider, shape.center, -path.direction, 0};
    for (int step = 0; step < kMaxSweepSteps && hit.distance <= path.length; ++step) {
        const Outline::Gap gap = moving.GapTo(target, path.direction * hit.distance);
        // A shape that touches at the start keeps the values set above: its own centre, and a
        // normal against the motion.
        if (step > 0) hit.point = gap.point;
        if (gap.width < kTouchingGap) return hit;
        // The share of the motion that closes the gap. At 0 or below the shape slides past or
        // draws away, and two convex shapes then never meet on a straight path.
        const float approach = -Dot(gap.normal, path.direction);
        if (approach <= 0) break;
        // Remembered from before the touch, when the nearest points are still apart and give a
        // direction.
        hit.normal = gap.normal;
        // With a gap of 2 and an `approach` of 0.5 the shape moves on by 4. It cannot pass through
        // the obstacle, as it needs at least that far to close the gap along the normal.
        hit.distance += gap.width / approach;
    }
    return std::nullopt;
}

/// The quick way for the commonest question of all: a ray against a box, clipped by one pair of sides at a time.
std::optional<CastHit> RayAgainstBox(Vec2 origin, const Path& path, const Shape& box, Collider& collider) {
    const Vec2 right = box.angle == 0 ? Vec2{1, 0} : Vec2::FromAngle(box.angle);
    const std::pair<Vec2, float> slabs[] = {{right, box.coreSize.x / 2}, {{-right.y, right.x}, box.coreSize.y / 2}};
    CastHit hit{&collider, origin, -path.direction, 0};
    float exit = path.length;
    for (const auto& [axis, halfWidth] : slabs) {
        const float start = Dot(origin - box.center, axis);
        const float speed = Dot(path.direction, axis);
        // A ray parallel to this pair of sides never crosses them, so it must start between them.
        // This also avoids a division by 0.
        if (speed == 0) {
            if (std::abs(start) > halfWidth) return std::nullopt;
            continue;
        }
        const float side = speed > 0 ? -1 : 1;
        // From (0, 0) along (1, 0) to a box of 2 by 2 at (5, 0), `start` is -5 and `side` is -1:
        // the ray enters at (-1 + 5) / 1 = 4 and leaves at 6, with the normal (-1, 0).
        const float entry = (side * halfWidth - start) / speed;
        exit = std::min(exit, (-side * halfWidth - start) / speed);
        // An origin between the sides has a negative entry, so the hit stays at distance 0 with
        // the backward normal.
        if (entry > hit.distance) hit = {&collider, origin + path.direction * entry, axis * side, entry};
        // Leaving one pair of sides before entering another means a miss. So does a box behind the
        // origin, whose exit is negative, and one beyond the path's length, where `exit` starts.
        if (hit.distance > exit) return std::nullopt;
    }
    return hit;
}

template <class Take>
void ForEachCastHit(const Shape& shape, const Path& path, ContactFilter filter, Take take) {
    if (!path.Exists()) return;
    const Rect start = shape.Bounds();
    const Vec2 way = path.direction * path.length;
    const bool isRay = shape.coreSize == Vec2{} && shape.radius == 0;
    // The area spans both ends of the sweep, so a diagonal one also takes in colliders far off the
    // path. For those `take` receives an empty optional.
    ForEachNear(start.Union({start.min + way, start.max + way}), filter, [&](Collider& collider, const Shape& target) {
        take(isRay && target.radius == 0 ? RayAgainstBox(shape.center, path, target, collider)
                                         : Sweep(shape, path, target, collider));
    });
}

template <class Take>
void ForEachOverlap(const Shape& shape, ContactFilter filter, Take take) {
    const Outline outline(shape);
    ForEachNear(shape.Bounds(), filter, [&](Collider& collider, const Shape& target) {
        // Shapes less than 0.001 apart count as overlapping, so mere contact is enough.
        if (outline.GapTo(Outline(target)).width < kTouchingGap) take(collider);
    });
}

/// Orders colliders by how near their bounds come to `point`.
auto NearnessTo(Vec2 point) {
    return [point](const Collider* collider) {
        const Rect bounds = collider->Bounds();
        // The point itself when it lies within the bounds, so such colliders tie at 0 and the
        // serial decides. From (0, 0), bounds starting at (3, 4) have their nearest point there,
        // at a squared distance of 25.
        const Vec2 nearest{Clamp(point.x, bounds.min.x, bounds.max.x), Clamp(point.y, bounds.min.y, bounds.max.y)};
        return std::pair((nearest - point).LengthSquared(), collider->Serial());
    };
}

}  // namespace

std::optional<CastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, ContactFilter filter) {
    // A circle of radius 0 is what `ForEachCastHit` recognises as a ray.
    return Cast(Shape::Circle(origin, 0), direction, distance, filter);
}

std::optional<CastHit> Physics::Cast(const Shape& shape, Vec2 direction, float distance, ContactFilter filter) {
    std::optional<CastHit> nearest;
    ForEachCastHit(shape, {direction, distance}, filter, [&](const auto& hit) { KeepNearer(nearest, hit); });
    return nearest;
}

std::vector<CastHit> Physics::CastAll(const Shape& shape, Vec2 direction, float distance, ContactFilter filter) {
    std::vector<CastHit> hits;
    ForEachCastHit(shape, {direction, distance}, filter, [&](const auto& hit) {
        if (hit) hits.push_back(*hit);
    });
    std::ranges::sort(hits, IsNearer);
    return hits;
}

std::span<Collider*> Physics::Overlap(const Shape& shape, ContactFilter filter, std::span<Collider*> buffer) {
    const auto nearness = NearnessTo(shape.center);
    std::size_t count = 0;
    ForEachOverlap(shape, filter, [&](Collider& collider) {
        const auto place = std::ranges::upper_bound(buffer.first(count), nearness(&collider), {}, nearness);
        // The buffer is full of nearer colliders, or has no room at all.
        if (place == buffer.end()) return;
        count = std::min(count + 1, buffer.size());
        // Keeps the buffer sorted while it fills. Once full, the farthest drops out: with two
        // places holding distances 1 and 9, a newcomer at 4 takes the place of the 9.
        std::shift_right(place, buffer.begin() + count, 1);
        *place = &collider;
    });
    return buffer.first(count);
}

std::vector<Collider*> Physics::OverlapAll(const Shape& shape, ContactFilter filter) {
    std::vector<Collider*> colliders;
    ForEachOverlap(shape, filter, [&](Collider& collider) { colliders.push_back(&collider); });
    std::ranges::sort(colliders, {}, NearnessTo(shape.center));
    return colliders;
}

Vec2 Physics::Gravity() {
    return Shared<PhysicsWorld>().Settings().Gravity();
}

}  // namespace pellowin
