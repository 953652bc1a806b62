#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/color.h"
#include "core/rotation.h"
#include "engine/render/material.h"
#include "engine/render/stencil.h"

namespace pellowin {

/// What a shape is coloured with.
struct Paint {
    Color color;  ///< Multiplies the picture.
    BlendMode blend = BlendMode::Normal;
    float saturation = 1;  ///< 0 is grey.
    float flashAmount = 0;
    Color flashColor;
    const Material* shading = nullptr;  ///< A material with a shader of its own; it outlives the frame.

    static Paint Of(Color color, const Material& material);
};

struct Corner {
    Vec2 position;
    Vec2 uv;      ///< Over the picture: (0, 0) is its bottom left and (1, 1) its top right.
    Color color;  ///< Multiplies the paint's.
};

/// The corners of a convex shape in order. A triangle repeats its last one.
using Corners = std::array<Corner, 4>;

inline constexpr Rect kUnitRect{{0, 0}, {1, 1}};

/// A quad in window pixels, already clipped. With neither sprite nor stencil it is a plain colour.
struct Quad {
    Corners corners;
    Sprite sprite;
    const Stencil* stencil = nullptr;
    Paint paint;
};

/// Records that a vertex shader reads. They are sent to the graphics device again only when `revision` has changed.
struct StorageBuffer {
    std::string_view name;  ///< Of the shader's buffer block.
    std::span<const std::byte> bytes;
    std::uint64_t revision = 0;
};

/// One draw call of `<shader>.vert` and `<shader>.frag`, whose vertices are made from a storage buffer. The shaders
/// get the material's properties and texture, and two `mat4x2` maps into the window's clip space: `uViewToClip` from
/// the list's view, and `uCameraToClip` from the square of -1 to 1 that spans its clip rectangle.
struct InstancedDraw {
    const Material* material = nullptr;
    StorageBuffer buffer;
    int verticesPerInstance = 0;
    int instanceCount = 0;
};

/// Everything that one frame shows, back to front, as plain data: filling it needs no graphics device. It keeps its
/// memory from frame to frame, and whatever it points to must last until it has been presented.
///
/// Each shape is given in a space of its own, which its `transform` takes into the current view, and the view into
/// window pixels (origin bottom left, y up).
class DrawList {
public:
    struct PlacedDraw {
        InstancedDraw draw;
        std::size_t quadsBefore = 0;
        Matrix view;
        Rect clip;
    };

    struct Backdrop {
        Rect area;
        Color color;
    };

    /// Starts a frame: no shapes, a view in window pixels and nothing clipped inside the window.
    void Reset(Vec2 newWindowSize);

    /// Counts the calls of `Reset`.
    std::uint64_t Frame() const { return frame; }
    Vec2 WindowSize() const { return windowSize; }

    const Matrix& View() const { return view; }
    void SetView(const Matrix& toPixels) { view = toPixels; }

    /// In window pixels. See also `ClipScope`.
    const Rect& Clip() const { return clip; }
    void SetClip(const Rect& pixels) { clip = pixels; }

    /// Fills the whole clip rectangle. As the first thing in a frame it costs next to nothing.
    void AddBackground(Color color);
    /// Fills `area` with the part `uv` of a sprite, or with the paint's colour when `sprite` is empty.
    void AddRect(const Matrix& transform, const Rect& area, Sprite sprite, const Paint& paint,
                 const Rect& uv = kUnitRect);
    void AddStencil(const Matrix& transform, const Rect& area, const Stencil& stencil, const Paint& paint);
    void AddQuad(const Matrix& transform, const Corners& corners, Sprite sprite, const Paint& paint);
    void AddInstanced(const InstancedDraw& draw);

    /// What lies behind everything else. The rest of the window is black.
    const Backdrop& GetBackdrop() const { return backdrop; }
    std::span<const Quad> Quads() const { return quads; }
    std::span<const PlacedDraw> InstancedDraws() const { return instancedDraws; }

private:
    void Add(const Matrix& transform, Quad quad);
    void AddClipped(Quad quad);

    Backdrop backdrop;
    std::vector<Quad> quads;
    std::vector<PlacedDraw> instancedDraws;
    Matrix view;
    Rect clip;
    Vec2 windowSize;
    std::uint64_t frame = 0;
};

/// Narrows a list's clip to a rectangle of window pixels for as long as it exists, and then restores clip and view.
class ClipScope {
public:
    ClipScope(DrawList& list, const Rect& pixels) : list(list), clip(list.Clip()), view(list.View()) {
        list.SetClip(clip.Intersection(pixels));
    }
    ~ClipScope() {
        list.SetClip(clip);
        list.SetView(view);
    }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    DrawList& list;
    Rect clip;
    Matrix view;
};

}  // namespace pellowin
