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
/// An atlas page is loaded when one of its sprites is first drawn, at no finer a resolution than the window can show,
/// and gives way once it has long been unused. Each sprite comes with smaller copies, among which the processor picks:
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

    struct Page {
        double lastUsed = 0;
    };
    struct LoadedSprite {
        Copies copies;
        Page* page = nullptr;
    };

    void Restart(bool halveFineArt);
    void MarkUsed(Sprite sprite);
    bool ReleaseIdlestPage();
    void ReleaseStencils();
    void LoadPage(int index);
    bool IsHalved(const SpriteInfo& sprite) const;
    Copies Store(const SpriteInfo& sprite, const Pixels& page);
    void LoadStencil(const Stencil& stencil);

    TextureStore store{[this] { return ReleaseIdlestPage(); }};
    std::unordered_map<int, Page> pages;
    std::unordered_map<const SpriteInfo*, LoadedSprite> loadedSprites;
    std::unordered_map<std::uint64_t, TextureRegion> loadedStencils;
    std::vector<int> missingPages;
    TextureRegion white;
    std::size_t stencilTexels = 0;
    std::optional<bool> halvesFineArt;
};

}  // namespace pellowin
