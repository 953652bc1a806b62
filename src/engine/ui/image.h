#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/sprite_shapes.h"
#include "engine/ui/widget.h"

namespace pellowin {

enum class ImageMode {
    Stretch,  ///< Over the rectangle. A sprite's slice borders keep their size.
    Fit,      ///< As large as fits, with its aspect preserved.
    Cover,    ///< Fills the rectangle with its aspect preserved, and is cut at the sides.
    Tile,
};

/// A sprite, or without one a plain colour, over its rectangle. It stops the pointer unless `raycastTarget` is off. A
/// rectangle that is given a place but no size takes the sprite's.
///
/// Fields: `sprite`, `color`, `mode`, `fillAmount` (0 to 1) and `fillFrom`, `pixelSize` (scales slice borders and
/// tiles), `saturation` (0 is grey), `material` (see `Material`).
class Image final : public Graphic {
public:
    Image() { SetRaycastTarget(true); }

    void Fields(FieldList& fields) override;

    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = value; }
    /// Shown in place of the sprite while it is set.
    void SetOverrideSprite(Sprite value) { overrideSprite = value; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
    void SetFillFrom(FillDirection direction) { fillFrom = direction; }
    /// Gives the rectangle the size at which the sprite was drawn.
    void SetNativeSize();

    void Draw(DrawList& list, const Matrix& transform, const Look& look) override;

    Material material;

private:
    void OnCreate() override;

    void DrawStretched(DrawList& list, const Matrix& transform, Sprite shown, const Paint& paint) const;

    Sprite sprite;
    Sprite overrideSprite;
    ImageMode mode = ImageMode::Stretch;
    float fillAmount = 1;
    FillDirection fillFrom = FillDirection::FromLeft;
    float pixelSize = 1;
    float saturation = 1;
};

}  // namespace pellowin
