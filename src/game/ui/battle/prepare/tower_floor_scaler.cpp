/*
 * At the end of each frame, fits this object to the bounds of the tower's sprite as the camera
 * shows them; without a tower, camera or sprite it leaves the last placement as it was.
 */
#include "game/ui/battle/prepare/tower_floor_scaler.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/contracts/i_follow_camera.h"
#include "game/contracts/i_tower.h"
#include "game/frame/bootstrapper.h"

namespace pellowin {

void TowerFloorScaler::OnCreate() {
    Bootstrapper::Inject(this, tower, cam);
}

void TowerFloorScaler::OnFrameEnd() {
    const SpriteRenderer* floors = tower && cam ? tower->GetSpriteRenderer() : nullptr;
    if (!floors) return;

    Object& object = GetObject();
    // Goes from world to screen to the parent's space, in which the local position below is
    // measured.
    const auto onCanvas = [&](Vec2 world) {
        return object.Parent()->InverseTransformPoint(cam->GetCamera().WorldToScreenPoint(world).XY()).XY();
    };
    const Rect area{onCanvas(floors->Bounds().min), onCanvas(floors->Bounds().max)};
    const Vec2 size = RectTransform::Of(object).Size();
    object.SetLocalPosition(area.Center() + Vec2{0, offset});
    // An area 300 wide over a rectangle 200 wide gives a scale of 1.5.
    object.SetLocalScale({area.Width() / size.x, area.Height() / size.y, 1});
}

}  // namespace pellowin
