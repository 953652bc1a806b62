#pragma once

#include "engine/animation/tween.h"

namespace pellowin {

class CanvasGroup;
class Graphic;
class RectTransform;

/// Each is owned by the component that it changes.
namespace Tweens {

Tween FadeTo(CanvasGroup& group, float alpha, Seconds duration);
Tween FadeTo(Graphic& graphic, float alpha, Seconds duration);
Tween AnchoredMoveTo(RectTransform& rect, Vec2 position, Seconds duration);

}  // namespace Tweens
}  // namespace pellowin
