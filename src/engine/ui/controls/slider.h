#pragma once

#include "engine/ui/controls/control.h"

namespace pellowin {

class Image;

/// A `value` from `minValue` to `maxValue`, optionally in `wholeNumbers`. The image `fill` is filled to it, and the
/// `handle` travels across its own parent. Without `interactable` it serves as a progress bar.
class Slider final : public Control, public IDragHandler {
public:
    Slider() : Control(1) {}

    void Fields(FieldList& fields) override;

    float Value() const { return value; }
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

    bool Arrange() override;
    void OnPointerDown(const Pointer& pointer) override;
    bool WantsDrag(Vec2) const override { return IsUsable(); }
    void OnDrag(const Pointer& pointer) override { Follow(pointer); }

    /// Only for a change.
    Signal<float> onValueChanged;

private:
    void Follow(const Pointer& pointer);

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Image> fill;
    Ref<RectTransform> handle;
};

}  // namespace pellowin
