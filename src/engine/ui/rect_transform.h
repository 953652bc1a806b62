#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace pellowin {

class Widget;

/// Distances inward from the sides of a rectangle. In a file: `[left, top, right, bottom]`, `[sides, ends]` or one
/// number.
struct Insets {
    void Read(const DataNode& node, FieldReader& reader);
    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}}; }

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// The part of its parent that a rectangle hangs on, in shares of the parent from its bottom left corner. In a file:
/// `center`, `top`, `bottom`, `left`, `right`, `top-left` and the other corners; `stretch-top`, `stretch-middle`,
/// `stretch-bottom` (full width); `stretch-left`, `stretch-center`, `stretch-right` (full height); `stretch`; or the
/// shares `[x, y]` or `[minX, minY, maxX, maxY]`.
struct Anchors {
    void Read(const DataNode& node, FieldReader& reader);
    bool operator==(const Anchors&) const = default;

    Vec2 min{0, 0};
    Vec2 max{1, 1};
};

/// The rectangle of an interface object, in canvas units with y up. Its pivot is the object's position, and writing
/// either one moves the other. Below a `Canvas`, world positions are screen pixels.
///
///     RectTransform: {anchor: top-left, pos: [20, -20], size: [200, 80]}  # the pivot defaults to the anchor
///     RectTransform: {pos: [0, 100], size: [200, 80]}                     # from the parent's centre
///     RectTransform: {anchor: stretch-top, size: [-40, 120]}              # a stretched side adds to the parent's
///     RectTransform: {stretch: [10, 20, 10, 0]}                           # insets, unless `anchor` is another than
///     `stretch`
///
/// An object that has none is given one that fills its parent.
class RectTransform final : public Component {
public:
    static RectTransform& Of(Object& object) { return object.GetOrAdd<RectTransform>(); }

    void Fields(FieldList& fields) override;
    void Validate() override;

    Anchors GetAnchors() const { return anchors.value_or(Anchors{}); }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot.value_or(Vec2{0.5f, 0.5f}); }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond what the anchors span.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 size) { sizeDelta = size; }
    Vec2 Size() const;
    /// Whatever the anchors are. True when that changed it.
    bool SetSize(Vec2 size);

    /// Around the pivot.
    Rect LocalRect() const;
    /// In screen pixels from the bottom left.
    Rect ScreenRect() const { return GetObject().LocalToWorld().ApplyToRect(LocalRect()); }
    Vec2 ScreenToLocal(Vec2 screenPoint) const { return GetObject().InverseTransformPoint(screenPoint).XY(); }

    /// Lays out this object and all that is active below it at once. Every frame does so before it draws.
    void LayOutNow() { LayOut(ParentRect()); }
    /// `LocalRect` as of the last layout.
    const Rect& LaidOutRect() const { return laidOut; }
    /// For layout groups: puts it at `slot`, measured from the parent's top left corner. Asking for the same slot again
    /// does nothing, so an animation or a drag may move it in between. True when its size changed.
    bool AssignSlot(const Rect& slot);
    /// The widgets of its object. Valid until a component is added or removed.
    std::span<const Ref<Widget>> Widgets();

private:
    void OnCreate() override { Place(ParentRect()); }

    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parent) const;
    Rect RectIn(const Rect& parent) const;
    bool WasMovedDirectly() const { return GetObject().LocalPosition().XY() != placedAt; }
    void Place(const Rect& parent);
    void LayOut(const Rect& parent);

    std::optional<Anchors> anchors;
    std::optional<Vec2> pivot;
    std::optional<Insets> stretch;
    Vec2 anchoredPosition;
    Vec2 sizeDelta;

    /// The local position that was last written from here.
    Vec2 placedAt;
    Rect laidOut;
    std::optional<Rect> assignedSlot;
    std::vector<Ref<Widget>> widgets;
    std::size_t componentsSeen = 0;
};

}  // namespace pellowin
