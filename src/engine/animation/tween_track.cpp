/*
 * Plays tweens by seeking. Each frame the runner advances its tracks, and a track turns its
 * elapsed time into a loop and an eased progress, which goes to its step and, as a time, to its
 * parts, which seek in the same way. A track in a sequence has left the runner and is advanced
 * only through its parent. Callbacks may create or release tweens during a walk, so the walks go
 * by index.
 */
#include "engine/animation/tween_track.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace pellowin {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();
/// Rounding must not cost a frame, nor keep a sequence's last part from its end.
constexpr double kSlack = 1e-6;

}  // namespace

double TweenTrack::PlayLength() const {
    return loops == Tween::kForever ? kEndless : duration * loops;
}

void TweenTrack::Add(double at, std::shared_ptr<TweenTrack> part) {
    if (!part) return;
    // An endless part would make the sequence's length infinite, so it plays once.
    if (part->loops == Tween::kForever) part->loops = 1;
    duration = std::max(duration, at + part->Length());
    // `upper_bound` keeps parts that start at the same time in the order they were added.
    parts.insert(std::ranges::upper_bound(parts, at, {}, &Part::at), {at, std::move(part)});
}

void TweenTrack::Advance() {
    elapsed += isRealTime ? Time::RealDelta() : Time::Delta();
    if (elapsed <= 0) return;
    Seek(elapsed);
    // The exact comparison works because `Seek` snaps to the end within `kSlack`.
    if (position == PlayLength()) Kill();
}

void TweenTrack::Complete() {
    if (loops != Tween::kForever) Seek(Length());
    Kill();
}

void TweenTrack::ForOwner(Owner wanted, void (TweenTrack::*action)()) {
    if (isOver) return;
    if (owner == wanted) return (this->*action)();
    for (std::size_t i = 0; i < parts.size(); ++i) parts[i].track->ForOwner(wanted, action);
}

void TweenTrack::Seek(double time) {
    const double end = PlayLength();
    const double played = time - delay;
    const double target = played >= end - kSlack ? end : played < 0 ? kBeforeStart : played;
    if (!IsActive() || target == position) return;
    // Set before any callback runs, so an `onComplete` that completes this track again finds
    // nothing left to seek.
    position = target;
    // Taken out as it runs, so the start value is read once and later loops reuse it.
    if (begin) step = std::exchange(begin, {})();

    const bool isAtEnd = target == end;
    const bool isInside = !isAtEnd && target > 0 && duration > 0;
    // With a delay of 1, a duration of 2 and three yoyo loops, an elapsed 4.5 gives a target of
    // 3.5: cycle 1, share 0.75, and 0.25 before easing, as that cycle runs backward.
    CrossInto(isAtEnd ? loops - 1 : isInside ? TruncateToInt(target / duration) : 0);
    const float share = isAtEnd ? 1 : isInside ? static_cast<float>(target / duration - cycle) : 0;
    const float progress = Eased(ease, IsBackward(cycle) ? 1 - share : share);
    if (step) step(progress);
    SeekParts(target == kBeforeStart ? kBeforeStart : progress * duration);
    if (isAtEnd && onComplete && IsActive()) onComplete();
}

/// Plays each loop that is left behind to its end, so that no part's callback is skipped.
void TweenTrack::CrossInto(int wantedCycle) {
    for (; cycle < wantedCycle && !parts.empty(); ++cycle) {
        SeekParts(IsBackward(cycle) ? kBeforeStart : duration);
        if (loopType == LoopType::Restart) SeekParts(kBeforeStart);
    }
    cycle = wantedCycle;
}

/// Backward, the parts are undone last to first, which leaves each value as the earliest part found it.
void TweenTrack::SeekParts(double time) {
    const bool isForward = time >= std::exchange(partsTime, time);
    for (std::size_t i = 0; i < parts.size() && IsActive(); ++i) {
        const Part& part = parts[isForward ? i : parts.size() - 1 - i];
        part.track->Seek(time - part.at);
    }
}

TweenRunner::TweenRunner() {
    Scene::Current().AddSystem(Phase::Tweens, this, [this] { Advance(); });
}

TweenTrack& TweenRunner::Create(Owner owner) {
    return *tracks.emplace_back(std::make_shared<TweenTrack>(owner));
}

std::shared_ptr<TweenTrack> TweenRunner::Release(const TweenTrack& track) {
    const auto found = std::find_if(tracks.rbegin(), tracks.rend(), [&](auto& held) { return held.get() == &track; });
    return found == tracks.rend() ? nullptr : std::move(*found);
}

void TweenRunner::ForOwner(Owner owner, void (TweenTrack::*action)()) {
    // The count is fixed first, so tweens that a callback creates are left alone.
    for (std::size_t i = 0, count = tracks.size(); i < count; ++i) {
        if (tracks[i]) tracks[i]->ForOwner(owner, action);
    }
}

void TweenRunner::Advance() {
    for (std::size_t i = 0, count = tracks.size(); i < count; ++i) {
        // Held as a plain pointer, because a callback may grow `tracks` or empty this place.
        TweenTrack* track = tracks[i].get();
        if (!track) continue;
        bool hasFailed = true;
        Guarded([&] {
            track->Advance();
            hasFailed = false;
        });
        // A tween that threw is ended, or it could throw again on each frame.
        if (hasFailed) track->Kill();
    }
    std::erase_if(tracks, [](const auto& track) { return !track || !track->IsActive(); });
}

}  // namespace pellowin
