/*
 * Builds tweens that read and write one property of an interface component through its own getter
 * and setter.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas_group.h"

namespace pellowin::Tweens {
namespace {

template <class Target, class T>
Tween PropertyTo(Target& target, T (Target::*get)() const, void (Target::*set)(T), T end, Seconds duration) {
    // Both functions are bound to the target's address, so they work on the component itself and
    // not on a copy.
    return To(&target, std::bind_front(get, &target), std::bind_front(set, &target), end, duration);
}

}  // namespace

Tween FadeTo(CanvasGroup& group, float alpha, Seconds duration) {
    return PropertyTo(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween FadeTo(Graphic& graphic, float alpha, Seconds duration) {
    return PropertyTo(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

// Each step goes through `SetAnchoredPosition`, which places the object without waiting for the
// next layout.
Tween AnchoredMoveTo(RectTransform& rect, Vec2 position, Seconds duration) {
    return PropertyTo(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position, duration);
}

}  // namespace pellowin::Tweens
