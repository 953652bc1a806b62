/*
 * Packs pictures into the layers of one array texture, with rows numbered through all layers: row
 * 5000 is row 904 of layer 2. Add pads a picture, has Allocate find it a place and uploads it
 * there. Allocate prefers free space in rows its owner already holds and claims new rows
 * otherwise, then puts the remainder back on the list. Reset must come first, since there are no
 * rows before it.
 */
#include "engine/render/gl/texture_store.h"

#include <algorithm>
#include <stdexcept>

namespace pellowin {
namespace {

/// The repeated edge round each picture keeps its neighbours out of the filter, and lets tiles meet without a seam.
constexpr int kGutter = 1;
constexpr int kFewestRows = 64;
constexpr int kSmallestUsefulSide = 6;

}  // namespace

void TextureStore::Reset(int layers) {
    // Storage made by glTexStorage3D cannot be resized, so another layer count needs a new
    // texture. With the same count the old pixels stay until they are overwritten.
    if (layers != Layers()) {
        texture = GlObject::Generate<glGenTextures, glDeleteTextures>();
        glBindTexture(GL_TEXTURE_2D_ARRAY, texture.Name());
        glFinish();  // The driver keeps the old texture while a frame still reads it.
        glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, kSide, kSide, layers);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    rowOwners.assign(static_cast<std::size_t>(layers) * kSide, kNobody);
    spaces.clear();
}

std::optional<TextureRegion> TextureStore::Add(const Pixels& picture, Vec2 size, Owner owner) {
    const Pixels padded = picture.Padded(kGutter);
    const std::optional<Space> space = Allocate(padded.width, padded.height, owner);
    if (!space) return std::nullopt;
    const int layer = space->row / kSide;
    const int y = space->row % kSide;
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, space->x, y, layer, padded.width, padded.height, 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, padded.rgba.data());

    // Pictures are stored top row first, so the bottom edge has the larger y and the extent's y is
    // negative. A 30 by 20 picture at x 0, row 0 starts at (1, 21) and extends by (30, -20)
    // texels.
    const Vec2 bottomLeft{static_cast<float>(space->x + kGutter), static_cast<float>(y + kGutter) + size.y};
    return TextureRegion{bottomLeft / kSide, Vec2{size.x, -size.y} / kSide, static_cast<float>(layer)};
}

void TextureStore::Release(Owner owner) {
    std::ranges::replace(rowOwners, owner, kNobody);
    // The free spaces must go with the rows, or this owner could later write into rows that
    // another has claimed.
    std::erase_if(spaces, [owner](const Space& space) { return space.owner == owner; });
}

std::optional<TextureStore::Space> TextureStore::Allocate(int width, int height, Owner owner) {
    // The size includes the gutter, so a picture's side may be 2046 at most. This throws because
    // releasing other pictures could not help.
    if (width > kSide || height > kSide) throw std::runtime_error("a picture is larger than a texture layer");
    const std::optional<Space> taken = TakeSpace(width, height, owner);
    if (!taken) return std::nullopt;

    // The cut runs along whichever side leaves the larger piece whole.
    Space beside{owner, taken->x + width, taken->row, taken->width - width, height};
    Space below{owner, taken->x, taken->row + height, width, taken->height - height};
    // For 100 by 40 in a space of 2048 by 64, the piece beside would cover 1948 * 64 texels and
    // the one below 2048 * 24, so the one beside gets the full height.
    if (beside.width * taken->height > below.height * taken->width) {
        beside.height = taken->height;
    } else {
        below.width = taken->width;
    }
    for (const Space& rest : {beside, below}) {
        if (std::min(rest.width, rest.height) >= kSmallestUsefulSide) spaces.push_back(rest);
    }
    return taken;
}

std::optional<TextureStore::Space> TextureStore::TakeSpace(int width, int height, Owner owner) {
    auto best = spaces.end();
    for (auto space = spaces.begin(); space != spaces.end(); ++space) {
        const bool fits = space->owner == owner && space->width >= width && space->height >= height;
        // The lowest space that fits wins, which saves tall ones for tall pictures.
        if (fits && (best == spaces.end() || space->height < best->height)) best = space;
    }
    if (best == spaces.end()) return ClaimRows(std::max(height, kFewestRows), owner);
    const Space taken = *best;
    spaces.erase(best);
    return taken;
}

std::optional<TextureStore::Space> TextureStore::ClaimRows(int height, Owner owner) {
    int run = 0;
    for (int row = 0; row < std::ssize(rowOwners); ++row) {
        // A run must not cross into the next layer, because a picture is uploaded to a single one.
        if (row % kSide == 0) run = 0;
        run = rowOwners[static_cast<std::size_t>(row)] == kNobody ? run + 1 : 0;
        if (run < height) continue;
        const int first = row + 1 - height;
        std::fill_n(rowOwners.begin() + first, height, owner);
        return Space{owner, 0, first, kSide, height};
    }
    return std::nullopt;
}

}  // namespace pellowin
