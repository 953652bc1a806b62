#pragma once

#include "core/type_registry.h"

namespace pellowin {

/// Designer data that is loaded by path, once, and lives as long as the scene: a plain pointer to one stays good.
/// Its file is `content/data/<path>.yaml`, with its `type` and its fields.
class Asset : public Reflected {
public:
    const std::string& AssetPath() const { return assetPath; }
    /// The last step of the path.
    std::string_view AssetName() const { return std::string_view(assetPath).substr(assetPath.rfind('/') + 1); }

private:
    friend class Assets;

    std::string assetPath;
};

/// The two trees of designer files: `content/data/` and `content/templates/`.
enum class Shelf { Data, Templates };

class Template;

template <class T>
inline constexpr Shelf kShelfOf = std::is_same_v<std::remove_const_t<T>, Template> ? Shelf::Templates : Shelf::Data;

}  // namespace pellowin
