#pragma once

#include "engine/scene/component.h"

namespace pellowin {

struct ParallaxLayer {
    void Fields(FieldList& fields);

    Ref<Object> layerTransform;
    /// 1 moves it with the camera, and 0 leaves it in place.
    float speed = 0.5f;
    /// When above 0, a child that has fallen half this far behind the camera comes round again ahead of it.
    float wrap = 0;
};

/// Scrolls the layers of the scenery. Where a layer is depends only on where the camera is, so that scenery which
/// appears far down the road is right once the camera is back at the start.
class BackgroundController final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnEnable() override { FollowTheCamera(); }
    void OnFrameEnd() override { FollowTheCamera(); }

    void FollowTheCamera();

    std::vector<ParallaxLayer> layers;
    /// The main camera when unset.
    Ref<Object> cameraTransform;
};

}  // namespace pellowin
