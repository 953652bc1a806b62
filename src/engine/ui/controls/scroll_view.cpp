/*
 * Scrolls by moving the content's anchored position, and reads the offset back from where the
 * content lies instead of storing it. One signed axis serves both directions, so the drag, wheel
 * and glide code is shared. A drag moves the content directly and may pull it past an end; the
 * frame end meanwhile measures the speed. Once the drag is over, the frame end uses that speed to
 * glide or spring back, then reports the position if it has changed enough.
 */
#include "engine/ui/controls/scroll_view.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace pellowin {
namespace {

/// The share of a glide's speed that is left after a second.
constexpr float kSpeedRetention = 0.1f;
/// In canvas units a second.
constexpr float kRestSpeed = 4;
/// How quickly a fling's speed follows the finger's, per second.
constexpr float kSpeedResponse = 20;
constexpr Seconds kSpringTime = 0.1f;
/// In canvas units.
constexpr float kRestDistance = 0.1f;
constexpr float kWheelNotch = 160;
/// How far the content follows a finger just beyond an end.
constexpr float kElasticity = 0.55f;

/// Follows `excess` ever less, and never as far as `limit`.
float Resisted(float excess, float limit) {
    // With a limit of 1000, an excess of 100 gives a pull of 55 and a result of about 52. Testing
    // the pull also avoids 0 / 0 when the limit is 0.
    const float pull = std::abs(excess) * kElasticity;
    return pull > 0 ? std::copysign(limit * pull / (limit + pull), excess) : 0;
}

}  // namespace

void ScrollView::Fields(FieldList& fields) {
    fields.Add("content", content).Required();
    fields.Add("viewport", viewport);
    fields.Add("horizontal", horizontal);
}

float ScrollView::Offset() const {
    const Rect view = Viewport().LocalRect();
    const Rect inside = content->LocalRect();
    const Vec2 position = content->GetObject().LocalPosition().XY();
    // When vertical, this is how far the content's top lies above the view's top, both in the
    // viewport's space.
    return horizontal ? view.min.x - inside.min.x - position.x : position.y + inside.max.y - view.max.y;
}

float ScrollView::MaxOffset() const {
    return std::max(Length(content->Size() - Viewport().Size()), 0.0f);
}

void ScrollView::SetOffset(float offset) {
    StopMovement();
    MoveTo(Clamp(offset, 0.0f, MaxOffset()));
}

float ScrollView::NormalizedPosition() const {
    const float share = InverseLerp(0, MaxOffset(), Offset());
    // Offset 0 is the top of a vertical view, which counts as 1.
    return horizontal ? share : 1 - share;
}

void ScrollView::SetNormalizedPosition(float position) {
    GetRect().LayOutNow();
    SetOffset((horizontal ? position : 1 - position) * MaxOffset());
}

void ScrollView::Reveal(const RectTransform& part) {
    const Rect view = Viewport().ScreenRect();
    const Vec2 middle = part.ScreenRect().Center();
    if (view.Contains(middle)) return;
    // Screen distances become canvas units here. A part 300 units below the middle raises a
    // vertical offset by 300, before clamping.
    const Vec2 way = (view.Center() - middle) / Canvas::ScaleFactor();
    SetOffset(Offset() + Length(way * Forward()));
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    // An exactly diagonal drag counts as vertical.
    return horizontal == (std::abs(direction.x) > std::abs(direction.y));
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    isDragging = true;
    // Keeps the grabbed point under the finger: offset 50 with the pointer at 20 gives 30, so
    // moving the pointer to 45 asks for 75.
    grip = Offset() - PointerOffset(pointer);
    StopMovement();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!isDragging) return;
    const float wanted = grip + PointerOffset(pointer);
    const float within = Clamp(wanted, 0.0f, MaxOffset());
    MoveTo(within + Resisted(wanted - within, Length(Viewport().Size())));
}

void ScrollView::OnWheel(Vec2 notches) {
    // One notch up lowers the offset by 160. Unlike a drag, the wheel cannot pass the ends,
    // because the offset is clamped.
    if (!isDragging) SetOffset(Offset() + ((horizontal ? notches.x : 0) - notches.y) * kWheelNotch);
}

void ScrollView::OnFrameEnd() {
    const Seconds step = Time::RealDelta();
    // The speed below is a division by this step.
    if (step <= 0) return;
    if (isDragging) {
        speed = Lerp(speed, (Offset() - lastOffset) / step, step * kSpeedResponse);
    } else {
        Glide(step);
    }
    // The last offset stays as it was until a report, so very slow movement adds up instead of
    // being lost.
    if (std::abs(Offset() - lastOffset) < kRestDistance) return;
    lastOffset = Offset();
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollView::OnDisable() {
    isDragging = false;
    StopMovement();
}

float ScrollView::PointerOffset(const Pointer& pointer) const {
    // Measured in the viewport, which stays put while the drag moves the content.
    return Dot(Viewport().ScreenToLocal(pointer.position), Forward());
}

void ScrollView::MoveTo(float offset) {
    content->SetAnchoredPosition(content->AnchoredPosition() + Forward() * (offset - Offset()));
}

void ScrollView::Glide(Seconds step) {
    const float offset = Offset();
    const float within = Clamp(offset, 0.0f, MaxOffset());
    if (std::abs(offset - within) > kRestDistance) {
        MoveTo(SmoothDamp(offset, within, speed, kSpringTime, kUnlimited, step));
        // Near enough to the end it lands exactly on it, which also clears the speed left by the
        // spring.
        if (std::abs(Offset() - within) <= kRestDistance) SetOffset(within);
    } else if (std::abs(speed) > kRestSpeed) {
        // The power makes the decay independent of the frame rate: after half a second about 32%
        // of the speed is left.
        speed *= std::pow(kSpeedRetention, step);
        MoveTo(offset + speed * step);
    } else {
        StopMovement();
    }
}

}  // namespace pellowin
