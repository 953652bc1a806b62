/*
 * Plays one clip at a time on an object's rig and calls the clip's events as its time passes them.
 * One system walks the enabled players in two phases: those on the fixed step advance in the
 * first, while the second advances the others and poses them all. The time reaches a derived class
 * through Advance, and AdvanceClip moves the clip. Since an event may start another clip,
 * startCount is compared wherever code goes on after calling one.
 */
#include "engine/animation/clip_player.h"

#include "core/log.h"
#include "engine/scene/designer_event.h"
#include "engine/scene/scene.h"

namespace pellowin {

/// Advances and poses the running players, in the order in which they were enabled.
class AnimationSystem final : public Tracked {
public:
    AnimationSystem() {
        Scene::Current().AddSystem(Phase::Animators, this, [this] { ForEach(RunFixedStep); });
        Scene::Current().AddSystem(Phase::Animation, this, [this] {
            ForEach(RunFrame);
            Sweep();
        });
    }

    void Add(ClipPlayer& player) {
        player.slot = players.size();
        players.push_back(&player);
    }

    /// Leaves a gap until the end of the frame's walk.
    void Remove(ClipPlayer& player) {
        // Erasing here would shift the later players under a running ForEach, which would then
        // pass one over, and would leave their slots wrong.
        players[player.slot] = nullptr;
        hasGaps = true;
    }

private:
    static void RunFixedStep(ClipPlayer& player) {
        if (player.updateMode == AnimationUpdateMode::FixedStep) player.Advance(Time::kFixedStep);
    }

    static void RunFrame(ClipPlayer& player) {
        if (player.updateMode == AnimationUpdateMode::FixedStep) {
            // The clip itself moves only in fixed steps, so the pose is carried ahead by the part
            // of a step that has passed since. At a fraction of 0.5 that is half of kFixedStep.
            return player.Pose(Scene::Current().Clock().StepFraction() * Time::kFixedStep);
        }
        player.Advance(player.updateMode == AnimationUpdateMode::RealTime ? Time::RealDelta() : Time::Delta());
        player.Pose(0);
    }

    void ForEach(void (*run)(ClipPlayer&)) {
        // By index, with the size read anew each time: a player's events may enable another
        // player, which grows the list and may move its storage.
        for (std::size_t i = 0; i < players.size(); ++i) {
            if (ClipPlayer* player = players[i]) Guarded([&] { run(*player); }, &player->GetObject());
        }
    }

    void Sweep() {
        if (!std::exchange(hasGaps, false)) return;
        std::erase(players, nullptr);
        for (std::size_t i = 0; i < players.size(); ++i) players[i]->slot = i;
    }

    std::vector<ClipPlayer*> players;
    bool hasGaps = false;
};

void ClipPlayer::Fields(FieldList& fields) {
    fields.Add("updateMode", updateMode);
}

void ClipPlayer::OnEnable() {
    Shared<AnimationSystem>().Add(*this);
}

void ClipPlayer::OnDisable() {
    Shared<AnimationSystem>().Remove(*this);
    if (!GetObject().IsActive()) Rewind();
}

void ClipPlayer::StartClip(const AnimationClip* next, Seconds fade) {
    // With no clip before or after there is nothing to show anew, so a finished pose stays
    // finished.
    if (!next && !clip) return;
    if (next) rig.Bind(GetObject(), *next);
    if (fade > 0) rig.HoldPose();
    clip = next;
    time = fadeTime = 0;
    fadeDuration = fade;
    isPoseFinal = false;
    ++startCount;
}

void ClipPlayer::AdvanceClip(Seconds elapsed, float speed) {
    // The fade runs on the plain time, whatever the speed, and goes on when the clip has ended or
    // there is none.
    fadeTime += elapsed;
    lastSpeed = speed;
    if (!IsClipRunning()) return;

    const Seconds from = time;
    const Seconds to = from + elapsed * speed;
    const bool isPastEnd = to >= clip->length;
    if (!clip->loop) {
        time = Clamp(to, 0.0f, clip->length);
    } else {
        time = isPastEnd || to < 0 ? Repeat(to, clip->length) : to;
    }
    if (clip->events.empty()) return;

    const unsigned playing = startCount;
    CallEvents(from, to, isPastEnd);
    // A looping clip of length 1 that goes from 0.9 to 1.2 calls the events from 0.9 to the end
    // above, and here those from 0 up to 0.2.
    if (isPastEnd && startCount == playing && clip->loop) CallEvents(0, time, false);
}

void ClipPlayer::CallEvents(Seconds from, Seconds to, bool includesEnd) {
    const unsigned playing = startCount;
    for (const ClipEvent& event : clip->events) {
        // An event at the very end of the range is left to the next update, so it is not called
        // twice; only at the clip's end is it taken at once. When time runs backwards, to is below
        // from and nothing is called.
        if (event.at >= from && (includesEnd || event.at < to) && startCount == playing) Call(event);
    }
}

void ClipPlayer::Call(const ClipEvent& event) {
    // The search starts at the target and climbs through its parents until one of them answers. A
    // target that is not found leaves the loop at once and ends in the error below.
    for (Object* object = FindInRig(GetObject(), event.target); object; object = object->Parent()) {
        if (CallAction(*object, event.call, event.with)) return;
    }
    Log::Error("{}: nothing answers the clip's event {}", GetObject().Path(), event.call);
}

void ClipPlayer::Pose(Seconds ahead) {
    if (isPoseFinal) return;
    const float weight = fadeTime < fadeDuration ? Clamp01((fadeTime + ahead) / fadeDuration) : 1;
    // Decided by fadeTime without ahead, so the last pose is shown at full weight before posing
    // stops. StartClip clears the flag.
    isPoseFinal = !IsClipRunning() && fadeTime >= fadeDuration;
    Seconds shown = time + ahead * lastSpeed;
    if (clip && clip->loop && (shown > clip->length || shown < 0)) shown = Repeat(shown, clip->length);
    rig.Pose(clip, shown, weight);
}

}  // namespace pellowin
