#include "game/run/enemies/lanes.h"

#include <fmt/core.h>

#include "engine/render/renderer.h"
#include "game/run/enemies/enemy_controller.h"

namespace pellowin {
namespace {

int LaneLayer(std::string_view kind, int lane) {
    return Layers::Current().IndexOf(fmt::format("{}{}", kind, lane + 1));
}

}  // namespace

void PutInLane(Object& object, Vec2 position, int lane) {
    object.SetPosition({position, static_cast<float>(-lane)});
    EnemyUtility::SetLayerRecursively(object, LaneLayer("Enemy", lane));
    // Depth alone will not do for drawing: a new body loses it when it is snapped to the ground.
    if (SortingGroup* group = object.Get<SortingGroup>()) group->sortingOrder = -lane;

    EnemyController* enemy = object.Get<EnemyController>();
    if (!enemy) return;
    const LayerMask others = LayerMask::OfIndex(object.Layer());
    enemy->SetLane(LayerMask::OfIndex(LaneLayer("Ground", lane)) | others, others);
}

}  // namespace pellowin
