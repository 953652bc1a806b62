/*
 * Keeps the object tree and derives each object's activity from its own switch and its parent's
 * activity. Changes of switch or parent end in `RefreshActivity`, which settles the flags of the
 * subtree before components hear of it. Destruction is only marked here and queued with the scene,
 * so pointers hold for the rest of the frame.
 */
#include "engine/scene/object.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/scene.h"

namespace pellowin {

std::string Object::Path() const {
    return Parent() ? parent->Path() + '/' + name : name;
}

void Object::SetLayer(int value) {
    if (layer == value) return;
    layer = value;
    for (const auto& component : components) component->OnLayerChanged();
}

void Object::SetActive(bool active) {
    if (isActiveSelf == active) return;
    isActiveSelf = active;
    RefreshActivity();
}

void Object::Destroy() {
    if (std::exchange(isDoomed, true)) return;
    Scene::Current().doomedObjects.emplace_back(this);
}

void Object::DestroyAfter(Seconds delay) {
    // The object itself owns this routine, so the `StopAll` that its components issue on
    // deactivation does not reach it.
    InvokeAfter(this, delay, [this] { Destroy(); });
}

bool Object::IsDestroying() const {
    return isDoomed || (parent && parent->IsDestroying());
}

void Object::SetParent(Object* newParent, Keep keep) {
    if (!newParent) newParent = &Scene::Current().Root();
    if (newParent == parent) return;
    // Without this check the parent links could form a ring, and recursive walks such as `Path`
    // would never end.
    if (newParent->IsInside(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

    // The world pose has to be read while the old parent still applies.
    const Vec3 position = Position();
    const Rotation rotation = WorldRotation();
    const Vec3 scale = WorldScale();
    Object* oldParent = parent;
    Detach();
    parent = newParent;
    parent->children.push_back(this);
    Invalidate();
    if (keep == Keep::WorldPose) {
        const Vec3 outer = parent->WorldScale();
        // A world scale of 3 under a parent scale of 2 gives a local 1.5. Under a parent scale of
        // 0 no quotient exists, so the world value is used as it is.
        const auto ratio = [](float whole, float part) { return part == 0 ? whole : whole / part; };
        SetPosition(position);
        SetWorldRotation(rotation);
        SetLocalScale({ratio(scale.x, outer.x), ratio(scale.y, outer.y), ratio(scale.z, outer.z)});
    }
    RefreshActivity();
    if (oldParent) oldParent->NotifyChildrenChanged();
    newParent->NotifyChildrenChanged();
}

int Object::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Object::SetSiblingIndex(int index) {
    if (!parent) return;
    index = Clamp(index, 0, parent->ChildCount() - 1);
    if (parent->children[index] == this) return;
    std::erase(parent->children, this);
    // The index counts places after the removal: moving A to 2 in A, B, C leaves B, C, and then
    // gives B, C, A.
    parent->children.insert(parent->children.begin() + index, this);
    parent->NotifyChildrenChanged();
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Object* Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Object* child : children) {
        if (child->isDoomed || child->name != path.substr(0, slash)) continue;
        // A dead end does not stop the search. For "Arm/Hand" with two children named Arm, the
        // second is tried if the first has no Hand.
        Object* found = slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
        if (found) return found;
    }
    return nullptr;
}

Object* Object::FindDescendant(std::string_view wanted, Search search) const {
    Object* found = nullptr;
    Visit(search, [&](Object& object) {
        // `Visit` begins with this object, which is not its own descendant.
        if (&object != this && object.name == wanted) found = &object;
        return found != nullptr;
    });
    return found;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    // The component lives on the heap, so this reference survives hooks that add more components
    // and make the vector grow.
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    added.CreateIfDue();
    added.RefreshRunning();
    return added;
}

void Object::Detach() {
    if (parent) std::erase(std::exchange(parent, nullptr)->children, this);
}

void Object::RefreshActivity() {
    // The flags of the whole subtree change before any hook runs, because hooks look at them and may rearrange it.
    std::vector<Component*> affected;
    CollectActivityChanges(affected);
    // Two passes, so each affected component has had its due `OnCreate` before the first
    // `OnEnable` of this round. Both calls check the flags again, which covers a hook that has
    // switched something back.
    for (Component* component : affected) component->CreateIfDue();
    for (Component* component : affected) component->RefreshRunning();
}

void Object::CollectActivityChanges(std::vector<Component*>& affected) {
    const bool shouldBeActive = isActiveSelf && parent && parent->isActive;
    // Children depend on this flag alone from above, so if it stays the same nothing below can
    // change. Switching an object under an inactive parent therefore stops here.
    if (isActive == shouldBeActive) return;
    isActive = shouldBeActive;
    for (const auto& component : components) affected.push_back(component.get());
    for (Object* child : children) child->CollectActivityChanges(affected);
}

void Object::NotifyMoved() {
    for (const auto& component : components) {
        if (component->isWatchingTransform) component->OnMoved();
    }
}

void Object::NotifyChildrenChanged() {
    // By index, as a hook may add a component.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.isRunning) component.Call(&Component::OnChildrenChanged);
    }
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} lacks a component of type {}", Path(), type.name()));
}

}  // namespace pellowin
