#pragma once

#include "core/signal.h"
#include "engine/ui/input/pointer_handlers.h"
#include "engine/ui/widget.h"

namespace pellowin {

/// Moves its `content` behind its `viewport` (by default its own rectangle) up and down, or sideways when `horizontal`.
/// It follows drags and the wheel, glides on after a fling and springs back from beyond its ends, all in real time.
/// The content is a child of the viewport, which should have a `RectMask`.
class ScrollView final : public Widget, public IDragHandler, public IWheelHandler {
public:
    void Fields(FieldList& fields) override;

    RectTransform& Content() const { return *content; }
    RectTransform& Viewport() const { return viewport ? *viewport : GetRect(); }
    bool IsDragging() const { return isDragging; }

    /// How far the view is from the content's top or left end, in canvas units; beyond 0 to `MaxOffset` while it
    /// springs.
    float Offset() const;
    float MaxOffset() const;
    /// Stops any glide. Clamped to the ends.
    void SetOffset(float offset);
    /// From 0 at the left or bottom end to 1 at the right or top end.
    float NormalizedPosition() const;
    /// Lays the content out first, so it may follow a change of the content at once.
    void SetNormalizedPosition(float position);
    /// When the middle of this part of the content is out of sight, brings it as near the view's middle as it can.
    void Reveal(const RectTransform& part);

    /// Of the content, in canvas units a second.
    Vec2 Velocity() const { return Forward() * speed; }
    void StopMovement() { speed = 0; }

    bool CatchesPointer() const override { return true; }
    bool WantsDrag(Vec2 direction) const override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { isDragging = false; }
    void OnWheel(Vec2 notches) override;

    /// With the normalised position, at the end of each frame in which the content moved.
    Signal<float> onValueChanged;

private:
    void OnFrameEnd() override;
    void OnDisable() override;

    /// The way the content moves as the offset grows.
    Vec2 Forward() const { return horizontal ? Vec2{-1, 0} : Vec2{0, 1}; }
    float Length(Vec2 size) const { return horizontal ? size.x : size.y; }
    float PointerOffset(const Pointer& pointer) const;
    void MoveTo(float offset);
    void Glide(Seconds step);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;

    bool isDragging = false;
    /// The offset less the pointer's, when the drag began.
    float grip = 0;
    float speed = 0;
    float lastOffset = 0;
};

}  // namespace pellowin
