#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/texture_store.h"
#include "engine/render/pixels.h"

namespace pellowin {

/// Keeps the pictures that frames use in one array texture, so that a single draw call can mix them all.
///
/// A sprite is loaded when it is first drawn, at no finer a resolution than the window can show. When room runs out,
/// an atlas that is not in use gives way; failing that the texture is emptied and filled anew, and it grows only when
/// that comes round too often. Each sprite comes with smaller copies, among which the processor picks:
/// a software rasteriser samples about a fifth faster without mipmaps.
class TextureCache {
public:
    /// Loads whatever `list` needs. `artScale` is how many window pixels one pixel of interface art covers.
    void Prepare(const DrawList& list, float artScale);

    /// Where the picture of a quad of the prepared list is, in the copy that suits its size on the screen.
    const TextureRegion& RegionOf(const Quad& quad) const;
    const TextureRegion& RegionOf(Sprite sprite) const;

    /// The memory that the texture takes.
    std::size_t Bytes() const { return store.Bytes(); }

private:
    static constexpr std::size_t kCopies = 3;
    /// Each half the size of the one before; those that a picture lacks repeat its smallest.
    using Copies = std::array<TextureRegion, kCopies>;

    /// These answer false, or nothing, when they run out of room.
    bool LoadMissing(const DrawList& list);
    bool LoadSprite(const SpriteInfo& sprite);
    bool LoadStencil(const Stencil& stencil);
    std::optional<TextureRegion> Store(const Pixels& picture, Vec2 size, TextureStore::Owner owner);

    void Restart(int layers);
    void MarkUsed(Sprite sprite);
    bool ReleaseIdlestAtlas();
    void ReleaseStencils();
    bool IsHalved(const SpriteInfo& sprite) const;

    TextureStore store;
    /// When each atlas that has sprites in the store was last drawn from.
    std::unordered_map<int, double> atlasUses;
    std::unordered_map<const SpriteInfo*, Copies> loadedSprites;
    std::unordered_map<std::uint64_t, TextureRegion> loadedStencils;
    std::vector<const SpriteInfo*> missingSprites;
    std::optional<double> lastOverflow;
    TextureRegion white;
    std::size_t stencilTexels = 0;
    std::optional<bool> halvesFineArt;
};

}  // namespace pellowin
