#pragma once

#include "core/state_signal.h"
#include "engine/scene/component.h"
#include "engine/ui/input/pointer_handlers.h"

namespace pellowin {

class IfollowCamera;

/// The area of the screen on which a finger aims. All pads write one shared state, which anyone may read.
class WeaponAimTouchpad final : public Component, public IDragHandler {
public:
    static bool IsDragged() { return OnAimChanged().State(); }
    /// Where the finger last moved, in screen pixels.
    static Vec2 MousePos();
    /// The point of the world under `MousePos`.
    static Vec2 AimedPoint(const IfollowCamera& camera);
    /// A drag began or ended.
    static StateSignal<bool>& OnAimChanged();
    /// Drops every listener.
    static void Clear();

    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { EndDrag(); }

private:
    void OnDisable() override { EndDrag(); }

    void EndDrag();

    bool holdsDrag = false;
};

}  // namespace pellowin
