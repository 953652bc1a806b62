/*
 * Turns a finished `DrawList` into OpenGL calls. `Graphics` only forwards to its `Device`, which
 * owns the shaders, textures and buffers and keeps the size, matrix and call count of the last
 * frame. A frame readies the textures, uploads the quads with their help, clears, and then draws
 * runs of quads and instanced draws in the list's order, because blending depends on what is
 * already there. Custom shaders are built when first needed; one that fails keeps an empty entry,
 * and whatever uses it is skipped.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include <map>
#include <optional>

#include "core/log.h"
#include "engine/render/device_limits.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/quad_buffer.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/scene/scene.h"
#include "platform/content_paths.h"

namespace pellowin {
namespace {

/// The window size at which interface art shows pixel for pixel.
constexpr Vec2 kArtworkSize{1080, 1920};
// Alpha is the fourth byte in memory, which is the highest of the word on a little-endian machine.
constexpr std::uint32_t kOpaque = 0xFF000000;

/// Takes the rectangle `from` to `to`.
Matrix Mapping(const Rect& from, const Rect& to) {
    // The origin is chosen so that `from.min` lands on `to.min`: taking 0..1000 to -1..1 gives
    // scale 0.002 and origin -1, so 500 becomes 0. `from` must have width and height, as both are
    // divisors; `to` may be empty.
    const Vec2 scale{to.Width() / from.Width(), to.Height() / from.Height()};
    return {.right = {scale.x, 0}, .up = {0, scale.y}, .origin = to.min - from.min * scale};
}

/// Confines drawing to a rectangle of pixels for as long as it exists.
struct Scissor {
    // GL counts these pixels from the bottom left, as `pixelsToClip` does. Two of these must not
    // overlap in time, because the destructor switches the test off and does not restore an outer
    // rectangle.
    explicit Scissor(const Rect& area) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(RoundToInt(area.min.x), RoundToInt(area.min.y), RoundToInt(area.Width()), RoundToInt(area.Height()));
    }
    ~Scissor() { glDisable(GL_SCISSOR_TEST); }
};

void Clear(const Rect& area, Color color) {
    // `glClear` ignores the viewport but obeys the scissor, so this is what limits the clear to
    // `area`.
    const Scissor scissor(area);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::string_view TextOf(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// 0 when the context does not know the limit. The error that it then raises is taken, so that no later call is blamed.
GLint LimitOf(GLenum name) {
    // A failed query leaves this untouched, which is where the 0 comes from.
    GLint value = 0;
    glGetIntegerv(name, &value);
    glGetError();
    return value;
}

/// What the current context says it can do.
GraphicsReport ReadReport() {
    const std::string_view version = TextOf(GL_VERSION);
    return {.api = ApiOf(version),
            .instancing = DrawsInstanced(version),
            .computeBuffers = LimitOf(GL_MAX_SHADER_STORAGE_BUFFER_BINDINGS) > 0 &&
                              LimitOf(GL_MAX_COMPUTE_WORK_GROUP_INVOCATIONS) > 0,
            .shaderLevel = ShaderLevelOf(TextOf(GL_SHADING_LANGUAGE_VERSION)),
            .vertexShadersReadBuffers = LimitOf(GL_MAX_VERTEX_SHADER_STORAGE_BLOCKS) > 0};
}

}  // namespace

class Graphics::Device {
public:
    explicit Device(const ContentPaths& paths)
        : report(ReadReport()), shaderDirectory(paths.content / "shaders"), standard(shaderDirectory, "sprite") {
        glEnable(GL_BLEND);
        // For premultiplied colours: half-transparent red (0.5, 0, 0, 0.5) over white gives (1,
        // 0.5, 0.5). A source with alpha 0 simply adds its colour.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DITHER);
    }

    void Draw(const DrawList& list) {
        drawCalls = 0;
        const Vec2 size = list.WindowSize();
        width = RoundToInt(size.x);
        height = RoundToInt(size.y);
        // An empty window would make `Mapping` divide by zero. The call count is already reset, so
        // such a frame reports 0.
        if (width <= 0 || height <= 0) return;
        pixelsToClip = Mapping({{}, size}, {{-1, -1}, {1, 1}});
        // The tighter side decides the scale of the art: a window of 540 by 1920 gives min(0.5, 1)
        // = 0.5. This must precede the upload and every `RegionOf` below.
        textures.Prepare(list, std::min(size.x / kArtworkSize.x, size.y / kArtworkSize.y));
        quadBuffer.Upload(list.Quads(), textures);

        glViewport(0, 0, width, height);
        Clear({{}, size}, kBlack);
        Clear(list.GetBackdrop().area, list.GetBackdrop().color);
        std::size_t drawn = 0;
        for (const DrawList::PlacedDraw& placed : list.InstancedDraws()) {
            // Draws the quads that lie before this instanced draw and moves `drawn` up to it. With
            // `quadsBefore` of 10, 10 and 25, the ranges are 0 to 10, an empty one, and 10 to 25;
            // the call after the loop draws the rest.
            DrawQuads(list.Quads(), std::exchange(drawn, placed.quadsBefore), placed.quadsBefore);
            DrawInstanced(placed);
        }
        DrawQuads(list.Quads(), drawn, list.Quads().size());
    }

    Pixels Screenshot() const {
        Pixels picture(width, height);
        // GL's rows start at the bottom and those of `Pixels` at the top, so each row is read on
        // its own, the highest first.
        for (int y = 0; y < height; ++y)
            glReadPixels(0, height - 1 - y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(0, y));
        for (std::uint32_t& pixel : picture.rgba) pixel |= kOpaque;
        return picture;
    }

    int DrawCalls() const { return drawCalls; }
    std::size_t TextureBytes() const { return textures.Bytes(); }

    const GraphicsReport report;

private:
    struct Storage {
        GlObject buffer;
        GLuint binding = 0;
        const std::byte* source = nullptr;
        std::uint64_t revision = 0;
    };

    struct CustomShader {
        std::optional<ShaderProgram> program;  ///< Empty when it could not be built.
        Storage storage;
    };

    // Draws a range in order, with one call for each run of neighbours that can share a program
    // and its uniforms. Only neighbours are joined, since regrouping would change what covers
    // what.
    void DrawQuads(std::span<const Quad> quads, std::size_t begin, std::size_t end) {
        while (begin < end) {
            const Quad& first = quads[begin];
            const Material* shading = first.paint.shading;
            std::size_t next = begin + 1;
            // Materials are compared by address, so equal values in two objects still split a run.
            // A custom shader gets its sprite's region as a uniform, so there the region must
            // match too; standard quads may mix sprites.
            while (next < end && quads[next].paint.shading == shading &&
                   (!shading || &textures.RegionOf(quads[next]) == &textures.RegionOf(first)))
                ++next;
            // A run whose shader could not be built is passed over and not counted.
            if (const ShaderProgram* program = shading ? Use(*shading, textures.RegionOf(first)) : UseStandard()) {
                program->Set("uViewToClip", pixelsToClip);
                quadBuffer.Draw(begin, next - begin);
                ++drawCalls;
            }
            begin = next;
        }
    }

    void DrawInstanced(const DrawList::PlacedDraw& placed) {
        // The instances are read from a storage buffer in the vertex shader, so without that
        // ability there is nothing to draw them with.
        if (!report.vertexShadersReadBuffers) return;

        const InstancedDraw& draw = placed.draw;
        // This must come before `Use`, which asks for the same shader without naming a block: only
        // the call that adds the entry creates the buffer and looks up its binding.
        CustomShader& shader = ShaderOf(*draw.material, draw.buffer.name);
        if (!Use(*draw.material, textures.RegionOf(draw.material->texture))) return;
        shader.program->Set("uViewToClip", pixelsToClip * placed.view);
        // Takes a camera's own -1..1 square to its part of the window. If the clip is the left
        // half, x from -1 to 1 becomes -1 to 0.
        shader.program->Set("uCameraToClip", pixelsToClip * Mapping({{-1, -1}, {1, 1}}, placed.clip));
        Bind(shader.storage, draw.buffer);

        const Scissor scissor(placed.clip);
        // GL ES 3 takes vertex attributes from the bound vertex array; this one has none enabled,
        // so the quads' layout plays no part here.
        glBindVertexArray(noAttributes.Name());
        glDrawArraysInstanced(GL_TRIANGLES, 0, draw.verticesPerInstance, draw.instanceCount);
        ++drawCalls;
    }

    static void Bind(Storage& storage, const StorageBuffer& buffer) {
        // This also binds the buffer to the general target, which the `glBufferData` below writes
        // to. It is needed even when the upload is skipped, as another shader may have taken the
        // binding.
        glBindBufferBase(GL_SHADER_STORAGE_BUFFER, storage.binding, storage.buffer.Name());
        // The same address and revision count as the same contents, so bytes changed in place need
        // a new revision to be uploaded.
        if (storage.source == buffer.bytes.data() && storage.revision == buffer.revision) return;
        glBufferData(GL_SHADER_STORAGE_BUFFER, std::ssize(buffer.bytes), buffer.bytes.data(), GL_STREAM_DRAW);
        storage.source = buffer.bytes.data();
        storage.revision = buffer.revision;
    }

    const ShaderProgram* UseStandard() const {
        standard.Use();
        return &standard;
    }

    const ShaderProgram* Use(const Material& material, const TextureRegion& region) {
        const std::optional<ShaderProgram>& program = ShaderOf(material).program;
        if (!program) return nullptr;
        program->Use();
        program->Set(material);
        program->Set("uSpriteRegion", {region.origin.x, region.origin.y, region.extent.x, region.extent.y});
        program->Set("uSpriteLayer", std::array<float, 4>{region.layer});
        return &*program;
    }

    // Finds a shader or builds it on first request. The entry is added before building, so a
    // failure is remembered and neither retried nor logged again. References stay valid as more
    // shaders are added, because a map does not move its entries.
    CustomShader& ShaderOf(const Material& material, std::string_view storageBlock = {}) {
        const auto [entry, added] = shaders.try_emplace(material.shader);
        CustomShader& shader = entry->second;
        if (!added) return shader;
        try {
            ShaderProgram program(shaderDirectory, material.shader);
            if (!storageBlock.empty()) {
                shader.storage = {GlObject::Generate<glGenBuffers, glDeleteBuffers>(),
                                  program.BindingOf(std::string(storageBlock))};
            }
            // Set last, so that an exception from building or from the binding lookup leaves the
            // entry empty.
            shader.program = std::move(program);
        } catch (const std::exception& error) {
            Shared<DeviceLimits>().unsupportedShaders.insert(material.shader);
            Log::Exception(error);
        }
        return shader;
    }

    // Must stay declared ahead of `standard`, whose constructor reads it: members are initialised
    // in order of declaration.
    std::filesystem::path shaderDirectory;
    ShaderProgram standard;
    std::map<std::string, CustomShader> shaders;
    TextureCache textures;
    QuadBuffer quadBuffer;
    GlObject noAttributes = GlObject::Generate<glGenVertexArrays, glDeleteVertexArrays>();
    Matrix pixelsToClip;
    int width = 0;
    int height = 0;
    int drawCalls = 0;
};

Graphics::Graphics(const ContentPaths& paths) : device(std::make_unique<Device>(paths)) {}

// Defined here because destroying the `unique_ptr` needs the complete `Device`, which the header
// only declares.
Graphics::~Graphics() = default;

void Graphics::Draw(const DrawList& list) {
    device->Draw(list);
}

Pixels Graphics::Screenshot() const {
    return device->Screenshot();
}

const GraphicsReport& Graphics::Report() const {
    return device->report;
}

int Graphics::DrawCalls() const {
    return device->DrawCalls();
}

std::size_t Graphics::TextureBytes() const {
    return device->TextureBytes();
}

}  // namespace pellowin
