#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/designer_event.h"
#include "engine/ui/controls/control.h"

namespace pellowin {

class Image;

/// Raises `onClick` for a tap. Its `image`, by default the one on its own object, shows the optional `pressedSprite`
/// and `disabledSprite`.
class Button final : public Control, public IPointerClickHandler {
public:
    Button() : Control(kPressScale) {}

    void Fields(FieldList& fields) override;
    void Actions(ActionList& actions) override;

    /// Null when it has none.
    Image* GetImage() const;
    /// As a tap does: nothing unless it is usable.
    void Click();

    bool Arrange() override;
    void OnPointerClick(const Pointer&) override { Click(); }

    DesignerEvent onClick;

private:
    static constexpr float kPressScale = 0.93f;

    Ref<Image> image;
    Sprite pressedSprite;
    Sprite disabledSprite;
};

}  // namespace pellowin
