/*
 * Runs one scene from its constructor to its destructor. `RunFrame` lets systems, component passes
 * and routines take turns in a fixed order. Doomed objects and components wait in two queues until
 * `DestroyDoomed` has run their hooks, and only then are they freed. `objects` owns every object
 * in no lasting order, while the hierarchy is made of plain pointers under a hidden root.
 */
#include "engine/scene/scene.h"

#include <algorithm>

namespace pellowin {
namespace {

/// Copies a tree of objects, then points the references inside it at the copies.
class TreeCloner final : private Relinker {
public:
    // Relinking waits until the whole tree is copied, since a component may refer to an object
    // that comes later in it. The sort has to come first, because `CloneOf` finds its pairs by
    // binary search.
    Object& Clone(const Object& original) {
        Object& copy = Copy(original);
        std::ranges::sort(pairs);
        for (Component* component : components) FieldsOf(*component).Relink(*this);
        return copy;
    }

private:
    using Pair = std::pair<const Tracked*, Tracked*>;

    Object& Copy(const Object& original) {
        Object& copy = Scene::Current().CreateDetached(original.Name());
        pairs.emplace_back(&original, &copy);
        copy.SetTag(original.Tag());
        copy.SetLayer(original.Layer());
        copy.SetActive(original.IsActiveSelf());
        copy.SetLocalPosition(original.LocalPosition());
        copy.SetLocalRotation(original.LocalRotation());
        copy.SetLocalScale(original.LocalScale());
        for (const auto& component : original.Components()) CopyOnto(copy, *component);
        for (const Object* child : original.Children()) {
            // A child that is being destroyed is left out, unless the object being copied is
            // itself being destroyed.
            if (!child->IsDestroying() || original.IsDestroying()) Copy(*child).SetParent(&copy, Keep::LocalPose);
        }
        return copy;
    }

    void CopyOnto(Object& object, const Component& original) {
        const TypeRegistry& types = Shared<TypeRegistry>();
        // What only code can add to a live object (a perk, a timer) is not part of its likeness.
        if (types.NameOf(original).empty()) return;
        Component& copy = object.Attach(types.Clone(original));
        copy.SetEnabled(original.IsEnabled());
        pairs.emplace_back(&original, &copy);
        components.push_back(&copy);
    }

    // Anything outside the copied tree has no pair and is returned as it is, so the copy shares it
    // with the original.
    Tracked* CloneOf(Tracked* original) const override {
        const auto found = std::ranges::lower_bound(pairs, original, {}, &Pair::first);
        return found != pairs.end() && found->first == original ? found->second : original;
    }

    std::vector<Pair> pairs;
    std::vector<Component*> components;
};

}  // namespace

Scene::Scene(std::uint64_t seed)
    : passes{UpdateList(Component::kFixedPass, &Component::OnFixedUpdate),
             UpdateList(Component::kUpdatePass, &Component::OnUpdate),
             UpdateList(Component::kFrameEndPass, &Component::OnFrameEnd)},
      rng(seed) {
    if (current) throw std::logic_error("There is a scene already");
    current = this;
    root = &CreateDetached("");
    root->isSceneRoot = true;
    root->isActive = true;
}

// The child list is copied, as hooks may change the real one. `isClosing` makes `CreateDetached`
// throw, so `objects` cannot grow while it is walked. `current` is reset last, so that destructors
// run by the three clears can still use `Scene::Current()`.
Scene::~Scene() {
    isClosing = true;
    const std::vector<Object*> topLevel = root->children;
    for (std::size_t i = topLevel.size(); i-- > 0;) Finish(*topLevel[i]);
    // Hooks may have moved objects into places that were done already.
    for (const auto& object : objects) Finish(*object);
    routines.Clear();
    objects.clear();
    store.Clear();
    current = nullptr;
}

void Scene::RunFrame(double realSeconds) {
    clock.BeginFrame(realSeconds);
    RunSystems(Phase::Input);
    while (clock.NextFixedStep()) {
        RunSystems(Phase::BeforeFixedStep);
        RunPass(Component::kFixedPass);
        RunSystems(Phase::Animators);
        RunSystems(Phase::Physics);
        routines.ResumeDue(Wait::Point::FixedStep);
    }
    RunSystems(Phase::AfterFixedSteps);
    RunPass(Component::kUpdatePass);
    RunSystems(Phase::Animation);
    routines.ResumeDue(Wait::Point::Update);
    RunSystems(Phase::Tweens);
    RunPass(Component::kFrameEndPass);
    routines.ResumeDue(Wait::Point::FrameEnd);
    RunSystems(Phase::Effects);
    DestroyDoomed();
    // Comes after destruction, so that a routine whose owner went in this frame is already over
    // and goes too.
    routines.Sweep();
    RunSystems(Phase::Layout);
}

void Scene::AddSystem(Phase phase, Owner owner, std::function<void()> system) {
    systems[static_cast<std::size_t>(phase)].Add(owner, [system = std::move(system)] { Guarded(system); });
}

Object& Scene::Create(std::string name, Object* parent) {
    Object& object = CreateDetached(std::move(name));
    object.SetParent(parent, Keep::LocalPose);
    return object;
}

Object& Scene::CreateDetached(std::string name) {
    if (isClosing) throw SceneClosing();
    Object& object = *objects.emplace_back(new Object(std::move(name)));
    // Lets `Free` remove the object without a search.
    object.storageIndex = objects.size() - 1;
    return object;
}

Object& Scene::CloneDetached(const Object& original) {
    return TreeCloner().Clone(original);
}

void Scene::RunPass(Component::Pass pass) {
    // By index, as a start hook may enable more components.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        // `isStarted` is set before the call, and only for a running component. One that was
        // enabled twice before this pass has two entries but starts once; one that was disabled in
        // time stays unstarted, and `SetListed` lists it again when it is next enabled.
        if (component && component->isRunning && !std::exchange(component->isStarted, true)) {
            component->Call(&Component::OnStart);
        }
    }
    unstarted.clear();
    passes[pass].Run();
}

