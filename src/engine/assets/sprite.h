#pragma once

#include "core/fields.h"
#include "core/strings.h"

namespace pellowin {

/// Art is drawn at this many pixels to a world unit. On the interface one pixel of art is one canvas unit.
inline constexpr float kArtPixelsPerUnit = 100;

/// One baked picture. Sizes are in pixels of the art as drawn, whatever resolution it was baked at.
struct SpriteInfo {
    std::string name;
    /// The full path of its picture.
    std::string file;
    /// A number from 0 that the sprites of one folder of art share.
    int atlas = 0;
    /// In baked pixels.
    Vec2 bakedSize;
    /// Around its pivot, with y up.
    Rect bounds;
    /// The nine-slice borders: left and bottom, right and top.
    Vec2 borderMin;
    Vec2 borderMax;
    /// Baked pixels to one pixel of art.
    float bakeScale = 1;
};

/// A field that names a picture as `<atlas>/<sheet>/<id>`. It is as cheap as a pointer, and may be empty.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const SpriteInfo* info) : info(info) {}

    explicit operator bool() const { return info != nullptr; }
    /// Throws when it is empty.
    const SpriteInfo& operator*() const;
    const SpriteInfo* operator->() const { return &**this; }
    /// In world units around its pivot; nothing when it is empty.
    Rect WorldBounds() const;
    bool operator==(const Sprite&) const = default;

    void Read(const DataNode& node, FieldReader&);

private:
    const SpriteInfo* info = nullptr;
};

/// The baker's index of all sprites. Reach it as `Shared<SpriteCatalog>()`. It loads no pixels.
class SpriteCatalog {
public:
    SpriteCatalog();

    /// Empty when there is none.
    Sprite Find(std::string_view name) const;
    /// In the order of their names.
    std::vector<Sprite> All() const;

private:
    StringMap<SpriteInfo> sprites;
};

}  // namespace pellowin
