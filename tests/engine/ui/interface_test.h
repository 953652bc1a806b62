#pragma once

#include "engine/particles/particle_types.h"
#include "engine/render/display.h"
#include "engine/text/text_types.h"
#include "engine/ui/input/input.h"
#include "engine/ui/inspection.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_types.h"
#include "support/scene_test.h"

namespace pellowin {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.min.x << ',' << rect.min.y << " to " << rect.max.x << ',' << rect.max.y;
}

/// A scene whose window is 1080 x 1920, so that a canvas unit is a pixel. Points count from the top left.
class InterfaceTest : public SceneTest {
protected:
    InterfaceTest() {
        AddParticleTypes(Types());
        AddTextTypes(Types());
        AddUiTypes(Types());
        Shared<Display>().SetWindowSize(1080, 1920);
    }

    /// Makes a canvas with these children and lays it out.
    void Show(const std::string& children) {
        canvas = &Spawn("Canvas: {}\nchildren:\n" + children);
        RunFrames();
    }

    Object& Named(std::string_view name) { return *Ref<Object>(canvas->FindDescendant(name)); }
    template <class T>
    T& Part(std::string_view name) {
        return Named(name).Require<T>();
    }
    Rect RectOf(std::string_view name) { return WindowRectOf(Named(name)).value(); }

    void Send(PointerPhase phase, Vec2 point, int id = kMousePointerId) {
        Shared<Input>().Push(PointerEvent{phase, id, point.x, point.y});
        RunFrames();
    }
    void Tap(Vec2 point) {
        Send(PointerPhase::Down, point);
        Send(PointerPhase::Up, point);
    }
    void Tap(std::string_view name) { Tap(RectOf(name).Center()); }
    /// Takes ten frames, and leaves the pointer down.
    void DragWithoutRelease(Vec2 from, Vec2 to) {
        Send(PointerPhase::Down, from);
        for (float step = 1; step <= 10; ++step) Send(PointerPhase::Move, Lerp(from, to, step / 10));
    }

    Ref<Object> canvas;
};

}  // namespace pellowin
