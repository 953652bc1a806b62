#include "engine/render/gl/texture_cache.h"

#include <algorithm>

#include "core/log.h"
#include "engine/scene/scene.h"

namespace pellowin {
namespace {

// A page's owner in the store is its index.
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

constexpr Seconds kIdleTime = 10;
constexpr std::size_t kStencilBudget = TextureStore::kSide * TextureStore::kSide / 2;

}  // namespace

void TextureCache::Prepare(const DrawList& list, float artScale) {
    if (const bool small = artScale <= kSmallWindowScale; small != halvesFineArt) Restart(small);
    if (stencilTexels > kStencilBudget) ReleaseStencils();

    // Loading may release idle pages, so everything in use is marked first.
    missingPages.clear();
    for (const Quad& quad : list.Quads()) MarkUsed(quad.sprite);
    for (const DrawList::PlacedDraw& placed : list.InstancedDraws()) MarkUsed(placed.draw.material->texture);

    for (const int page : missingPages) LoadPage(page);
    for (const Quad& quad : list.Quads()) {
        if (quad.stencil) LoadStencil(*quad.stencil);
    }
}

const TextureRegion& TextureCache::RegionOf(const Quad& quad) const {
    if (quad.stencil) return loadedStencils.at(quad.stencil->id);
    if (!quad.sprite) return white;

    // The less squeezed of two edges decides, so that a stretched sprite stays sharp.
    const Copies& copies = loadedSprites.at(&*quad.sprite).copies;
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
    return sprite ? loadedSprites.at(&*sprite).copies[0] : white;
}

void TextureCache::Restart(bool halveFineArt) {
    halvesFineArt = halveFineArt;
    ReleaseStencils();
    store.ReleaseAll();
    loadedSprites.clear();
    pages.clear();
    white = store.Add(Pixels(1, 1, ~0u), {1, 1}, kWhiteOwner);
}

void TextureCache::MarkUsed(Sprite sprite) {
    if (!sprite) return;
    if (const auto loaded = loadedSprites.find(&*sprite); loaded != loadedSprites.end()) {
        loaded->second.page->lastUsed = Time::RealNow();
    } else if (std::ranges::count(missingPages, sprite->page) == 0) {
        missingPages.push_back(sprite->page);
    }
}

bool TextureCache::ReleaseIdlestPage() {
    const auto idlest = std::ranges::min_element(pages, {}, [](const auto& entry) { return entry.second.lastUsed; });
    if (idlest == pages.end() || Time::RealNow() - idlest->second.lastUsed < kIdleTime) return false;
    std::erase_if(loadedSprites, [&](const auto& entry) { return entry.second.page == &idlest->second; });
    store.Release(idlest->first);
    pages.erase(idlest);
    return true;
}

void TextureCache::ReleaseStencils() {
    store.Release(kStencilOwner);
    loadedStencils.clear();
    stencilTexels = 0;
}

void TextureCache::LoadPage(int index) {
    const SpriteCatalog& catalog = Shared<SpriteCatalog>();
    Pixels pixels(1, 1);
    try {
        pixels = Pixels::LoadPng(catalog.Pages()[static_cast<std::size_t>(index)]);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }

    std::vector<Sprite> tallestFirst = catalog.OnPage(index);
    std::ranges::sort(tallestFirst, std::greater(),
                      [this](Sprite sprite) { return sprite->pageRect.Height() / (IsHalved(*sprite) ? 2 : 1); });
    Page& page = pages[index] = {Time::RealNow()};
    for (const Sprite sprite : tallestFirst) loadedSprites[&*sprite] = {Store(*sprite, pixels), &page};
}

bool TextureCache::IsHalved(const SpriteInfo& sprite) const {
    return *halvesFineArt && sprite.bakeScale >= kFineBakeScale;
}

TextureCache::Copies TextureCache::Store(const SpriteInfo& sprite, const Pixels& page) {
    const Rect& place = sprite.pageRect;
    Vec2 size = place.Size();
    Pixels picture =
        page.Region(RoundToInt(place.min.x), RoundToInt(place.min.y), RoundToInt(size.x), RoundToInt(size.y));
    const auto halve = [&] {
        picture = picture.Halved();
        size = size / 2;
    };
    if (IsHalved(sprite)) halve();

    Copies copies;
    copies.fill(store.Add(picture, size, sprite.page));
    for (auto copy = copies.begin() + 1; copy != copies.end(); ++copy) {
        const int side = std::max(picture.width, picture.height);
        if (side < kSmallestCopiedSide || side > kLargestCopiedSide) break;
        halve();
        std::fill(copy, copies.end(), store.Add(picture, size, sprite.page));
    }
    return copies;
}

void TextureCache::LoadStencil(const Stencil& stencil) {
    if (loadedStencils.contains(stencil.id)) return;
    Pixels picture(stencil.width, stencil.height);
    std::ranges::transform(stencil.coverage, picture.rgba.begin(),
                           [](std::uint32_t coverage) { return coverage * 0x01010101u; });
    const Vec2 size{static_cast<float>(stencil.width), static_cast<float>(stencil.height)};
    loadedStencils[stencil.id] = store.Add(picture, size, kStencilOwner);
    stencilTexels += picture.rgba.size();
}

}  // namespace pellowin
