#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_object.h"

namespace pellowin {

class TextureCache;

/// A frame's quads as the vertices that `sprite.vert` reads. Tint, flash and blend mode travel in the vertices, so none
/// of them ends a draw call.
class QuadBuffer {
public:
    QuadBuffer();

    void Upload(std::span<const Quad> quads, const TextureCache& textures);
    void Draw(std::size_t first, std::size_t count) const;

private:
    struct Vertex {
        Vec2 position;
        Vec2 texture;
        float layer;
        std::uint32_t tint;   ///< Premultiplied; its alpha is 0 for additive blending.
        std::uint32_t flash;  ///< The light that is added; its alpha is the saturation.
    };

    void ReserveIndices(std::size_t quadCount);

    GlObject layout = GlObject::Generate<glGenVertexArrays, glDeleteVertexArrays>();
    GlObject vertexBuffer = GlObject::Generate<glGenBuffers, glDeleteBuffers>();
    GlObject indexBuffer = GlObject::Generate<glGenBuffers, glDeleteBuffers>();
    std::vector<Vertex> vertices;
    std::size_t indexedQuads = 0;
};

}  // namespace pellowin
