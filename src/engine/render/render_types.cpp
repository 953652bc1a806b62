/*
 * Registers the components of this folder under their class names; `Renderer` is absent because
 * its pure `Bounds` makes it abstract.
 */
#include "engine/render/render_types.h"

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace pellowin {

void AddRenderTypes(TypeRegistry& types) {
    types.Add<Camera>("Camera");
    types.Add<LineRenderer>("LineRenderer");
    types.Add<SortingGroup>("SortingGroup");
    types.Add<SpriteRenderer>("SpriteRenderer");
}

}  // namespace pellowin
