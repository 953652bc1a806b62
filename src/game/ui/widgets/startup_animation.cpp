/*
 * Plays entrance animations by moving properties to a starting value and tweening them back. Play
 * finishes any earlier run, then asks each element to make its jump and puts the returned tweens
 * into one sequence. The lifecycle hooks pass their moment to PlayAt, which starts the entrance
 * only if it is the chosen one.
 */
#include "game/ui/widgets/startup_animation.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace pellowin {

void AnimationElement::Fields(FieldList& fields) {
    fields.Add("targetOverride", targetOverride);
    fields.Add("type", type);
    fields.Add("duration", duration);
    fields.Add("ease", ease);
    fields.Add("fromVector", fromVector);
    fields.Add("fromFloat", fromFloat);
}

/// A tween takes its start value only when its turn comes, which is after the jump.
std::optional<Tween> AnimationElement::Begin(Object& defaultTarget) const {
    Object& target = targetOverride ? *targetOverride : defaultTarget;
    std::optional<Tween> wayBack;
    switch (type) {
        case AnimType::Position:
            // The resting value is read before the jump. An object at x 0 with a start of -500
            // moves to -500 and tweens to 0; in the reverse order it would tween to -500 and stay
            // there.
            wayBack = Tweens::LocalMoveTo(target, target.LocalPosition(), duration);
            target.SetLocalPosition(fromVector);
            break;
        case AnimType::Rotation:
            wayBack = Tweens::LocalRotateTo(target, target.LocalRotation(), duration);
            target.SetLocalRotation(Rotation::FromEuler(fromVector));
            break;
        case AnimType::Scale:
            wayBack = Tweens::ScaleTo(target, target.LocalScale(), duration);
            target.SetLocalScale(fromVector);
            break;
        case AnimType::CanvasGroupAlpha:
            if (auto* group = target.Get<CanvasGroup>()) {
                wayBack = Tweens::FadeTo(*group, group->Alpha(), duration);
                group->SetAlpha(fromFloat);
            }
            break;
        case AnimType::SpriteRendererColor:
            if (auto* renderer = target.Get<SpriteRenderer>()) {
                // The first alpha is the field to animate; the second is its present value, taken
                // as the end.
                wayBack = Tweens::To(renderer, renderer->color.a, renderer->color.a, duration);
                renderer->color.a = fromFloat;
            }
            break;
    }
    return wayBack;
}

void StartupAnimation::Fields(FieldList& fields) {
    fields.Add("playWhen", playWhen);
    fields.Add("delay", delay);
    fields.Add("ignoreTimeScale", ignoreTimeScale);
    fields.Add("animations", animations);
}

void StartupAnimation::Actions(ActionList& actions) {
    actions.Add("Play", [this] { Play(); });
}

void StartupAnimation::Play() {
    Finish();
    sequence = Tweens::Sequence(this).SetRealTime(ignoreTimeScale);
    for (const AnimationElement& element : animations) {
        // Each tween is inserted at the same delay, so they run side by side. Begin has already
        // made the jump, so the object holds its starting pose during the delay.
        if (const auto tween = element.Begin(GetObject())) sequence.Insert(delay, tween->SetEase(element.ease));
    }
}

void StartupAnimation::PlayAt(PlayOn moment) {
    // No lifecycle hook passes Manual, so with that setting only a direct call or the "Play"
    // action starts the entrance.
    if (playWhen == moment) Play();
}

}  // namespace pellowin
