#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class Camera;

/// Pins its object to a point near the top left corner of the view.
class CharacterUIAnchor final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnFrameEnd() override;

    /// The main camera when unset.
    Ref<Camera> renderCamera;
    /// From the left and from the top, in shares of the view.
    Vec2 offset{0.1f, 0.1f};
};

}  // namespace pellowin
