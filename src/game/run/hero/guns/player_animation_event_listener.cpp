/*
 * Looks up the gun clips by state name for the guns that time themselves by them, and exposes the
 * shotgun's trigger as a named action that raises a signal.
 */
#include "game/run/hero/guns/player_animation_event_listener.h"

#include "engine/animation/animator.h"

namespace pellowin {

void PlayerAnimationEventListener::Fields(FieldList& fields) {
    fields.Add("animator", animator).Required();
}

void PlayerAnimationEventListener::Actions(ActionList& actions) {
    actions.Add("ShotgunFire", [this] { ShotgunFire(); });
}

const AnimationClip* PlayerAnimationEventListener::FindClip(std::string_view stateName) const {
    const auto clips = animator->Clips();
    for (const auto& [name, clip] : clips) {
        // The first clip of that name wins.
        if (name == stateName) return clip;
    }
    return clips.empty() ? nullptr : clips.front().second;
}

}  // namespace pellowin
