#pragma once

#include <array>

#include "core/type_registry.h"
#include "engine/scene/action_list.h"
#include "engine/scene/routine.h"

namespace pellowin {

class Collider;
class Object;
struct Collision;

/// One behaviour of an `Object`. Override the hooks you need, privately; an exception from one is logged and the frame
/// goes on. Every component of a template also accepts the key `enabled`.
///
/// A template's components are prototypes on which no hook ever runs, and only their listed `Fields` reach a clone.
/// So constructors and destructors must not touch the scene: that is what the hooks are for.
class Component : public Reflected {
public:
    Object& GetObject() const { return *object; }

    /// Its own switch.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// It is enabled on an active object: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return isRunning; }

    /// Takes this component alone off its object, at the end of the frame.
    void Remove();
    /// Destroys the whole object after that much game time.
    void DestroyAfter(Seconds delay);

    /// Runs the routine's first step at once. It ends when the object is deactivated or the component goes, but not
    /// when the component is merely disabled. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    /// Calls `action` after that much game time, under the same terms.
    RoutineHandle InvokeAfter(Seconds delay, std::function<void()> action);
    void StopAllRoutines();

    /// Lists what designers may call from a `DesignerEvent` or a clip.
    virtual void Actions(ActionList&) {}

    /// Null when it is no `T`, or is about to be removed.
    template <class T>
    T* As() {
        if (isDoomed) return nullptr;
        if constexpr (std::is_final_v<T>) {
            return typeid(*this) == typeid(T) ? static_cast<T*>(this) : nullptr;
        } else {
            return dynamic_cast<T*>(this);
        }
    }

protected:
    /// Asks for `OnMoved`.
    void WatchTransform();

private:
    friend class ContactDispatcher;
    friend class Object;
    friend class Scene;
    friend class UpdateList;

    enum Pass { kFixedPass, kUpdatePass, kFrameEndPass, kPassCount };
    static constexpr int kNotListed = -1;
    static constexpr int kNeverListed = -2;

    /// Once, when the object is first active (even if this component is disabled), with all references resolved.
    /// Parents come before their children.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first fixed update, update or frame end.
    virtual void OnStart() {}
    // A component that does not override one of these three is called once and then costs nothing.
    virtual void OnFixedUpdate() { LeavePassForGood(kFixedPass); }
    virtual void OnUpdate() { LeavePassForGood(kUpdatePass); }
    virtual void OnFrameEnd() { LeavePassForGood(kFrameEndPass); }
    virtual void OnDisable() {}
    /// After `OnDisable`, and only if `OnCreate` ran. References to whatever goes in the same frame still hold.
    virtual void OnDestroy() {}

    /// A direct child came, went or changed places.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}
    /// The world pose changed since it was last read. Only take a note here: the hierarchy is being walked.
    virtual void OnMoved() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}

    void Call(void (Component::*hook)());
    void CreateIfDue();
    void RefreshRunning();
    void Finish();
    void LeavePassForGood(Pass pass);

    Object* object = nullptr;
    /// Its index in each of the scene's update lists.
    std::array<int, kPassCount> passSlots{kNotListed, kNotListed, kNotListed};
    bool isEnabled = true;
    bool isCreated = false;
    bool isStarted = false;
    bool isRunning = false;
    bool isDoomed = false;
    bool isFinished = false;
    bool hasRoutines = false;
    bool isWatchingTransform = false;
};

}  // namespace pellowin
