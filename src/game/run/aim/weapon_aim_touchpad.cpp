/*
 * Turns drags on any pad into one shared finger position and one shared dragging state. Each pad
 * remembers whether it began a drag, so only that pad reports its end.
 */
#include "game/run/aim/weapon_aim_touchpad.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/contracts/i_follow_camera.h"

namespace pellowin {
namespace {

struct TouchState {
    Vec2 mousePos;
    StateSignal<bool> isDragged;
};

}  // namespace

Vec2 WeaponAimTouchpad::MousePos() {
    return Shared<TouchState>().mousePos;
}

Vec2 WeaponAimTouchpad::AimedPoint(const IfollowCamera& camera) {
    return camera.GetCamera().ScreenToWorldPoint(MousePos()).XY();
}

StateSignal<bool>& WeaponAimTouchpad::OnAimChanged() {
    return Shared<TouchState>().isDragged;
}

void WeaponAimTouchpad::Clear() {
    const bool isDragged = IsDragged();
    OnAimChanged() = {};
    // The fresh signal has lost its state along with its listeners, so a drag in progress is put
    // back.
    OnAimChanged().Invoke(isDragged);
}

void WeaponAimTouchpad::OnBeginDrag(const Pointer&) {
    holdsDrag = true;
    OnAimChanged().Invoke(true);
}

void WeaponAimTouchpad::OnDrag(const Pointer& pointer) {
    Shared<TouchState>().mousePos = pointer.position;
}

void WeaponAimTouchpad::EndDrag() {
    // A drag end followed by a disable reports false only once.
    if (std::exchange(holdsDrag, false)) OnAimChanged().Invoke(false);
}

}  // namespace pellowin
