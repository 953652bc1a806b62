#pragma once

#include "engine/ui/widget.h"

namespace pellowin {

/// Fades an object with all below it (`alpha`), makes their controls deaf (`interactable`), or lets the pointer pass
/// through them: everywhere (`blocksRaycasts`), or only over the rectangle `hole`. Alpha 0 alone still blocks input.
class CanvasGroup final : public Widget {
public:
    /// False when a group on the object or above it is not interactable.
    static bool AllowsInteraction(const Object& object);

    void Fields(FieldList& fields) override;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    void SetHole(RectTransform* value) { hole = value; }

    void Adjust(Look& look) const override;

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    Ref<RectTransform> hole;
};

}  // namespace pellowin
