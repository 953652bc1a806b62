#pragma once

#include <exception>

namespace pellowin {

class Object;

/// Thrown at whatever tries to create an object while the scene shuts down, which quietly ends that destroy hook.
/// It is no `std::exception`, so that services which catch and report their failures let it pass.
struct SceneClosing {};

void ReportHookFailure(const std::exception& exception, const Object* where);

/// Runs game code for the engine: what it throws is logged, with the object it happened on, and the frame goes on.
template <class Action>
void Guarded(Action&& action, const Object* where = nullptr) {
    try {
        action();
    } catch (const std::exception& exception) {
        ReportHookFailure(exception, where);
    } catch (const SceneClosing&) {
    }
}

}  // namespace pellowin
