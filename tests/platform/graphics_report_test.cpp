/*
 * Feeds version texts as OpenGL drivers report them to three parsers, which derive the interface,
 * instanced drawing and the shader level. The first two read the context's version, the third the
 * shading language version.
 */
#include <gtest/gtest.h>

#include "core/enum_names.h"
#include "platform/graphics_report.h"

namespace pellowin {
namespace {

TEST(GraphicsReport, TheVersionTextsOfAContextNameItsInterfaceAndLevel) {
    struct Case {
        std::string_view version;
        std::string_view shadingLanguage;
        GraphicsApi api;
        bool instancing;
        int level;
    };
    // Later numbers, as in `build 1.9` or `(ANGLE 2.1)`, must not be taken for the version.
    // Instancing begins with ES 3.0 and desktop 3.1, which is why desktop 3.0 says false. A text
    // without a known version gives level 0.
    const Case cases[] = {
        {"OpenGL ES 3.2 Mesa 22.3.6", "OpenGL ES GLSL ES 3.20", GraphicsApi::OpenGLES3, true, 45},
        {"OpenGL ES 3.1 V@0502.0", "OpenGL ES GLSL ES 3.10", GraphicsApi::OpenGLES3, true, 45},
        {"OpenGL ES 3.0 build 1.9", "OpenGL ES GLSL ES 3.00 build 1.9", GraphicsApi::OpenGLES3, true, 35},
        {"OpenGL ES 2.0 (ANGLE 2.1)", "OpenGL ES GLSL ES 1.00 (ANGLE 2.1)", GraphicsApi::OpenGLES2, false, 20},
        {"4.6 (Core Profile) Mesa 22.3.6", "4.60", GraphicsApi::OpenGLCore, true, 45},
        {"3.1 Mesa 9.2", "1.40", GraphicsApi::OpenGLCore, true, 35},
        {"3.0 Mesa 9.2", "1.30", GraphicsApi::OpenGLCore, false, 20},
        {"OpenGL ES-CM 1.1", "", GraphicsApi::Unknown, false, 0},
        {"", "GLSL", GraphicsApi::Unknown, false, 0},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(NameOf(ApiOf(test.version)), NameOf(test.api)) << test.version;
        EXPECT_EQ(DrawsInstanced(test.version), test.instancing) << test.version;
        EXPECT_EQ(ShaderLevelOf(test.shadingLanguage), test.level) << test.shadingLanguage;
    }
}

}  // namespace
}  // namespace pellowin
