#pragma once

#include "core/state_signal.h"
#include "engine/scene/component.h"
#include "engine/ui/input/pointer_handlers.h"

namespace pellowin {

class IScreenManager;
class ITowerStructureService;
class IfollowCamera;

/// The unseen handle over one block of the tower. While it is dragged, a picture of the block follows the pointer.
class TowerBlockDragHandler final : public Component, public IDragHandler {
public:
    static bool IsDragging() { return OnBlockDraggingChanged().State(); }
    /// Of any handle.
    static StateSignal<bool>& OnBlockDraggingChanged();

    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override { EndDrag(IsOverRemoveTarget(pointer.position)); }
    /// Drops the block where it is.
    void ForceEndDrag() { EndDrag(false); }

    /// The block's position in the tower. Each event carries it.
    int BlockIndex = 0;
    Signal<int> OnBlockBeginDrag;
    Signal<> OnBlockDrag;
    /// Raised while the handle still stands where it was dropped.
    Signal<int, Vec3> OnBlockEndDrag;
    /// In place of `OnBlockEndDrag`, for a drop on the remove target.
    Signal<int> OnBlockRemoved;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { StopDragging(); }
    void OnReady(ITowerStructureService& structure, IfollowCamera* camera, IScreenManager& screens);
    void OnDraggedBlockObject(const Object& block, int index);
    void FollowPointer();
    bool IsOverRemoveTarget(Vec2 screenPoint) const;
    void EndDrag(bool isRemoved);
    void StopDragging();

    IfollowCamera* worldCamera = nullptr;
    bool isDragged = false;
    Vec2 startPosition;
    // In screen pixels.
    Vec2 pointerPosition;
    Vec2 dragOffset;
    /// The picture of the dragged block.
    Ref<Object> _object;
};

/// The look of the target on which a block is dropped to remove it.
class BlockRemoveButton final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;

    Ref<Object> normalIcon;
    Ref<Object> selectedIcon;
};

}  // namespace pellowin
