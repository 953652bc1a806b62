/*
 * Builds a program from shader files and sets its uniforms by name. The constructor compiles both
 * stages, links them and then lists the active uniforms with their locations and types. Later
 * calls look names up in that list instead of asking the driver. Failures to read, compile or link
 * are thrown, and the GlObject holders delete whatever had been created by then.
 */
#include "engine/render/gl/shader_program.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "engine/render/material.h"

namespace pellowin {
namespace {

constexpr std::string_view kVersion = "#version 310 es\n";
constexpr GLsizei kLongestMessage = 1024;

std::string ReadSource(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read the shader " + file.string());
    return {std::istreambuf_iterator<char>(stream), {}};
}

GlObject Compile(GLenum stage, std::string_view prelude, const std::filesystem::path& file) {
    const std::string source = fmt::format("{}{}#line 1\n{}", kVersion, prelude, ReadSource(file));
    const char* text = source.c_str();
    GlObject shader(glCreateShader(stage), glDeleteShader);
    glShaderSource(shader.Name(), 1, &text, nullptr);
    glCompileShader(shader.Name());
    GLint compiled = 0;
    glGetShaderiv(shader.Name(), GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;

    char message[kLongestMessage] = {};
    glGetShaderInfoLog(shader.Name(), kLongestMessage, nullptr, message);
    throw std::runtime_error(fmt::format("{}: {}", file.string(), message));
}

}  // namespace

ShaderProgram::ShaderProgram(const std::filesystem::path& directory, std::string_view name)
    : program(glCreateProgram(), glDeleteProgram) {
    const auto ownVertexFile = directory / fmt::format("{}.vert", name);
    const GlObject vertex =
        Compile(GL_VERTEX_SHADER, "", exists(ownVertexFile) ? ownVertexFile : directory / "sprite.vert");
    const GlObject fragment =
        Compile(GL_FRAGMENT_SHADER, ReadSource(directory / "prelude.glsl"), directory / fmt::format("{}.frag", name));
    // The shaders go out of scope with the constructor, but OpenGL keeps an attached shader until
    // its program is deleted.
    glAttachShader(program.Name(), vertex.Name());
    glAttachShader(program.Name(), fragment.Name());
    glLinkProgram(program.Name());
    GLint linked = 0;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[kLongestMessage] = {};
        glGetProgramInfoLog(program.Name(), kLongestMessage, nullptr, message);
        throw std::runtime_error(fmt::format("shader {}: {}", name, message));
    }
    ListUniforms();
}

void ShaderProgram::Set(const Material& material) const {
    // This overwrites each float, vec2 and vec4 uniform, so values set by name must come after it.
    for (const Uniform& uniform : uniforms) Set(uniform.name, material.GetVector(uniform.name));
}

void ShaderProgram::Set(std::string_view name, const std::array<float, 4>& value) const {
    const Uniform* uniform = Find(name);
    // Types not listed, such as samplers and matrices, keep their value, which is 0 after linking.
    // The calls read just the first one, two or four floats.
    switch (uniform ? uniform->type : GL_NONE) {
        case GL_FLOAT: return glUniform1fv(uniform->location, 1, value.data());
        case GL_FLOAT_VEC2: return glUniform2fv(uniform->location, 1, value.data());
        case GL_FLOAT_VEC4: return glUniform4fv(uniform->location, 1, value.data());
        default: return;
    }
}

void ShaderProgram::Set(std::string_view name, const Matrix& m) const {
    // Four columns of two rows, for a `mat4x2` uniform: the z parts are dropped, so the shader
    // gets x and y of the transformed point.
    const GLfloat columns[] = {m.right.x, m.right.y, m.up.x, m.up.y, m.forward.x, m.forward.y, m.origin.x, m.origin.y};
    if (const Uniform* uniform = Find(name)) glUniformMatrix4x2fv(uniform->location, 1, GL_FALSE, columns);
}

GLuint ShaderProgram::BindingOf(const std::string& block) const {
    const GLuint index = glGetProgramResourceIndex(program.Name(), GL_SHADER_STORAGE_BLOCK, block.c_str());
    if (index == GL_INVALID_INDEX) throw std::runtime_error("the shader has no storage block " + block);
    const GLenum question = GL_BUFFER_BINDING;
    GLint binding = 0;
    // OpenGL ES takes the binding from the shader's source and has no call to change it, so it is
    // asked for here rather than assigned.
    glGetProgramResourceiv(program.Name(), GL_SHADER_STORAGE_BLOCK, index, 1, &question, 1, nullptr, &binding);
    return static_cast<GLuint>(binding);
}

void ShaderProgram::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(program.Name(), GL_ACTIVE_UNIFORMS, &count);
    for (GLuint i = 0; i < static_cast<GLuint>(count); ++i) {
        char name[kLongestMessage] = {};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program.Name(), i, kLongestMessage, nullptr, &length, &type, name);
        // Uniforms that the linker dropped are not listed. An array goes by its name with `[0]`
        // appended, and a member of a uniform block has location -1, which the glUniform calls
        // ignore.
        uniforms.push_back({name, glGetUniformLocation(program.Name(), name), type});
    }
}

const ShaderProgram::Uniform* ShaderProgram::Find(std::string_view name) const {
    const auto found = std::ranges::find(uniforms, name, &Uniform::name);
    return found == uniforms.end() ? nullptr : &*found;
}

}  // namespace pellowin
