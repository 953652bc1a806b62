/*
 * Turns an object's position and a view size into the maps between world, viewport and window
 * pixels, and draws through them. PixelRect decides the aspect, the aspect decides the view's
 * size, and the conversions derive from these on each call, so nothing is cached. Enabled cameras
 * stand in the display's list, sorted by depth.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/render/display.h"
#include "engine/scene/scene.h"

namespace pellowin {

// The list is sorted, so among several the one with the lowest `depth` wins.
Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = Shared<Display>().Cameras();
    const auto found = std::ranges::find(cameras, true, &Camera::main);
    return found == cameras.end() ? nullptr : *found;
}

void Camera::Fields(FieldList& fields) {
    fields.Add("main", main);
    fields.Add("orthographicSize", orthographicSize);
    fields.Add("viewWidth", viewWidth);
    fields.Add("minViewHeight", minViewHeight);
    fields.Add("facing", facing);
    fields.Add("background", background);
    fields.Add("cullingMask", cullingMask);
    fields.Add("depth", depth);
    fields.Add("drawsToScreen", drawsToScreen);
    fields.Add("overInterface", overInterface);
}

void Camera::Validate() {
    if (orthographicSize <= 0) throw std::invalid_argument("orthographicSize must be above 0");
}

float Camera::OrthographicSize() const {
    // With a width of 9 and an aspect of 0.75 the view is 12 high, so the answer is 6. A minimum
    // height of 16 raises it to 8, and the view becomes 12 wide.
    return viewWidth > 0 ? std::max(viewWidth / Aspect(), minViewHeight) / 2 : orthographicSize;
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.Width() / pixels.Height();
}

Rect Camera::PixelRect() const {
    // An empty rectangle counts as none, which spares Aspect a division by zero.
    return pixelRect && !pixelRect->IsEmpty() ? *pixelRect : Shared<Display>().Viewport();
}

Rect Camera::WorldView() const {
    return Rect::Around(GetObject().Position().XY(), Vec2{Aspect(), 1} * (2 * OrthographicSize()));
}

float Camera::DepthOf(Vec3 world) const {
    // Facing -z from z = 10, a point at z = 3 has depth 7.
    return (world.z - GetObject().Position().z) * Forward();
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Rect view = WorldView();
    return {(world.x - view.min.x) / view.Width(), (world.y - view.min.y) / view.Height(), DepthOf(world)};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Rect view = WorldView();
    return {view.min + view.Size() * viewport.XY(), GetObject().Position().z + viewport.z * Forward()};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return {WorldToPixels().ApplyToPoint(world).XY(), DepthOf(world)};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Rect pixels = PixelRect();
    return ViewportToWorldPoint(
        {(screen.x - pixels.min.x) / pixels.Width(), (screen.y - pixels.min.y) / pixels.Height(), screen.z});
}

void Camera::Draw(DrawList& list) const {
    const ClipScope picture(list, PixelRect());
    // The background fills the clip rectangle in window pixels, so it needs no view. `picture`
    // restores the clip and view at the end.
    list.AddBackground(background);
    list.SetView(WorldToPixels());
    Shared<Display>().order.Draw(list, *this);
}

void Camera::OnEnable() {
    std::vector<Camera*>& cameras = Shared<Display>().cameras;
    // Among equal depths the camera enabled last goes last, and so draws on top.
    cameras.insert(std::ranges::upper_bound(cameras, depth, {}, &Camera::depth), this);
}

void Camera::OnDisable() {
    std::erase(Shared<Display>().cameras, this);
}

Matrix Camera::WorldToPixels() const {
    const Rect pixels = PixelRect();
    const float scale = pixels.Height() / (2 * OrthographicSize());
    // Puts the camera's position at the centre of its picture. For 960 pixels and a half height of
    // 5, the scale is 96 pixels a unit.
    return {.right = {scale, 0}, .up = {0, scale}, .origin = pixels.Center() - GetObject().Position().XY() * scale};
}

}  // namespace pellowin
