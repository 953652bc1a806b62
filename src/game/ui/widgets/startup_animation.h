#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/contracts/i_startup_animation.h"

namespace pellowin {

/// One property that jumps to a starting value and eases back to what it was.
struct AnimationElement {
    enum class AnimType { Position, Rotation, Scale, CanvasGroupAlpha, SpriteRendererColor };

    void Fields(FieldList& fields);
    /// Makes the jump, and answers the way back. Nothing when the target lacks the component to fade.
    std::optional<Tween> Begin(Object& defaultTarget) const;

    Ref<Object> targetOverride;
    AnimType type = AnimType::Position;
    Seconds duration = 1;
    Ease ease = Ease::OutQuad;
    Vec3 fromVector;
    float fromFloat = 0;
};

/// An entrance: its `animations` play together, after `delay`.
class StartupAnimation final : public Component, public IStartupAnimation {
public:
    enum class PlayOn { Create, Start, Enable, Manual };

    void Fields(FieldList& fields) override;
    void Actions(ActionList& actions) override;

    void Play() override;

private:
    void OnCreate() override { PlayAt(PlayOn::Create); }
    void OnStart() override { PlayAt(PlayOn::Start); }
    void OnEnable() override { PlayAt(PlayOn::Enable); }
    void OnDisable() override { Finish(); }

    void PlayAt(PlayOn moment);
    /// An entrance that is cut short jumps to its end, or the next would take the half-way pose for the true one.
    void Finish() { sequence.Complete(); }

    PlayOn playWhen = PlayOn::Manual;
    Seconds delay = 0;
    bool ignoreTimeScale = false;
    std::vector<AnimationElement> animations;

    Tween sequence;
};

}  // namespace pellowin
