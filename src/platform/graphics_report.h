#pragma once

#include <string_view>

namespace pellowin {

/// The kinds of graphics interface that a device may draw with.
enum class GraphicsApi { Unknown, OpenGLES2, OpenGLES3, OpenGLCore, Vulkan };

/// The lowest shader level with compute shaders and storage buffers, which OpenGL ES 3.1 has.
inline constexpr int kComputeShaderLevel = 45;

/// What the graphics context said it can do when it was made. The defaults are a context that does all the game
/// asks, which is what a device without a window has.
struct GraphicsReport {
    GraphicsApi api = GraphicsApi::OpenGLES3;
    bool instancing = true;
    /// Storage buffers and compute shaders.
    bool computeBuffers = true;
    /// See `ShaderLevelOf`.
    int shaderLevel = kComputeShaderLevel;
    bool vertexShadersReadBuffers = true;
};

/// The interface that a context's version text (`GL_VERSION`) names: "OpenGL ES 3.2 Mesa 22.3.6" is OpenGL ES 3,
/// "4.6 (Core Profile) Mesa 22.3.6" desktop OpenGL.
GraphicsApi ApiOf(std::string_view version);

/// Whether a context of that version text has instanced drawing of its own: OpenGL ES 3.0 and OpenGL 3.1 on.
bool DrawsInstanced(std::string_view version);

/// The level of a context's shading language version text (`GL_SHADING_LANGUAGE_VERSION`), by what its shaders can
/// do: 45 with compute shaders and storage buffers (GLSL ES 3.10 and GLSL 4.30 on), 35 with the instancing and integer
/// work of OpenGL ES 3.0 (GLSL ES 3.00, GLSL 1.40 on), 20 for what came before, and 0 for a text that names no
/// version.
int ShaderLevelOf(std::string_view shadingLanguageVersion);

}  // namespace pellowin
