/*
 * Makes and adjusts tweens through small handles on tracks, which one shared runner creates. The
 * setters change the track at once and return the handle, so that calls can be chained, and do
 * nothing when there is no track. A sequence is a track that starts with no duration; Append, Join
 * and Insert take other tracks over from the runner and place them in it by time.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_track.h"
#include "engine/scene/scene.h"

namespace pellowin {

Tween Tween::SetEase(Ease ease) const {
    if (track) track->ease = ease;
    return *this;
}

Tween Tween::SetDelay(Seconds delay) const {
    if (track) track->delay = std::max(delay, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (!track) return *this;
    // Any negative count means forever, and 0 counts as 1.
    track->loops = count < 0 ? kForever : std::max(count, 1);
    track->loopType = type;
    return *this;
}

Tween Tween::SetRealTime(bool isRealTime) const {
    if (track) track->isRealTime = isRealTime;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (track) track->onComplete = std::move(callback);
    return *this;
}

Tween Tween::Append(Tween part) const {
    // The empty interval moves lastAppendTime to the present end. In a sequence of 2 seconds the
    // part starts at 2, and so does one that is joined next.
    return AppendInterval(0).Join(part);
}

Tween Tween::Join(Tween part) const {
    if (track && part.track) track->Add(track->lastAppendTime, Shared<TweenRunner>().Release(*part.track));
    return *this;
}

Tween Tween::Insert(Seconds at, Tween part) const {
    if (track && part.track) track->Add(at, Shared<TweenRunner>().Release(*part.track));
    return *this;
}

Tween Tween::AppendInterval(Seconds duration) const {
    if (!track) return *this;
    // Taken before the duration grows, so a part joined after an interval starts with it, not
    // behind it. From a duration of 2, an interval of 1 leaves lastAppendTime at 2 and the
    // duration at 3.
    track->lastAppendTime = track->duration;
    track->duration += std::max(duration, 0.0f);
    return *this;
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    // An empty sequence carries the callback: it takes no time, and completing it makes the call.
    return Append(Tweens::Sequence(track.AsOwner()).OnComplete(std::move(callback)));
}

bool Tween::IsActive() const {
    return track && track->IsActive();
}

void Tween::Kill() const {
    if (track) track->Kill();
}

void Tween::Complete() const {
    if (track) track->Complete();
}

Wait Tween::operator co_await() const {
    // The wait holds its own copy of the handle, so a temporary can be awaited. Without a track
    // the tween counts as inactive and the condition holds from the start.
    return WaitUntil([tween = *this] { return !tween.IsActive(); });
}

Tween Tweens::Start(Owner owner, Seconds duration, std::function<Step()> begin) {
    TweenTrack& track = Shared<TweenRunner>().Create(owner);
    track.duration = std::max(duration, 0.0f);
    track.begin = std::move(begin);
    return Tween(&track);
}

Tween Tweens::Progress(Owner owner, Seconds duration, Step step) {
    // Nothing has to be read at the beginning, so begin just hands out the step it was given.
    return Start(owner, duration, [step = std::move(step)] { return step; });
}

Tween Tweens::Sequence(Owner owner) {
    // Linear keeps the time of the parts even, so that each follows its own ease alone.
    return Start(owner, 0, {}).SetEase(Ease::Linear);
}

void Tweens::Kill(Owner owner) {
    Shared<TweenRunner>().ForOwner(owner, &TweenTrack::Kill);
}

void Tweens::Complete(Owner owner) {
    Shared<TweenRunner>().ForOwner(owner, &TweenTrack::Complete);
}

}  // namespace pellowin
