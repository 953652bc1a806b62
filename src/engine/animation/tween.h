#pragma once

#include <functional>

#include "core/rotation.h"
#include "engine/animation/ease.h"
#include "engine/scene/routine.h"

namespace pellowin {

class Object;
class TweenTrack;

enum class LoopType { Restart, Yoyo };

/// Refers to a running change of a value, or to a sequence of them. It may outlive it: every call then does nothing.
///
///     Tweens::Sequence(this)
///         .Append(Tweens::ScaleTo(icon, Vec3::Uniform(1.2f), 0.1f).SetEase(Ease::OutBack))
///         .Join(Tweens::To(this, alpha, 0.0f, 0.1f))
///         .OnComplete([this] { Close(); });
///
/// A tween starts by itself, takes its start value when its turn comes, and stops silently once its owner is gone.
/// It runs in game time with `Ease::OutQuad` (a sequence is linear) unless told otherwise in the frame that made it.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(Ref<TweenTrack> track) : track(track) {}

    Tween SetEase(Ease ease) const;
    /// Waited once, not on each loop.
    Tween SetDelay(Seconds delay) const;
    /// How often it plays in all, or `kForever`. Each way of a yoyo counts as one.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Ignores the time scale. Inside a sequence, the sequence decides.
    Tween SetRealTime(bool isRealTime = true) const;
    Tween OnComplete(std::function<void()> callback) const;

    // For sequences. A part must be fully set up before it is added.
    /// After all that the sequence holds so far.
    Tween Append(Tween part) const;
    /// Together with what was appended last.
    Tween Join(Tween part) const;
    Tween Insert(Seconds at, Tween part) const;
    Tween AppendInterval(Seconds duration) const;
    Tween AppendCallback(std::function<void()> callback) const;

    /// It has neither completed nor been killed.
    bool IsActive() const;
    /// Stops it where it is, without its callbacks.
    void Kill() const;
    /// Jumps to its end, with its callbacks. An endless one is only killed.
    void Complete() const;

    /// `co_await tween` waits until it is no longer active.
    Wait operator co_await() const;

private:
    Ref<TweenTrack> track;
};

/// A jitter around the start value, which it ends on.
struct Shake {
    /// The farthest it strays about each axis, in degrees.
    Vec3 strength;
    /// Changes of direction a second.
    int vibrato = 10;
    /// How far each swing may differ from going straight back.
    Degrees randomness = 90;
    bool fadeOut = true;
};

namespace Tweens {

/// Receives the eased progress, from 0 to 1.
using Step = std::function<void(float)>;

/// The general form: `begin` runs when the tween's turn comes and answers what to do on each frame.
Tween Start(Owner owner, Seconds duration, std::function<Step()> begin);
Tween Progress(Owner owner, Seconds duration, Step step);
Tween Sequence(Owner owner);

/// From what `get` answers to `end`. `T` is a float, vector or colour.
template <class T, class Getter, class Setter>
Tween To(Owner owner, Getter get, Setter set, T end, Seconds duration) {
    return Start(owner, duration, [=]() -> Step {
        return [set, end, from = T(get())](float t) { set(t == 1 ? end : LerpUnclamped(from, end, t)); };
    });
}

/// For a variable that lives as long as `owner`.
template <class T>
Tween To(Owner owner, T& value, std::type_identity_t<T> end, Seconds duration) {
    return To(owner, [&value] { return value; }, [&value](const T& now) { value = now; }, end, duration);
}

// These are owned by the object that they move.
Tween MoveTo(Object& object, Vec3 position, Seconds duration);
Tween LocalMoveTo(Object& object, Vec3 position, Seconds duration);
Tween ScaleTo(Object& object, Vec3 scale, Seconds duration);
/// The shortest way.
Tween LocalRotateTo(Object& object, const Rotation& rotation, Seconds duration);
Tween LocalRotateTo(Object& object, Degrees angle, Seconds duration);

/// Springs out by `punch` and swings back to rest, `vibrato` swings a second. `elasticity`, from 0 to 1, is how far it
/// swings to the other side.
Tween PunchScale(Object& object, Vec3 punch, Seconds duration, int vibrato = 10, float elasticity = 1);
Tween ShakeRotation(Object& object, Seconds duration, const Shake& shake);

/// Every tween of that owner. One that is part of another owner's sequence drops out of it, and the rest plays on.
void Kill(Owner owner);
void Complete(Owner owner);

}  // namespace Tweens
}  // namespace pellowin
