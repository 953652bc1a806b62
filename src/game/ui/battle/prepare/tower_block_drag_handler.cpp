#include "game/ui/battle/prepare/tower_block_drag_handler.h"

#include <algorithm>

#include "engine/assets/layers.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_stack.h"
#include "game/contracts/i_follow_camera.h"
#include "game/contracts/i_tower_structure_service.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/screens/i_screen_manager.h"

namespace pellowin {
namespace {

/// In front of everything else in the world.
constexpr int kDraggedSortingOrder = 60;
/// What a finger holds, and the camera that shows it over the interface.
constexpr std::string_view kHeldLayer = "Held";
constexpr std::string_view kLens = "Lens";

struct BlockDragState {
    StateSignal<bool> isDragging;
};

/// Only the sprites: a whole copy would be a second block, with its body, weapon and perks. The run camera draws it
/// under the interface, and a lens with the same view draws it again over it, so that the bin does not hide the block
/// that is about to go in.
Object& MakePictureOf(const Object& block, Camera* view) {
    const int held = Layers::Current().IndexOf(kHeldLayer);
    Object& picture = Scene::Current().Create("DraggedBlock");
    picture.SetLayer(held);
    picture.SetPosition(block.Position());
    picture.Add<SortingGroup>().sortingOrder = kDraggedSortingOrder;
    for (SpriteRenderer* original : block.GetAllInChildren<SpriteRenderer>()) {
        if (!original->IsEnabled()) continue;
        const Object& source = original->GetObject();
        Object& piece = Scene::Current().Create(source.Name(), &picture);
        piece.SetLayer(held);
        piece.SetPosition(source.Position());
        piece.SetWorldRotation(source.WorldRotation());
        piece.SetLocalScale(source.WorldScale());
        FieldsOf(piece.Add<SpriteRenderer>()).CopyFrom(FieldsOf(*original));
    }
    if (view) {
        Object& lens = Scene::Current().Create(std::string(kLens), &picture);
        lens.SetPosition(view->GetObject().Position());
        Camera& camera = lens.Add<Camera>();
        FieldsOf(camera).CopyFrom(FieldsOf(*view));
        camera.main = false;
        camera.background = kClear;
        camera.cullingMask = LayerMask::OfIndex(held);
        camera.overInterface = true;
    }
    return picture;
}

}  // namespace

StateSignal<bool>& TowerBlockDragHandler::OnBlockDraggingChanged() {
    return Shared<BlockDragState>().isDragging;
}

void TowerBlockDragHandler::OnCreate() {
    startPosition = RectTransform::Of(GetObject()).AnchoredPosition();
    Bootstrapper::OnReadyAddListener(this, &TowerBlockDragHandler::OnReady);
}

void TowerBlockDragHandler::OnReady(ITowerStructureService& structure, IfollowCamera* camera, IScreenManager& screens) {
    worldCamera = camera;
    structure.OnDraggedBlockObject.Add(this, &TowerBlockDragHandler::OnDraggedBlockObject);
    screens.OnScreenChanged.Add(this, [this](std::string_view) { ForceEndDrag(); });
}

void TowerBlockDragHandler::OnBeginDrag(const Pointer& pointer) {
    // A second finger would hold a block index that the first one's drop makes stale.
    if (IsDragging()) return;
    isDragged = true;
    pointerPosition = pointer.position;
    dragOffset = GetObject().Position().XY() - pointer.pressPosition;
    OnBlockBeginDrag.Invoke(BlockIndex);
    OnBlockDraggingChanged().Invoke(true);
}

void TowerBlockDragHandler::OnDraggedBlockObject(const Object& block, int index) {
    if (!isDragged || index != BlockIndex) return;
    if (_object) _object->Destroy();
    _object = &MakePictureOf(block, worldCamera ? &worldCamera->GetCamera() : nullptr);
}

void TowerBlockDragHandler::OnDrag(const Pointer& pointer) {
    if (!isDragged) return;
    pointerPosition = pointer.position;
    FollowPointer();
    OnBlockDrag.Invoke();
}

/// Sorting moves the row, and with it the handle, from under a pointer that rests.
void TowerBlockDragHandler::OnUpdate() {
    if (isDragged) FollowPointer();
}

void TowerBlockDragHandler::FollowPointer() {
    GetObject().SetPositionXY(pointerPosition + dragOffset);
    if (!worldCamera || !_object) return;
    const Camera& view = worldCamera->GetCamera();
    _object->SetPositionXY(view.ScreenToWorldPoint(pointerPosition).XY());
    if (Object* lens = _object->FindChild(kLens)) lens->SetPosition(view.GetObject().Position());
}

bool TowerBlockDragHandler::IsOverRemoveTarget(Vec2 screenPoint) const {
    return std::ranges::any_of(Shared<CanvasStack>().RaycastAll(screenPoint),
                               [](const Object* hit) { return hit->HasTag("RemoveBlock"); });
}

void TowerBlockDragHandler::EndDrag(bool isRemoved) {
    if (!isDragged) return;
    FollowPointer();
    if (isRemoved) {
        OnBlockRemoved.Invoke(BlockIndex);
    } else {
        OnBlockEndDrag.Invoke(BlockIndex, GetObject().Position());
    }
    StopDragging();
}

void TowerBlockDragHandler::StopDragging() {
    if (!std::exchange(isDragged, false)) return;
    RectTransform::Of(GetObject()).SetAnchoredPosition(startPosition);
    if (_object) _object->Destroy();
    OnBlockDraggingChanged().Invoke(false);
}

void BlockRemoveButton::Fields(FieldList& fields) {
    fields.Add("normalIcon", normalIcon).Required();
    fields.Add("selectedIcon", selectedIcon).Required();
}

void BlockRemoveButton::OnCreate() {
    TowerBlockDragHandler::OnBlockDraggingChanged().Add(this, [this](bool isDragging) {
        normalIcon->SetActive(!isDragging);
        selectedIcon->SetActive(isDragging);
    });
}

}  // namespace pellowin
