/*
 * Turns anchors, pivot, position and size into a rectangle and lays out the tree of objects below
 * it. `Validate` first settles the fields that were read. A layout then places each object against
 * its parent's rectangle, lays out the active children against the result, and lets the object's
 * widgets rearrange, with another round while one reports a change. `placedAt` ties this to the
 * object's own position: when the two differ, something else moved the object, and that move is
 * taken over instead of undone.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <array>

#include "engine/ui/widget.h"

namespace pellowin {
namespace {

/// A fitter that follows a group that follows its children settles within this many rounds.
constexpr int kMaxLayoutRounds = 4;
/// A smaller difference between two lengths is rounding, in canvas units.
constexpr float kSameLength = 0.01f;

struct NamedAnchors {
    std::string_view name;
    Anchors anchors;
};

constexpr std::array<NamedAnchors, 16> kNamedAnchors{{
    {"top-left", {{0, 1}, {0, 1}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"stretch-top", {{0, 1}, {1, 1}}},
    {"stretch-middle", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-center", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
    {"stretch", {{0, 0}, {1, 1}}},
}};

constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kTopLeft{0, 1};

}  // namespace

void Insets::Read(const DataNode& node, FieldReader& reader) {
    if (node.children.size() == 4) {
        const auto sides = ReadAs<std::vector<float>>(node, reader);
        *this = {sides[0], sides[1], sides[2], sides[3]};
    } else if (node.IsScalar() || node.children.size() == 2) {
        // `[10, 20]` gives 10 at the left and right, 20 at the top and bottom.
        const auto pair = ReadAs<Vec2>(node, reader);
        *this = {pair.x, pair.y, pair.x, pair.y};
    } else {
        node.Expected("[left, top, right, bottom], [sides, ends] or a number");
    }
}

void Anchors::Read(const DataNode& node, FieldReader& reader) {
    if (node.children.size() == 4) {
        const auto shares = ReadAs<std::vector<float>>(node, reader);
        *this = {{shares[0], shares[1]}, {shares[2], shares[3]}};
    } else if (node.IsList()) {
        // Both anchors fall on one point, so the parent's size adds nothing to the rectangle's.
        min = max = ReadAs<Vec2>(node, reader);
    } else {
        const auto named = std::ranges::find(kNamedAnchors, node.text, &NamedAnchors::name);
        if (named == kNamedAnchors.end()) node.Expected("an anchor such as center, top-left or stretch-top");
        *this = named->anchors;
    }
}

void RectTransform::Fields(FieldList& fields) {
    fields.Add("anchor", anchors);
    fields.Add("pivot", pivot);
    fields.Add("pos", anchoredPosition);
    fields.Add("size", sizeDelta);
    fields.Add("stretch", stretch);
}

void RectTransform::Validate() {
    if (stretch && GetAnchors() == Anchors{}) {
        // With the default pivot, `[10, 20, 10, 0]` gives a size delta of (-20, -20) and a
        // position of (10, 0) + (-10, -10) = (0, -10).
        sizeDelta = -stretch->Total();
        anchoredPosition = Vec2{stretch->left, stretch->bottom} + sizeDelta * Pivot();
    } else if (!anchors && (anchoredPosition != Vec2{} || sizeDelta != Vec2{})) {
        anchors = Anchors{kCenter, kCenter};
    }
    // Comes after the anchors are settled, since it takes their middle: `top-left` gives (0, 1).
    if (!pivot) pivot = (GetAnchors().min + GetAnchors().max) / 2;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Read before the anchors change, because a direct move is measured from the old anchor point.
    const Vec2 position = AnchoredPosition();
    anchors = Anchors{min, max};
    SetAnchoredPosition(position);
}

Vec2 RectTransform::AnchoredPosition() const {
    return WasMovedDirectly() ? GetObject().LocalPosition().XY() - AnchorPoint(ParentRect()) : anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchoredPosition = position;
    // Marks the current position as seen. Otherwise `Place` would take an earlier direct move for
    // the latest wish and overwrite the position just given.
    placedAt = GetObject().LocalPosition().XY();
    Place(ParentRect());
}

Vec2 RectTransform::Size() const {
    const Anchors span = GetAnchors();
    return span.min == span.max ? sizeDelta : RectIn(ParentRect()).Size();
}

bool RectTransform::SetSize(Vec2 size) {
    // What the anchors add. Stretched over a parent 400 wide with a delta of -40, the width is 360
    // and this is 400, so asking for 300 stores a delta of -100.
    const Vec2 spanned = Size() - sizeDelta;
    if ((size - spanned - sizeDelta).Length() < kSameLength) return false;
    sizeDelta = size - spanned;
    return true;
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size * Pivot(), size - size * Pivot()};
}

bool RectTransform::AssignSlot(const Rect& slot) {
    const bool wasResized = (slot.Size() - Size()).Length() >= kSameLength;
    // The size counts too: if it was changed since, the same slot is applied again, position
    // included.
    if (assignedSlot == slot && !wasResized) return false;
    assignedSlot = slot;
    anchors = Anchors{kTopLeft, kTopLeft};
    sizeDelta = slot.Size();
    // `slot.min` is the bottom left corner. A slot of 100 by 50 in the parent's top left corner
    // has its minimum at (0, -50), which puts a central pivot at (50, -25).
    SetAnchoredPosition(slot.min + sizeDelta * Pivot());
    return wasResized;
}

std::span<const Ref<Widget>> RectTransform::Widgets() {
    const auto components = GetObject().Components();
    // Swapping one widget for another can leave the count as it was, but the old reference is then
    // empty.
    const bool isAnyGone = std::ranges::any_of(widgets, [](const Ref<Widget>& widget) { return !widget; });
    if (componentsSeen != components.size() || isAnyGone) {
        componentsSeen = components.size();
        widgets.clear();
        for (const auto& component : components) {
            if (Widget* widget = component->As<Widget>()) widgets.emplace_back(widget);
        }
    }
    return widgets;
}

Rect RectTransform::ParentRect() const {
    for (const Object* above = GetObject().Parent(); above; above = above->Parent()) {
        // Objects without a rectangle are skipped on the way up. The one found may need its own
        // parent's size, so this can climb further.
        if (const RectTransform* rect = above->Get<RectTransform>()) return rect->LocalRect();
    }
    return {};
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    const Anchors span = GetAnchors();
    // The pivot picks a point between the anchors: in a parent 200 wide that starts at -100,
    // anchors 0 to 1 and pivot 0.25 give -100 + 200 * 0.25 = -50.
    return parent.min + parent.Size() * (span.min + (span.max - span.min) * Pivot());
}

Rect RectTransform::RectIn(const Rect& parent) const {
    const Anchors span = GetAnchors();
    const Vec2 size = parent.Size() * (span.max - span.min) + sizeDelta;
    // Relative to the pivot: 200 by 80 with pivot (0, 1) runs from (0, -80) to (200, 0).
    return {-size * Pivot(), size - size * Pivot()};
}

void RectTransform::Place(const Rect& parent) {
    Object& object = GetObject();
    // Takes over a direct move before the position is written below, which would lose it.
    if (WasMovedDirectly()) anchoredPosition = object.LocalPosition().XY() - AnchorPoint(parent);
    placedAt = AnchorPoint(parent) + anchoredPosition;
    object.SetLocalPosition({placedAt, object.LocalPosition().z});
    laidOut = RectIn(parent);
}

void RectTransform::LayOut(const Rect& parent) {
    bool wasResized = true;
    // The children need `laidOut`, so this object is placed first; its widgets come last, when the
    // children are in place. A change repeats the whole subtree, and the limit stops widgets that
    // never agree.
    for (int round = 0; wasResized && round < kMaxLayoutRounds; ++round) {
        Place(parent);
        for (Object* child : GetObject().Children()) {
            if (child->IsActive()) Of(*child).LayOut(laidOut);
        }
        wasResized = false;
        for (const Ref<Widget>& widget : Widgets()) {
            if (widget->IsRunning() && widget->Arrange()) wasResized = true;
        }
    }
}

}  // namespace pellowin
