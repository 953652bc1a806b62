#pragma once

#include "engine/animation/rig.h"
#include "engine/scene/component.h"

namespace pellowin {

/// Which clock moves a clip on. Whichever it is, the rig is posed once a frame.
enum class AnimationUpdateMode { Frame, FixedStep, RealTime };

/// What `Animation` and `Animator` share: playing one clip at a time on the rig below the object, with its events.
/// Disabling the component holds the pose; deactivating the object starts it afresh.
///
/// Fields: `updateMode`.
class ClipPlayer : public Component {
public:
    void Fields(FieldList& fields) override;

    AnimationUpdateMode updateMode = AnimationUpdateMode::Frame;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// From its start, blending in over `fade`. No clip is the rest pose.
    void StartClip(const AnimationClip* next, Seconds fade = 0);
    /// Lets `elapsed` pass, of which the clip gets `speed` times as much, and calls the events on the way.
    void AdvanceClip(Seconds elapsed, float speed);
    /// The clip loops, or has not reached its end.
    bool IsClipRunning() const { return clip && (clip->loop || time < clip->length); }

private:
    friend class AnimationSystem;

    virtual void Advance(Seconds elapsed) = 0;
    /// The object was deactivated.
    virtual void Rewind() = 0;

    void CallEvents(Seconds from, Seconds to, bool includesEnd);
    void Call(const ClipEvent& event);
    /// `ahead` is how long ago the clip was last advanced.
    void Pose(Seconds ahead);

    Rig rig;
    const AnimationClip* clip = nullptr;
    Seconds time = 0;
    float lastSpeed = 0;
    Seconds fadeDuration = 0;
    Seconds fadeTime = 0;
    /// Counts the starts, so that a walk through the events notices that one of them changed the clip.
    unsigned startCount = 0;
    bool isPoseFinal = true;
    std::size_t slot = 0;
};

}  // namespace pellowin
