/*
 * Scales, centres and pads the items of sideways lists, and lights the dot of the page in view.
 * The signed distance from an item to the middle of the viewport drives both scaling and snapping.
 * The carousel keeps its layout wait and its snap in one routine handle, so no snap starts until
 * the wait has ended, and a drag stops whichever is running.
 */
#include "game/ui/menus/scrolling/scroll_helpers.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace pellowin {
namespace {

constexpr float kSettledWidthChange = 0.1f;
constexpr float kSnappedDistance = 0.05f;

}  // namespace

void ScrollViewScaler::Fields(FieldList& fields) {
    fields.Add("scrollRect", scrollRect).Required();
    fields.Add("content", content).Required();
    fields.Add("maxScale", maxScale);
    fields.Add("minScale", minScale);
    fields.Add("scaleDistance", scaleDistance);
}

void ScrollViewScaler::UpdateScale() {
    for (Object* item : content->GetObject().Children()) {
        // At the default settings an item 150 units away has a remoteness of 0.5 and a scale of
        // 1.025, halfway between 1.2 and 0.85.
        const float remoteness = std::abs(DistanceToCentre(*item)) / scaleDistance;
        item->SetLocalScale(Vec3::Uniform(Lerp(maxScale, minScale, remoteness)));
    }
}

float ScrollViewScaler::DistanceToCentre(const Object& item) const {
    // Positive when the item lies left of the middle. `SnapTo` relies on that sign.
    return (scrollRect->Viewport().ScreenRect().Center().x - item.Position().x) / Canvas::ScaleFactor();
}

void ScrollViewCarousel::Fields(FieldList& fields) {
    ScrollViewScaler::Fields(fields);
    fields.Add("snapSmoothTime", snapSmoothTime);
    fields.Add("snapVelocityThreshold", snapVelocityThreshold);
}

bool ScrollViewCarousel::WantsDrag(Vec2 direction) const {
    return scrollRect->WantsDrag(direction);
}

void ScrollViewCarousel::OnUpdate() {
    UpdateScale();
    const bool isAtRest = !scrollRect->IsDragging() && scrollRect->Velocity().Length() <= snapVelocityThreshold;
    if (!isAtRest || snapRoutine.IsRunning()) return;
    Object* closest = GetClosestItem();
    if (closest && std::abs(DistanceToCentre(*closest)) >= kSnappedDistance)
        snapRoutine = StartRoutine(SnapTo(closest));
}

/// Holds the first snap back until there are items and their layout has settled.
Routine ScrollViewCarousel::InitializeAfterLayout() {
    co_await WaitUntil([this] { return content->GetObject().ChildCount() > 0; });
    // Starting at -1 makes even a first width of 0 count as a change, so at least two passes are
    // needed: widths of 0, 900 and 900 end the wait on the third.
    for (float lastWidth = -1;; co_await NextFrame()) {
        content->LayOutNow();
        const float width = content->Size().x;
        if (std::abs(width - std::exchange(lastWidth, width)) < kSettledWidthChange) co_return;
    }
}

Routine ScrollViewCarousel::SnapTo(Ref<Object> item) {
    // An item that the list cannot bring to the middle gets as near as the ends allow.
    float offset = scrollRect->Offset();
    // An item 100 units right of the middle has a distance of -100, so an offset of 200 gives a
    // goal of 300.
    const float goal = Clamp(offset - DistanceToCentre(*item), 0.0f, scrollRect->MaxOffset());
    while (std::abs(goal - offset) >= kSnappedDistance) {
        offset = SmoothDamp(offset, goal, snapVelocity, snapSmoothTime, kUnlimited, Time::Delta());
        scrollRect->SetOffset(offset);
        co_await NextFrame();
    }
    // The loop ends while still a little short of the goal, and this closes the gap.
    scrollRect->SetOffset(goal);
}

Object* ScrollViewCarousel::GetClosestItem() const {
    Object* closest = nullptr;
    for (Object* item : content->GetObject().Children()) {
        if (!item->IsActive()) continue;
        // On a tie the earlier child stays. With no active child the result is null, and
        // `OnUpdate` then starts no snap.
        if (!closest || std::abs(DistanceToCentre(*item)) < std::abs(DistanceToCentre(*closest))) closest = item;
    }
    return closest;
}

void ScrollPaddingFix::Fields(FieldList& fields) {
    fields.Add("scrollRect", scrollRect);
    fields.Add("extraOffset", extraOffset);
}

bool ScrollPaddingFix::ApplyPadding() {
    if (!scrollRect) return false;
    HorizontalLayoutGroup& group = GetObject().Require<HorizontalLayoutGroup>();
    // A viewport 700 wide with an extra offset of -50 gives 300 on each side. Rounding to whole
    // units lets the exact comparison below recognise padding that is already in place.
    const auto side = static_cast<float>(RoundToInt(extraOffset + scrollRect->Viewport().Size().x / 2));
    Insets padding = group.Padding();
    if (padding.left == side && padding.right == side) return false;
    padding.left = padding.right = side;
    group.SetPadding(padding);
    return true;
}

void PageIndicator::Fields(FieldList& fields) {
    fields.Add("scrollRect", scrollRect).Required();
    fields.Add("dots", dots);
}

void PageIndicator::OnCreate() {
    scrollRect->onValueChanged.Add(this, &PageIndicator::ShowPageAt);
}

void PageIndicator::ShowPageAt(float normalizedPosition) {
    // Exactly 0.5 counts as the second page. Dots after the second stay off.
    const std::size_t page = normalizedPosition < 0.5f ? 0 : 1;
    for (std::size_t i = 0; i < dots.size(); ++i) dots[i]->GetObject().SetActive(i == page);
}

}  // namespace pellowin
