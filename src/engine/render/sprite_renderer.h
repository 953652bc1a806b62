#pragma once

#include "engine/render/renderer.h"

namespace pellowin {

enum class SpriteDrawMode {
    Simple,   ///< At the size it was drawn.
    Sliced,   ///< Stretched to `size`, all but its slice borders.
    Tiled,    ///< Repeated over `size`, and scrolled by the material's `textureOffset`.
    Endless,  ///< Repeated to the left and right as far as a camera sees, for layers of scenery.
};

/// Shows a sprite with its pivot on the object.
///
/// Fields: those of `Renderer`, and the members below.
class SpriteRenderer final : public Renderer {
public:
    void Fields(FieldList& fields) override;

    /// Of an endless sprite, one copy.
    Rect Bounds() const override;
    /// Around the pivot, before flipping.
    Rect LocalBounds() const;

    Sprite sprite;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// For `Sliced` and `Tiled`, in units; a side below 0 is the sprite's own. The pivot keeps its share of each side.
    Vec2 size{-1, -1};
    bool flipX = false;
    bool flipY = false;

private:
    void Draw(DrawList& list, const Camera& camera) override;

    Sprite Shown() const { return material.texture ? material.texture : sprite; }
    Matrix Placement() const;
};

}  // namespace pellowin
