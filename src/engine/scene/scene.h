#pragma once

#include "core/rng.h"
#include "core/signal.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/guarded.h"
#include "engine/scene/object.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/shared_store.h"
#include "engine/scene/update_list.h"

namespace pellowin {

/// The points of a frame at which the engine's systems run, in order, between the components' hooks.
enum class Phase {
    Input,
    BeforeFixedStep,  ///< Then `OnFixedUpdate`.
    Animators,
    Physics,
    AfterFixedSteps,  ///< Once a frame, even without a step. Then `OnUpdate`.
    Animation,        ///< Then the routines.
    Tweens,           ///< Then `OnFrameEnd`.
    Effects,          ///< Then destruction.
    Layout,
};

/// Everything that exists in one run of the app: the objects, the clock, and the systems and state that they share.
/// There is one at a time, and nothing of the game outlives it, so a test restarts the game by making a new one.
class Scene {
public:
    explicit Scene(std::uint64_t seed = 0);
    /// Runs every disable and destroy hook, newest object first, then frees the objects, then what is shared.
    ~Scene();

    static Scene& Current() { return *current; }

    /// Everything but drawing.
    void RunFrame(double realSeconds);
    /// Runs `system` at that point of every frame.
    void AddSystem(Phase phase, Owner owner, std::function<void()> system);

    /// An empty, active object.
    Object& Create(std::string name, Object* parent = nullptr);
    /// An object outside the scene, which stays inactive until it gets a parent. Templates are made of these.
    Object& CreateDetached(std::string name);
    /// A detached copy of the whole tree, with the references inside it pointing at the copies.
    Object& CloneDetached(const Object& original);

    /// The hidden parent of all top-level objects: `Root().GetInChildren<T>()` searches the whole scene.
    Object& Root() const { return *root; }
    /// Including those of the loaded templates.
    std::size_t ObjectCount() const { return objects.size(); }
    bool IsClosing() const { return isClosing; }

    FrameClock& Clock() { return clock; }
    Rng& GameRng() { return rng; }
    RoutineRunner& Routines() { return routines; }
    SharedStore& Store() { return store; }

private:
    friend class Component;
    friend class Object;

    static constexpr std::size_t kPhaseCount = static_cast<std::size_t>(Phase::Layout) + 1;
    static inline Scene* current = nullptr;

    void RunSystems(Phase phase) { systems[static_cast<std::size_t>(phase)].Invoke(); }
    void RunPass(Component::Pass pass);
    void SetListed(Component& component, bool listed);
    void DestroyDoomed();
    void Finish(Object& object);
    void Free(Object& object);

    std::vector<std::unique_ptr<Object>> objects;
    Object* root = nullptr;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<Component>> unstarted;
    std::array<UpdateList, Component::kPassCount> passes;
    std::array<Signal<>, kPhaseCount> systems;
    RoutineRunner routines;
    SharedStore store;
    FrameClock clock;
    Rng rng;
    bool isClosing = false;
};

/// The scene's one `T`: an engine system, or state that several objects share. Use it in place of a static.
template <class T>
T& Shared() {
    return Scene::Current().Store().Get<T>();
}

/// The scene's clock. Inside a fixed step, `Now` is fixed time and `Delta` the step.
namespace Time {

inline constexpr Seconds kFixedStep = FrameClock::kFixedStep;

inline double Now() {
    return Scene::Current().Clock().Now();
}
inline Seconds Delta() {
    return Scene::Current().Clock().Delta();
}
/// Since the app started, whatever the time scale.
inline double RealNow() {
    return Scene::Current().Clock().RealNow();
}
inline Seconds RealDelta() {
    return Scene::Current().Clock().RealDelta();
}
inline std::int64_t Frame() {
    return Scene::Current().Clock().Frame();
}
inline float Scale() {
    return Scene::Current().Clock().Scale();
}
/// 0 stops game time and fixed steps, not frames.
inline void SetScale(float scale) {
    Scene::Current().Clock().SetScale(scale);
}

}  // namespace Time

/// The game's one seeded generator. What is only for show draws from an `Rng` of its own.
inline Rng& Random() {
    return Scene::Current().GameRng();
}

}  // namespace pellowin
