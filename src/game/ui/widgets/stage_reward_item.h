#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace pellowin {

class SpriteRenderer;
class WorldText;

/// A reward that pops up in the world, stays a moment, fades and destroys its object.
class StageRewardItem final : public Component {
public:
    void Fields(FieldList& fields) override;

    void Init(Sprite icon, int value);

private:
    Ref<SpriteRenderer> image;
    Ref<WorldText> amount;
    float popScale = 0.5f;
    Seconds popDuration = 0.35f;
    Seconds stayDuration = 1;
    Seconds fadeDuration = 0.3f;
    float endScale = 0.6f;
};

}  // namespace pellowin
