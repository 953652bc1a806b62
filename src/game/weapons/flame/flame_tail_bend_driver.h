#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class Renderer;

/// Lets the tail of a flame lag behind as its object turns, through the shader's "_BendAmount".
class FlameTailBendDriver final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnUpdate() override;

    /// The renderers whose materials bend alike.
    std::vector<Ref<Renderer>> flameMaterial;
    /// The bend for each degree turned in a frame.
    float bendSensitivity = 0.1f;
    float smoothSpeed = 5;

    Degrees _lastZRotation = 0;
    float _currentBend = 0;
};

}  // namespace pellowin
