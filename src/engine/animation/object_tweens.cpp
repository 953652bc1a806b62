// The tweens of "tween.h" that move an object.

#include "engine/animation/tween.h"
#include "engine/scene/scene.h"

namespace pellowin {
namespace {

enum class Channel { Rotation, Scale };

/// Shakes are only for show, so they leave the game's generator alone.
struct ShakeRandomness {
    Rng rng;
};

// At least 2, because the lists of offsets hold one less than there are swings and would otherwise
// be empty. Half a second at a vibrato of 10 makes 5 swings and so 4 offsets.
int SwingCount(Seconds duration, int vibrato) {
    return std::max(2, TruncateToInt(duration * static_cast<float>(vibrato)));
}

/// Sets the object off from the pose that it has now.
std::function<void(Vec3)> OffsetterOf(Object& object, Channel channel) {
    if (channel == Channel::Scale) {
        return [&object, rest = object.LocalScale()](Vec3 by) { object.SetLocalScale(rest + by); };
    }
    return
        [&object, rest = object.LocalRotation()](Vec3 by) { object.SetLocalRotation(rest * Rotation::FromEuler(by)); };
}

/// Passes from rest through each of `offsets` and back to rest.
Tween Swing(Object& object, Channel channel, Seconds duration, std::vector<Vec3> offsets) {
    // Rest at both ends: 4 offsets become 6 points with 5 stretches of equal time between them,
    // and the object finishes where it set off.
    offsets.insert(offsets.begin(), Vec3{});
    offsets.emplace_back();
    // The rest pose is read by OffsetterOf when begin is called, not when the tween is made, so
    // whatever moves the object in between is kept.
    const auto begin = [&object, channel, offsets]() -> Tweens::Step {
        return [offsets, setOff = OffsetterOf(object, channel)](float t) {
            const int last = static_cast<int>(offsets.size()) - 1;
            const float place = t * static_cast<float>(last);
            // At t = 1 place equals last, and the clamp keeps from + 1 inside the list; the share
            // of the stretch is then 1. With 6 points, t = 0.5 gives place 2.5, so from is 2 and
            // OutQuad puts the object three quarters of the way to point 3.
            const int from = Clamp(FloorToInt(place), 0, last - 1);
            setOff(Lerp(offsets[from], offsets[from + 1], Eased(Ease::OutQuad, place - static_cast<float>(from))));
        };
    };
    // Each stretch is eased on its own above, so the whole runs evenly. Another ease would make
    // some swings longer than others.
    return Tweens::Start(&object, duration, begin).SetEase(Ease::Linear);
}

std::vector<Vec3> PunchOffsets(Vec3 punch, int swings, float elasticity) {
    std::vector<Vec3> offsets;
    for (int i = 0; i < swings - 1; ++i) {
        const float left = 1 - static_cast<float>(i) / static_cast<float>(swings);
        // Even swings go along punch and odd ones against it, weakened by elasticity. With 5
        // swings and an elasticity of 0.5 the factors are 1, -0.4, 0.6 and -0.2. At 0 the odd
        // swings only return to rest.
        offsets.push_back(punch * (i % 2 == 0 ? left : -left * Clamp01(elasticity)));
    }
    return offsets;
}

std::vector<Vec3> ShakeOffsets(const Shake& shake, Seconds duration) {
    Rng& rng = Shared<ShakeRandomness>().rng;
    const int swings = SwingCount(duration, shake.vibrato);
    std::vector<Vec3> offsets;
    Degrees heading = rng.Range(0.0f, 360.0f);
    for (int i = 0; i < swings - 1; ++i) {
        // With fadeOut, 4 swings give the factors 1, 0.75 and 0.5; the way back to rest is the
        // fourth.
        const float left = shake.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(swings) : 1;
        offsets.push_back(shake.strength * Vec3(Vec2::FromAngle(heading), i % 2 == 0 ? 1 : -1) * left);
        // About half a turn each time, so that the shake crosses rest instead of circling it. A
        // randomness of 0 keeps it on one line through the first heading.
        heading += 180 + rng.Range(-shake.randomness, shake.randomness);
    }
    return offsets;
}

Tween VectorTo(Object& object, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Vec3 end,
               Seconds duration) {
    // Both accessors are bound to the bare address of the object, which is also passed as the
    // tween's owner.
    return Tweens::To(&object, std::bind_front(get, &object), std::bind_front(set, &object), end, duration);
}

}  // namespace

Tween Tweens::MoveTo(Object& object, Vec3 position, Seconds duration) {
    return VectorTo(object, &Transform::Position, &Transform::SetPosition, position, duration);
}

Tween Tweens::LocalMoveTo(Object& object, Vec3 position, Seconds duration) {
    return VectorTo(object, &Transform::LocalPosition, &Transform::SetLocalPosition, position, duration);
}

Tween Tweens::ScaleTo(Object& object, Vec3 scale, Seconds duration) {
    return VectorTo(object, &Transform::LocalScale, &Transform::SetLocalScale, scale, duration);
}

Tween Tweens::LocalRotateTo(Object& object, const Rotation& rotation, Seconds duration) {
    // The angles are read when the tween begins, so the turn starts from the rotation that the
    // object has by then.
    return Start(&object, duration, [&object, rotation]() -> Step {
        // By angles, which unlike a blend of rotations can overshoot with the ease.
        const Vec3 from = object.LocalRotation().Euler();
        const Vec3 to = rotation.Euler();
        // The plain difference from 350 to 10 degrees would be -340, nearly a whole turn;
        // DeltaAngle is asked for each axis instead.
        const Vec3 turn{DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
        return [=, &object](float t) {
            // The end is the given rotation itself, free of the rounding that the way through
            // angles brings.
            object.SetLocalRotation(t == 1 ? rotation : Rotation::FromEuler(from + turn * t));
        };
    });
}

Tween Tweens::LocalRotateTo(Object& object, Degrees angle, Seconds duration) {
    return LocalRotateTo(object, Rotation::AboutZ(angle), duration);
}

Tween Tweens::PunchScale(Object& object, Vec3 punch, Seconds duration, int vibrato, float elasticity) {
    return Swing(object, Channel::Scale, duration, PunchOffsets(punch, SwingCount(duration, vibrato), elasticity));
}

Tween Tweens::ShakeRotation(Object& object, Seconds duration, const Shake& shake) {
    return Swing(object, Channel::Rotation, duration, ShakeOffsets(shake, duration));
}

}  // namespace pellowin
