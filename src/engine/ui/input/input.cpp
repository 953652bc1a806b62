/*
 * Turns queued input events into a state that is replaced once per frame. `Push` only stores;
 * `BeginFrame`, run in the scene's input phase, clears the one-frame marks and replays the queue
 * in order, handing each event to the `Handle` for its type. Pointers and the wheel go on to the
 * dispatcher, keys into the two lists.
 */
#include "engine/ui/input/input.h"

#include <algorithm>

#include "engine/render/display.h"
#include "engine/scene/scene.h"

namespace pellowin {
namespace {

Vec2 ToScreen(float x, float yFromTop) {
    return {x, Shared<Display>().WindowSize().y - yFromTop};
}

}  // namespace

Input::Input() {
    Scene::Current().AddSystem(Phase::Input, this, [this] { BeginFrame(); });
}

bool Input::IsKeyHeld(std::string_view name) const {
    return std::ranges::find(heldKeys, name) != heldKeys.end();
}

bool Input::WasKeyPressed(std::string_view name) const {
    return std::ranges::find(pressedKeys, name) != pressedKeys.end();
}

float Input::HorizontalAxis() const {
    const bool isLeft = IsKeyHeld("Left") || IsKeyHeld("A");
    const bool isRight = IsKeyHeld("Right") || IsKeyHeld("D");
    return static_cast<float>(isRight - isLeft);
}

void Input::BeginFrame() {
    wasPressed = false;
    pressedKeys.clear();
    // The queue is emptied before the first event is handled, so what a handler pushes waits for
    // the next frame.
    for (const InputEvent& event : std::exchange(queue, {})) {
        Guarded([&] { std::visit([this](const auto& kind) { Handle(kind); }, event); });
    }
}

void Input::Handle(const PointerEvent& event) {
    const Vec2 position = ToScreen(event.x, event.y);
    // Asked before the dispatcher changes, so a second finger leaves the position alone, while the
    // first finger's release still updates it.
    const Pointer* first = dispatcher.FirstPressed();
    if (!first || first->id == event.pointerId) pointerPosition = position;

    const bool wasHeld = IsPointerHeld();
    if (event.phase == PointerPhase::Down) dispatcher.Press(event.pointerId, position);
    if (event.phase == PointerPhase::Move) dispatcher.Move(event.pointerId, position);
    if (event.phase == PointerPhase::Up) dispatcher.Release(event.pointerId, position);
    if (!wasHeld && IsPointerHeld()) wasPressed = true;
}

void Input::Handle(const WheelEvent& event) {
    dispatcher.Wheel(ToScreen(event.x, event.y), {event.deltaX, event.deltaY});
}

void Input::Handle(const KeyEvent& event) {
    // Removing first keeps a repeating key in the list once, so one release clears it.
    std::erase(heldKeys, event.name);
    if (!event.down) return;
    heldKeys.push_back(event.name);
    if (!event.repeat) pressedKeys.push_back(event.name);
    OnKeyTyped.Invoke(event.name);
}

void Input::Handle(const BackgroundEvent&) {
    dispatcher.CancelAll();
    heldKeys.clear();
}

}  // namespace pellowin
