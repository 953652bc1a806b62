#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween.h"

namespace pellowin {

/// What a `Tween` refers to: a stretch of time that drives a value, or holds other such stretches.
class TweenTrack final : public Tracked {
public:
    explicit TweenTrack(Owner owner) : owner(owner) {}

    bool IsActive() const { return !isOver && owner.IsAlive(); }
    /// With its delay and its loops; infinite for an endless one.
    double Length() const { return delay + PlayLength(); }

    void Add(double at, std::shared_ptr<TweenTrack> part);
    void Advance();
    void Complete();
    void Kill() { isOver = true; }
    /// Runs `action` on this track if it is that owner's, and else on each of its parts that is.
    void ForOwner(Owner wanted, void (TweenTrack::*action)());

    std::function<Tweens::Step()> begin;
    std::function<void()> onComplete;
    double duration = 0;
    double delay = 0;
    /// Where `Join` puts a part.
    double lastAppendTime = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool isRealTime = false;

private:
    struct Part {
        double at;
        std::shared_ptr<TweenTrack> track;
    };

    static constexpr double kBeforeStart = -1;

    double PlayLength() const;
    void Seek(double time);
    void CrossInto(int wantedCycle);
    bool IsBackward(int ofCycle) const { return loopType == LoopType::Yoyo && ofCycle % 2 == 1; }
    void SeekParts(double time);

    Owner owner;
    Tweens::Step step;
    std::vector<Part> parts;
    double elapsed = 0;
    /// The last time sought, without the delay.
    double position = kBeforeStart;
    double partsTime = kBeforeStart;
    int cycle = 0;
    bool isOver = false;
};

/// Advances the tweens that are in no sequence, once a frame, oldest first.
class TweenRunner final : public Tracked {
public:
    TweenRunner();

    TweenTrack& Create(Owner owner);
    /// Hands a track over to a sequence. Null when another has it already.
    std::shared_ptr<TweenTrack> Release(const TweenTrack& track);
    void ForOwner(Owner owner, void (TweenTrack::*action)());

private:
    void Advance();

    /// A released track leaves an empty place until the next sweep, so that a callback may do anything during a walk.
    std::vector<std::shared_ptr<TweenTrack>> tracks;
};

}  // namespace pellowin
