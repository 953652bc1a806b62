#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/rotation.h"
#include "engine/render/gl/gl_object.h"

namespace pellowin {

class Material;

/// A linked pair of shaders. Uniforms are set by name, and those that the shaders lack are passed over.
class ShaderProgram {
public:
    /// Builds `<name>.frag`, after `prelude.glsl`, with `<name>.vert`, or with `sprite.vert` when there is none.
    /// Throws with the compiler's message.
    ShaderProgram(const std::filesystem::path& directory, std::string_view name);

    void Use() const { glUseProgram(program.Name()); }

    // These act on the program in use.
    /// Sets every float and vector uniform from the material's property of its name, or to 0.
    void Set(const Material& material) const;
    void Set(std::string_view name, const std::array<float, 4>& value) const;
    void Set(std::string_view name, const Matrix& value) const;

    /// The binding point of a storage block. Throws when the shaders have none of that name.
    GLuint BindingOf(const std::string& block) const;

private:
    struct Uniform {
        std::string name;
        GLint location = 0;
        GLenum type = 0;
    };

    void ListUniforms();
    const Uniform* Find(std::string_view name) const;

    GlObject program;
    std::vector<Uniform> uniforms;
};

}  // namespace pellowin
