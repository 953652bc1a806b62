#include "engine/render/gl/texture_cache.h"

#include <algorithm>

#include "core/log.h"
#include "engine/scene/scene.h"

namespace pellowin {
namespace {

// A sprite's owner in the store is its atlas.
constexpr TextureStore::Owner kWhiteOwner = -2;
constexpr TextureStore::Owner kStencilOwner = -3;

/// Up to this art scale a window cannot show what half the resolution would lose of fine art.
constexpr float kSmallWindowScale = 0.57f;
constexpr float kFineBakeScale = 0.7f;
/// Backdrops are never shown small, and crumbs gain nothing, so only sprites between these sides get smaller copies.
constexpr int kSmallestCopiedSide = 12;
constexpr int kLargestCopiedSide = 512;
/// Bilinear filtering skips no texel until a picture is shown at half its size.
constexpr float kMostTexelsPerPixel = 2.05f;

/// Enough for a level with all its interface.
constexpr int kSmallWindowLayers = 3;
constexpr int kLargeWindowLayers = 5;
constexpr Seconds kIdleTime = 2;
/// A texture that is full again this soon after it was emptied is too small.
constexpr Seconds kShortestRefillTime = 10;
constexpr std::size_t kStencilBudget = TextureStore::kSide * TextureStore::kSide / 2;

Pixels PictureOf(const SpriteInfo& sprite) {
    try {
        return Pixels::LoadPng(sprite.file);
    } catch (const std::exception& error) {
        Log::Exception(error);
        return {RoundToInt(sprite.bakedSize.x), RoundToInt(sprite.bakedSize.y)};
    }
}

}  // namespace

void TextureCache::Prepare(const DrawList& list, float artScale) {
    if (const bool small = artScale <= kSmallWindowScale; small != halvesFineArt) {
        halvesFineArt = small;
        Restart(small ? kSmallWindowLayers : kLargeWindowLayers);
    }
    if (stencilTexels > kStencilBudget) ReleaseStencils();

    while (!LoadMissing(list)) {
        const bool isTooSmall = lastOverflow && Time::RealNow() - *lastOverflow < kShortestRefillTime;
        lastOverflow = Time::RealNow();
        Restart(store.Layers() + (isTooSmall ? 1 : 0));
    }
}

const TextureRegion& TextureCache::RegionOf(const Quad& quad) const {
    if (quad.stencil) return loadedStencils.at(quad.stencil->id);
    if (!quad.sprite) return white;

    // The less squeezed of two edges decides, so that a stretched sprite stays sharp.
    const Copies& copies = loadedSprites.at(&*quad.sprite);
    const auto texelsPerPixel = [&](const Corner& a, const Corner& b) {
        return ((a.uv - b.uv) * copies[0].extent).Length() * TextureStore::kSide / (a.position - b.position).Length();
    };
    float squeeze =
        std::min(texelsPerPixel(quad.corners[0], quad.corners[1]), texelsPerPixel(quad.corners[1], quad.corners[2]));
    std::size_t copy = 0;
    for (; copy + 1 < kCopies && squeeze > kMostTexelsPerPixel; ++copy) squeeze /= 2;
    return copies[copy];
}

const TextureRegion& TextureCache::RegionOf(Sprite sprite) const {
    return sprite ? loadedSprites.at(&*sprite)[0] : white;
}

bool TextureCache::LoadMissing(const DrawList& list) {
    // Loading may release idle atlases, so everything in use is marked first.
    missingSprites.clear();
    for (const Quad& quad : list.Quads()) MarkUsed(quad.sprite);
    for (const DrawList::PlacedDraw& placed : list.InstancedDraws()) MarkUsed(placed.draw.material->texture);

    // The tallest go first, and the rest fill the rows beside them.
    std::ranges::sort(missingSprites, std::greater(),
                      [this](const SpriteInfo* sprite) { return sprite->bakedSize.y / (IsHalved(*sprite) ? 2 : 1); });
    return std::ranges::all_of(missingSprites, [this](const SpriteInfo* sprite) { return LoadSprite(*sprite); }) &&
           std::ranges::all_of(list.Quads(),
                               [this](const Quad& quad) { return !quad.stencil || LoadStencil(*quad.stencil); });
}

bool TextureCache::LoadSprite(const SpriteInfo& sprite) {
    Pixels picture = PictureOf(sprite);
    Vec2 size = sprite.bakedSize;
    const auto halve = [&] {
        picture = picture.Halved();
        size = size / 2;
    };
    if (IsHalved(sprite)) halve();

    Copies copies;
    for (auto copy = copies.begin(); copy != copies.end(); ++copy) {
        const std::optional<TextureRegion> region = Store(picture, size, sprite.atlas);
        if (!region) return false;
        std::fill(copy, copies.end(), *region);
        const int side = std::max(picture.width, picture.height);
        if (side < kSmallestCopiedSide || side > kLargestCopiedSide) break;
        halve();
    }
    loadedSprites[&sprite] = copies;
    return true;
}

bool TextureCache::LoadStencil(const Stencil& stencil) {
    if (loadedStencils.contains(stencil.id)) return true;
    Pixels picture(stencil.width, stencil.height);
    std::ranges::transform(stencil.coverage, picture.rgba.begin(),
                           [](std::uint32_t coverage) { return coverage * 0x01010101u; });
    const Vec2 size{static_cast<float>(stencil.width), static_cast<float>(stencil.height)};
    const std::optional<TextureRegion> region = Store(picture, size, kStencilOwner);
    if (!region) return false;
    loadedStencils[stencil.id] = *region;
    stencilTexels += picture.rgba.size();
    return true;
}

std::optional<TextureRegion> TextureCache::Store(const Pixels& picture, Vec2 size, TextureStore::Owner owner) {
    std::optional<TextureRegion> region;
    do {
        region = store.Add(picture, size, owner);
    } while (!region && ReleaseIdlestAtlas());
    return region;
}

void TextureCache::Restart(int layers) {
    ReleaseStencils();
    store.Reset(layers);
    loadedSprites.clear();
    atlasUses.clear();
    white = store.Add(Pixels(1, 1, ~0u), {1, 1}, kWhiteOwner).value();
}

void TextureCache::MarkUsed(Sprite sprite) {
    if (!sprite) return;
    atlasUses[sprite->atlas] = Time::RealNow();
    if (!loadedSprites.contains(&*sprite) && std::ranges::count(missingSprites, &*sprite) == 0) {
        missingSprites.push_back(&*sprite);
    }
}

bool TextureCache::ReleaseIdlestAtlas() {
    const auto idlest = std::ranges::min_element(atlasUses, {}, [](const auto& use) { return use.second; });
    if (idlest == atlasUses.end() || Time::RealNow() - idlest->second < kIdleTime) return false;
    std::erase_if(loadedSprites, [&](const auto& entry) { return entry.first->atlas == idlest->first; });
    store.Release(idlest->first);
    atlasUses.erase(idlest);
    return true;
}

void TextureCache::ReleaseStencils() {
    store.Release(kStencilOwner);
    loadedStencils.clear();
    stencilTexels = 0;
}

bool TextureCache::IsHalved(const SpriteInfo& sprite) const {
    return *halvesFineArt && sprite.bakeScale >= kFineBakeScale;
}

}  // namespace pellowin
