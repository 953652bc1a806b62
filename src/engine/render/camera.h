#pragma once

#include <optional>

#include "core/rotation.h"
#include "engine/assets/layers.h"
#include "engine/scene/component.h"

namespace pellowin {

class DrawList;

enum class CameraFacing { PositiveZ, NegativeZ };

/// An orthographic view centred on its object. Whichever way it faces, +x is to the right and +y up: the facing only
/// says which of two depths is the nearer. Nothing is ever clipped by depth.
///
/// Screen points are window pixels from the bottom left; viewport points run from (0, 0) to (1, 1) over its picture.
/// The z of either is the distance in front of the camera.
///
/// Fields: the public members below, and
/// - `orthographicSize`: half the height of the view, in world units.
/// - `viewWidth`: when above 0, the view is this wide whatever the window's shape, and its height follows.
/// - `minViewHeight`: widens such a view where it would be lower than this.
/// - `depth`: a camera with a higher one draws over the others.
class Camera final : public Component {
public:
    /// The first camera that is `main` and switched on, or null.
    static Camera* Main();

    void Fields(FieldList& fields) override;
    void Validate() override;

    float OrthographicSize() const;
    /// Width over height.
    float Aspect() const;
    /// Where its picture goes, in window pixels: the display's viewport, unless one is set.
    Rect PixelRect() const;
    void SetPixelRect(std::optional<Rect> pixels) { pixelRect = pixels; }
    /// What it sees of the world.
    Rect WorldView() const;
    /// How far in front of the camera a point is.
    float DepthOf(Vec3 world) const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    /// Adds its picture at `PixelRect`. An interface image that shows a camera sets that and calls this.
    void Draw(DrawList& list) const;

    bool main = false;
    CameraFacing facing = CameraFacing::NegativeZ;
    Color background = kBlack;  ///< With alpha 0, what was drawn before shows through.
    LayerMask cullingMask = LayerMask::All();
    bool drawsToScreen = true;   ///< Off for one that only an interface image shows.
    bool overInterface = false;  ///< Drawn after the interface, for what a finger holds above it.

private:
    void OnEnable() override;
    void OnDisable() override;

    float Forward() const { return facing == CameraFacing::PositiveZ ? 1 : -1; }
    Matrix WorldToPixels() const;

    float orthographicSize = 5;
    float viewWidth = 0;
    float minViewHeight = 0;
    int depth = 0;
    std::optional<Rect> pixelRect;
};

}  // namespace pellowin
