#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/vector.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/pixels.h"

namespace pellowin {

/// Where a picture lies in the array texture.
struct TextureRegion {
    Vec2 origin;  ///< The texture coordinates of its bottom left corner.
    Vec2 extent;  ///< From there to its top right corner.
    float layer = 0;

    Vec2 At(Vec2 uv) const { return origin + extent * uv; }
};

/// One array texture, bound to unit 0, that takes pictures of any size. An owner claims
/// whole rows of a layer and packs its pictures into them, so releasing it leaves no crumbs behind.
class TextureStore {
public:
    using Owner = int;

    static constexpr int kSide = 2048;

    /// Forgets all pictures. The old texture goes before the new one comes, so the two never take memory together.
    void Reset(int layers);
    /// Empty when there is no room. `size` is how much of the picture, from its top left corner, the region spans, in
    /// texels.
    std::optional<TextureRegion> Add(const Pixels& picture, Vec2 size, Owner owner);
    void Release(Owner owner);

    int Layers() const { return static_cast<int>(rowOwners.size()) / kSide; }
    std::size_t Bytes() const { return rowOwners.size() * kSide * sizeof(std::uint32_t); }

private:
    /// `row` counts through all layers.
    struct Space {
        Owner owner;
        int x, row, width, height;
    };

    static constexpr Owner kNobody = -1;

    std::optional<Space> Allocate(int width, int height, Owner owner);
    std::optional<Space> TakeSpace(int width, int height, Owner owner);
    std::optional<Space> ClaimRows(int height, Owner owner);

    GlObject texture;
    std::vector<Owner> rowOwners;
    std::vector<Space> spaces;  ///< What is still free in claimed rows.
};

}  // namespace pellowin
