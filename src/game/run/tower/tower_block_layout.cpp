/*
 * Places the children on one another by sprite height, at once on a refresh, or with a bouncing
 * fall when a child has gone.
 */
#include "game/run/tower/tower_block_layout.h"

#include "engine/animation/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace pellowin {

void TowerBlockLayout::OnChildrenChanged() {
    // An added or merely reordered child gives a duration of 0, so everything jumps into place.
    Stack(GetObject().ChildCount() < stackedCount ? fallTime : 0);
}

void TowerBlockLayout::Stack(Seconds duration) {
    stackedCount = GetObject().ChildCount();
    float top = 0;
    for (Object* child : GetObject().Children()) {
        const auto* sprite = child->Get<SpriteRenderer>();
        if (!child->IsActiveSelf() || !sprite) continue;
        const float height = sprite->Bounds().Height();
        // A child is placed by its middle: heights 1 and 2 give y 0.5 and 2.
        const Vec3 place{0, top + height / 2, child->LocalPosition().z};
        top += height;

        // A fall still under way would pull the child away from its new place.
        Tweens::Kill(child);
        if (duration > 0 && place != child->LocalPosition()) {
            Tweens::LocalMoveTo(*child, place, duration).SetEase(Ease::OutBounce);
        } else {
            child->SetLocalPosition(place);
        }
    }
}

}  // namespace pellowin
