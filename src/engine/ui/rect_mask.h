#pragma once

#include "engine/ui/widget.h"

namespace pellowin {

/// Cuts the picture and the hit area of its object and all below it to its rectangle, less `padding`.
class RectMask final : public Widget {
public:
    void Fields(FieldList& fields) override { fields.Add("padding", padding); }

    void Adjust(Look& look) const override {
        const Rect area = padding.Shrink(GetRect().LaidOutRect());
        look.clip = look.clip.Intersection(GetObject().LocalToWorld().ApplyToRect(area));
    }

private:
    Insets padding;
};

}  // namespace pellowin
