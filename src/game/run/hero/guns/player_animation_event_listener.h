#pragma once

#include "core/signal.h"
#include "engine/scene/component.h"

namespace pellowin {

class AnimationClip;
class Animator;

/// The hero's arms, as her gun sees them: the state machine of the gun clips, and the event by which the shotgun's
/// clip pulls the trigger.
///
/// Actions: `ShotgunFire`.
class PlayerAnimationEventListener final : public Component {
public:
    void Fields(FieldList& fields) override;
    void Actions(ActionList& actions) override;

    Animator& GetAnimator() const { return *animator; }
    /// The clip of that state, or else the first one. Null when there are no clips.
    const AnimationClip* FindClip(std::string_view stateName) const;
    void ShotgunFire() const { OnShotgunFired.Invoke(); }

    Signal<> OnShotgunFired;

private:
    Ref<Animator> animator;
};

}  // namespace pellowin
