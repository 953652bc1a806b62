#pragma once

#include "engine/scene/component.h"

namespace pellowin {

/// Blows the wind through its object's sprite: it winds on the "_Phase" of the shader "flutter", which ripples
/// whatever trails behind, be it a ponytail, a scarf or a cape.
class Flutter final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnUpdate() override;

    float wavesPerSecond = 1;
    /// From 0 to 1.
    float phase = 0;
};

}  // namespace pellowin
