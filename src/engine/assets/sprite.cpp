/*
 * Loads the baker's table of sprites once and hands out light handles to its rows. The catalog's
 * constructor parses sprites.tsv into a map, and Find and All wrap pointers to the map's entries.
 * A Sprite field read from data goes through Find, so a handle is only good while the shared
 * catalog lives.
 */
#include "engine/assets/sprite.h"

#include <algorithm>
#include <fstream>

#include "engine/assets/assets.h"

namespace pellowin {
namespace {

enum Column { kName, kWidth, kHeight, kPivotX, kPivotY, kScale, kLeft, kTop, kRight, kBottom, kColumns };

SpriteInfo ReadSprite(const std::vector<std::string_view>& cells, const std::filesystem::path& baked, int atlas) {
    // A cell that does not parse as a number counts as 0.
    const auto number = [&](Column column) { return ParseNumber<float>(cells[column]).value_or(0); };
    const Vec2 size{number(kWidth), number(kHeight)};
    // The pivot is counted from the top left with y down, while bounds have y up. A 100 by 80
    // picture with its pivot at (30, 20) has its lowest corner at (-30, -60); at scale 2 the
    // bounds run from (-15, -30) to (35, 10).
    const Vec2 lowest{-number(kPivotX), number(kPivotY) - size.y};
    const float scale = number(kScale);
    return {.name = std::string(cells[kName]),
            .file = (baked / "sprites" / cells[kName]).string() + ".png",
            .atlas = atlas,
            .bakedSize = size,
            .bounds = {lowest / scale, (lowest + size) / scale},
            .borderMin = {number(kLeft), number(kBottom)},
            .borderMax = {number(kRight), number(kTop)},
            .bakeScale = scale};
}

}  // namespace

const SpriteInfo& Sprite::operator*() const {
    if (!info) throw std::logic_error("A sprite that was never set is being used");
    return *info;
}

Rect Sprite::WorldBounds() const {
    return info ? Rect{info->bounds.min / kArtPixelsPerUnit, info->bounds.max / kArtPixelsPerUnit} : Rect{};
}

void Sprite::Read(const DataNode& node, FieldReader&) {
    *this = node.IsNull() ? Sprite() : Shared<SpriteCatalog>().Find(node.text);
    // Null is a valid way to say no sprite, so only a name that was not found is a mistake.
    if (!info && !node.IsNull()) node.Expected("a sprite's name");
}

SpriteCatalog::SpriteCatalog() {
    const std::filesystem::path& baked = Shared<Assets>().Paths().baked;
    std::ifstream index(baked / "sprites.tsv");
    if (!index) throw DataError("The art has not been baked: " + baked.string() + " holds no sprites.tsv");
    StringMap<int> atlases;
    for (std::string line; std::getline(index, line);) {
        const std::vector<std::string_view> cells = Split(line, '\t');
        if (cells.size() != kColumns) throw DataError("sprites.tsv is damaged: " + line);
        const std::string_view folder = cells[kName].substr(0, cells[kName].find('/'));
        // The size is taken before the insertion, and a folder seen before keeps its number: a/x,
        // a/y and b/z get 0, 0 and 1.
        const int atlas = atlases.emplace(folder, static_cast<int>(atlases.size())).first->second;
        sprites.emplace(cells[kName], ReadSprite(cells, baked, atlas));
    }
}

Sprite SpriteCatalog::Find(std::string_view name) const {
    const auto found = sprites.find(name);
    // The handle points into the map, which nothing changes after the constructor.
    return found == sprites.end() ? Sprite() : Sprite(&found->second);
}

std::vector<Sprite> SpriteCatalog::All() const {
    std::vector<Sprite> found;
    for (const auto& [name, info] : sprites) found.emplace_back(&info);
    std::ranges::sort(found, {}, [](Sprite sprite) { return std::string_view(sprite->name); });
    return found;
}

}  // namespace pellowin
