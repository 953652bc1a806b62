/*
 * Places a sprite by its object's transform and draws it in one of four modes, using `LocalBounds`
 * for the area and `Placement` for the transform.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/sprite_shapes.h"
#include "engine/scene/object.h"

namespace pellowin {

void SpriteRenderer::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    fields.Add("sprite", sprite);
    fields.Add("drawMode", drawMode);
    fields.Add("size", size);
    fields.Add("flipX", flipX);
    fields.Add("flipY", flipY);
}

Rect SpriteRenderer::Bounds() const {
    return Placement().ApplyToRect(LocalBounds());
}

Rect SpriteRenderer::LocalBounds() const {
    const Rect own = Shown().WorldBounds();
    if (own.IsEmpty() || drawMode == SpriteDrawMode::Simple || drawMode == SpriteDrawMode::Endless) return own;
    // Scaling both ends about the pivot at 0 keeps its share: -0.5 to 1.5 at size 6 is stretched
    // by 3 to -1.5 to 4.5, with a quarter still to the left. The empty case has returned above, so
    // neither division is by 0.
    const Vec2 stretch{size.x < 0 ? 1 : size.x / own.Width(), size.y < 0 ? 1 : size.y / own.Height()};
    return {own.min * stretch, own.max * stretch};
}

void SpriteRenderer::Draw(DrawList& list, const Camera&) {
    const Sprite shown = Shown();
    if (!shown) return;
    Rect area = LocalBounds();
    if (drawMode == SpriteDrawMode::Simple) return list.AddRect(Placement(), area, shown, OwnPaint());
    if (drawMode == SpriteDrawMode::Sliced)
        return DrawSliced(list, Placement(), area, shown, 1 / kArtPixelsPerUnit, OwnPaint());

    const Vec2 tileSize = shown.WorldBounds().Size();
    // The corner of the reference tile, moved back by the fraction of the offset: 3.25 shifts it a
    // quarter tile left. It must be computed before an endless area is widened, while `area.min`
    // is still finite.
    const Vec2 corner =
        area.min - tileSize * Vec2{Repeat(material.textureOffset.x, 1), Repeat(material.textureOffset.y, 1)};
    if (drawMode == SpriteDrawMode::Endless) {
        area.min.x = -kUnlimited;
        area.max.x = kUnlimited;
    }
    DrawTiled(list, Placement(), area, shown, {corner, corner + tileSize}, OwnPaint());
}

Matrix SpriteRenderer::Placement() const {
    Matrix placement = GetObject().LocalToWorld();
    // Turning an axis round mirrors the sprite about its pivot, as the origin stays put.
    if (flipX) placement.right = -placement.right;
    if (flipY) placement.up = -placement.up;
    return placement;
}

}  // namespace pellowin
