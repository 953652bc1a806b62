/*
 * Keeps a number within its limits and shows it as a fill and a handle position. A press or drag
 * is mapped across the track to a value, which takes the same route as one set by code, so
 * listeners hear of real changes only.
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/image.h"

namespace pellowin {

void Slider::Fields(FieldList& fields) {
    Control::Fields(fields);
    fields.Add("value", value);
    fields.Add("minValue", minValue);
    fields.Add("maxValue", maxValue);
    fields.Add("wholeNumbers", wholeNumbers);
    fields.Add("fill", fill);
    fields.Add("handle", handle);
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueWithoutNotify(wanted);
    if (value != before) onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float wanted) {
    // Clamping comes last, so the limits win over whole numbers: with a maximum of 2.5, a wanted
    // 2.9 rounds to 3 and ends at 2.5.
    value = Clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue);
}

bool Slider::Arrange() {
    const float share = NormalizedValue();
    if (fill) fill->SetFillAmount(share);
    if (handle) handle->SetAnchors({share, handle->GetAnchors().min.y}, {share, handle->GetAnchors().max.y});
    return false;
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    Follow(pointer);
}

void Slider::Follow(const Pointer& pointer) {
    if (!IsUsable()) return;
    // The handle's parent is the track, as it does not move with the handle.
    const Rect track = (handle ? RectTransform::Of(*handle->GetObject().Parent()) : GetRect()).ScreenRect();
    // On a track from 100 to 300 with values 0 to 10, a pointer at 150 gives 2.5.
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.min.x, track.max.x, pointer.position.x)));
}

}  // namespace pellowin
