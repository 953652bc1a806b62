#pragma once

#include "engine/assets/asset_ref.h"
#include "engine/ui/widget.h"

namespace pellowin {

class Camera;
class SpriteRenderer;

/// Keeps a copy of the template `showcase` in the world for as long as it lives itself, and shows in its rectangle what
/// that copy's camera sees. Without a `showcase` it shows what `camera` sees.
class ShowcaseView final : public Widget {
public:
    void Fields(FieldList& fields) override;

    bool Arrange() override;
    void Draw(DrawList& list, const Matrix& transform, const Look& look) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    TemplateRef showcase;
    Ref<Object> stage;
    Ref<Camera> camera;
};

/// Makes `background` cover the camera's view, and scales `character` so that its first sprite takes
/// `characterWidthPercent` of the view's width.
class CharacterShowcaseScaler final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnFrameEnd() override;
    void Fit();

    Ref<Camera> renderCamera;
    Ref<SpriteRenderer> background;
    Ref<Object> character;
    float characterWidthPercent = 0.35f;
    float lastAspect = 0;
};

}  // namespace pellowin
