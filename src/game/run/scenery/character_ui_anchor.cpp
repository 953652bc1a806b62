/*
 * Puts the object back at a fixed spot of the view at the end of each frame.
 */
#include "game/run/scenery/character_ui_anchor.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace pellowin {

void CharacterUIAnchor::Fields(FieldList& fields) {
    fields.Add("renderCamera", renderCamera);
    fields.Add("offset", offset);
}

void CharacterUIAnchor::OnFrameEnd() {
    if (!renderCamera) renderCamera = Camera::Main();
    if (!renderCamera) return;
    const float depth = std::abs(renderCamera->DepthOf(GetObject().Position()));
    // Viewport y counts from the bottom, so 0.1 from the top becomes 0.9. The depth stays.
    GetObject().SetPosition(renderCamera->ViewportToWorldPoint({offset.x, 1 - offset.y, depth}));
}

}  // namespace pellowin
