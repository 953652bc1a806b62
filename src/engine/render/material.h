#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "core/color.h"
#include "core/vector.h"
#include "engine/assets/sprite.h"

namespace pellowin {

enum class BlendMode { Normal, Additive };

/// How one renderer or image is shaded. Each holds its own, so changing it never changes another object.
///
/// Fields:
/// - `blend`: `Normal` or `Additive`.
/// - `shader`: the name of a fragment shader, `content/shaders/<name>.frag`, which follows `prelude.glsl`. It costs a
///   draw call of its own. Without one the standard shader draws, which knows "_FlashAmount" and "_FlashColor".
/// - `floats`: the first values of the shader's uniforms, by name.
/// - `texture`: a sprite that is drawn in place of the renderer's own.
/// - `textureOffset`, `flashAmount`, `flashColor`: as the members below.
class Material {
public:
    /// A float, vector or colour uniform; a float is the first of the four.
    using Value = std::array<float, 4>;

    void Fields(FieldList& fields);

    /// 0 for a property that was never set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Value GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const Value& value);

    BlendMode blend = BlendMode::Normal;
    std::string shader;
    Sprite texture;
    Vec2 textureOffset;     ///< Scrolls a tiled sprite, in tiles: the picture moves against it.
    float flashAmount = 0;  ///< "_FlashAmount": from 0, the normal look, to 1, all `flashColor`.
    Color flashColor;       ///< "_FlashColor".

private:
    struct Properties : std::map<std::string, Value, std::less<>> {
        void Read(const DataNode& node, FieldReader& reader);
    };

    Properties properties;
};

}  // namespace pellowin
