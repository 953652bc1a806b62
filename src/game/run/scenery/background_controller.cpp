/*
 * Places each scenery layer from the camera's x, on enabling and at the end of each frame. No
 * movement is added up, so a jump of the camera leaves no drift.
 */
#include "game/run/scenery/background_controller.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace pellowin {
namespace {

void WrapChildren(const Object& layer, float centerX, float width) {
    for (Object* child : layer.Children()) {
        // Counts whole widths to the centre. With the centre at 100, a child at 30 and a width of
        // 40, 1.75 rounds to 2 and the child lands at 110.
        const float turns = std::round((centerX - child->Position().x) / width);
        child->SetLocalPosition(child->LocalPosition() + Vec3{turns * width, 0});
    }
}

}  // namespace

void ParallaxLayer::Fields(FieldList& fields) {
    fields.Add("layerTransform", layerTransform).Required();
    fields.Add("speed", speed);
    fields.Add("wrap", wrap);
}

void BackgroundController::Fields(FieldList& fields) {
    fields.Add("layers", layers);
    fields.Add("cameraTransform", cameraTransform);
}

void BackgroundController::FollowTheCamera() {
    if (!cameraTransform && Camera::Main()) cameraTransform = &Camera::Main()->GetObject();
    const float cameraX = cameraTransform ? cameraTransform->Position().x : 0;
    for (const ParallaxLayer& layer : layers) {
        Object& object = *layer.layerTransform;
        object.SetLocalPosition({cameraX * layer.speed, object.LocalPosition().y});
        // Comes after the layer has moved, since the children's world positions depend on it.
        if (layer.wrap > 0) WrapChildren(object, cameraX, layer.wrap);
    }
}

}  // namespace pellowin
