#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/object.h"

namespace pellowin {

/// The recoil of a barrel or a rack: from its local position `rest` straight back and home again, each way in `time`.
inline void KickBack(Object& part, Vec3 rest, float distance, Seconds time) {
    Tweens::Kill(&part);
    part.SetLocalPosition(rest);
    Tweens::Sequence(&part)
        .Append(Tweens::LocalMoveTo(part, rest - Vec3{distance, 0}, time).SetEase(Ease::OutQuad))
        .Append(Tweens::LocalMoveTo(part, rest, time).SetEase(Ease::InQuad));
}

}  // namespace pellowin