void Scene::SetListed(Component& component, bool listed) {
    for (UpdateList& list : passes) listed ? list.Add(component) : list.Remove(component);
    if (listed && !component.isStarted) unstarted.emplace_back(&component);
}

/// All hooks run before anything is freed. Hooks may doom more, which then goes in the same frame.
void Scene::DestroyDoomed() {
    // Each round runs hooks, then frees. Freeing, and the notifications after it, may doom more,
    // which takes another round.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        std::size_t objectCount = 0;
        std::size_t componentCount = 0;
        // Hooks may lengthen both queues, hence the indices. Objects have precedence: if the first
        // component's hook dooms an object, that object is finished before the second component.
        while (objectCount < doomedObjects.size() || componentCount < doomedComponents.size()) {
            if (objectCount < doomedObjects.size()) {
                if (Object* object = doomedObjects[objectCount++].Get()) Finish(*object);
            } else if (Component* component = doomedComponents[componentCount++].Get()) {
                component->Finish();
            }
        }

        // The queue is emptied before anything is erased, so that whatever a destructor dooms
        // lands in a fresh queue for the next round.
        for (const Ref<Component>& doomed : std::exchange(doomedComponents, {})) {
            Component* component = doomed.Get();
            if (!component) continue;
            std::erase_if(component->object->components, [&](const auto& held) { return held.get() == component; });
        }
        // Parents are held as `Ref`s because a later step of the loop may free them. They are told
        // only once all the doomed objects are gone.
        std::vector<Ref<Object>> bereaved;
        for (const Ref<Object>& doomed : std::exchange(doomedObjects, {})) {
            // When a parent and its child are both queued, freeing the parent frees the child,
            // whose own entry then has nothing left to do.
            if (!doomed) continue;
            bereaved.emplace_back(doomed->parent);
            doomed->Detach();
            Free(*doomed);
        }
        for (const Ref<Object>& parent : bereaved) {
            if (parent) parent->NotifyChildrenChanged();
        }
    }
}

// The tree is listed before any destroy hook runs, so hooks that move objects do not disturb the
// walk. It goes level by level: A with children B and C, and D under B, gives A, B, C, D. The root
// is refused because the destructor passes in every object.
void Scene::Finish(Object& object) {
    if (&object == root) return;
    object.SetActive(false);
    std::vector<Object*> tree{&object};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        tree.insert(tree.end(), tree[i]->children.begin(), tree[i]->children.end());
    }
    for (Object* member : tree) {
        for (std::size_t i = 0; i < member->components.size(); ++i) member->components[i]->Finish();
    }
}

// Children are freed without being detached, which keeps `children` unchanged during the loop. The
// caller detaches the top object only.
void Scene::Free(Object& object) {
    for (Object* child : object.children) Free(*child);
    // Only what a destroy hook put into the doomed tree can still be listed.
    for (const auto& component : object.components) SetListed(*component, false);
    // Must be read after the children are freed, as their removal may have moved this object. The
    // last object fills the hole: freeing slot 2 of 5 moves the object in slot 4 to slot 2.
    const std::size_t index = object.storageIndex;
    std::swap(objects[index], objects.back());
    objects[index]->storageIndex = index;
    objects.pop_back();
}

}  // namespace pellowin
