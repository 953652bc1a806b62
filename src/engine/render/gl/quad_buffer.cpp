/*
 * Turns quads into four vertices each, and draws runs of them as indexed triangles. The
 * constructor records the vertex format once; Upload then refills the vertices and makes sure
 * there are indices enough, after which Draw can be called for ranges of the uploaded quads.
 * Vertices keep the order of the quads, which is what lets Draw address them by quad number.
 */
#include "engine/render/gl/quad_buffer.h"

#include <bit>

#include "engine/render/gl/texture_cache.h"

namespace pellowin {
namespace {

constexpr std::array<GLuint, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

std::uint32_t Pack(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint32_t>(Clamp01(channel) * 255 + 0.5f); };
    // Red lands in the lowest byte, so on a little-endian machine the bytes lie in the order r, g,
    // b, a that the attributes read. A channel of 0.5 becomes 128.
    return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(color.a) << 24;
}

Color Saturated(Color color, float saturation) {
    const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return Lerp(Color{grey, grey, grey, color.a}, color, saturation);
}

const void* AsOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

QuadBuffer::QuadBuffer() {
    glBindVertexArray(layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    GLuint location = 0;
    const auto attribute = [&location](GLint size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // Locations follow the order of the calls below and must match the shader's. Bytes are
        // normalised, so 255 arrives as 1.
        glVertexAttribPointer(location++, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), AsOffset(offset));
    };
    attribute(2, GL_FLOAT, offsetof(Vertex, position));
    // The third float is `layer`, which must stay right behind `texture` in Vertex.
    attribute(3, GL_FLOAT, offsetof(Vertex, texture));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, flash));
}

void QuadBuffer::Upload(std::span<const Quad> quads, const TextureCache& textures) {
    vertices.clear();
    for (const Quad& quad : quads) {
        const Paint& paint = quad.paint;
        const TextureRegion& region = textures.RegionOf(quad);
        const Color base = Saturated(paint.color, paint.saturation);
        const float flash = Clamp01(paint.flashAmount);
        for (const Corner& corner : quad.corners) {
            const Color color = base * corner.color;
            const float alpha = Clamp01(color.a);
            // Flash moves light from the tint to the added part: alpha 0.5 and flash 0.25 scale
            // the tint by 0.375 and the flash colour by 0.125.
            const Color tint =
                (color * (alpha * (1 - flash))).WithAlpha(paint.blend == BlendMode::Additive ? 0 : alpha);
            const Color light = (paint.flashColor * (alpha * flash)).WithAlpha(paint.saturation);
            vertices.push_back({corner.position, region.At(corner.uv), region.layer, Pack(tint), Pack(light)});
        }
    }
    // The index buffer's binding belongs to the vertex array, so ReserveIndices fills the right
    // buffer only while this one is bound.
    glBindVertexArray(layout.Name());
    const auto bytes = std::as_bytes(std::span(vertices));
    glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), GL_STREAM_DRAW);
    ReserveIndices(quads.size());
}

void QuadBuffer::Draw(std::size_t first, std::size_t count) const {
    glBindVertexArray(layout.Name());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * kQuadIndices.size()), GL_UNSIGNED_INT,
                   AsOffset(first * sizeof kQuadIndices));
}

void QuadBuffer::ReserveIndices(std::size_t quadCount) {
    if (quadCount <= indexedQuads) return;
    // Rounding up to a power of two keeps rebuilds rare: 100 quads reserve 128. The indices depend
    // on nothing but the quad's number, so older ones stay valid; quad 1 gets 4, 5, 6, 4, 6, 7.
    indexedQuads = std::bit_ceil(quadCount);
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < indexedQuads; ++quad) {
        for (const GLuint corner : kQuadIndices) indices.push_back(4 * quad + corner);
    }
    const auto bytes = std::as_bytes(std::span(indices));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), GL_STATIC_DRAW);
}

}  // namespace pellowin
