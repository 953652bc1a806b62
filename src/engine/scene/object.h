#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace pellowin {

/// Whether a search also looks at objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// What an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A thing in the scene: a named transform that owns components. The scene owns it; keep a `Ref<Object>` to it.
///
/// Searches go in hierarchy order, skip what is about to be destroyed, and may ask for an interface.
class Object final : public Transform {
public:
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the top down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    bool HasTag(std::string_view value) const { return tag == value; }
    void SetTag(std::string value) { tag = std::move(value); }
    /// An index into `Layers`.
    int Layer() const { return layer; }
    void SetLayer(int value);

    /// Its own switch.
    bool IsActiveSelf() const { return isActiveSelf; }
    /// It is in the scene, and it and all its ancestors are switched on.
    bool IsActive() const { return isActive; }
    /// Runs the hooks of the whole subtree inside the call: every `OnCreate` that is due, then every `OnEnable`.
    void SetActive(bool active);

    /// Happens at the end of the frame, with all its descendants. May be repeated.
    void Destroy();
    /// After that much game time, whether or not it is active then.
    void DestroyAfter(Seconds delay);
    /// It or an ancestor goes at the end of this frame.
    bool IsDestroying() const;

    /// Makes it the last child of `newParent`; null is the top of the scene.
    void SetParent(Object* newParent, Keep keep = Keep::WorldPose);
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    /// True for the object itself too.
    bool IsInside(const Object& ancestor) const;

    /// Follows child names joined by "/", inactive ones too. Null when there is none.
    Object* FindChild(std::string_view path) const;
    /// The first descendant of that name, at any depth.
    Object* FindDescendant(std::string_view wanted, Search search = Search::IncludeInactive) const;

    /// On an active object its `OnCreate` and `OnEnable` run inside the call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// Its first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = component->As<T>()) return found;
        }
        return nullptr;
    }

    /// Like `Get`, but a missing component throws.
    template <class T>
    T& Require() const {
        if (T* found = Get<T>()) return *found;
        ThrowMissing(typeid(T));
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// On itself or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// On itself or a descendant.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        T* found = nullptr;
        Visit(search, [&](const Object& object) { return (found = object.Get<T>()) != nullptr; });
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> all;
        Visit(search, [&](const Object& object) {
            for (const auto& component : object.components) {
                if (T* found = component->As<T>()) all.push_back(found);
            }
            return false;
        });
        return all;
    }

    /// Shows `visitor` this object and then its descendants, until it answers true. `ActiveOnly` skips each
    /// descendant whose own switch is off, with all below it.
    template <class Visitor>
    bool Visit(Search search, Visitor&& visitor) const {
        if (visitor(const_cast<Object&>(*this))) return true;
        for (const Object* child : children) {
            const bool isSkipped = child->isDoomed || (search == Search::ActiveOnly && !child->isActiveSelf);
            if (!isSkipped && child->Visit(search, visitor)) return true;
        }
        return false;
    }

private:
    friend class Component;
    friend class Scene;
    friend class Transform;

    explicit Object(std::string name) : name(std::move(name)) {}

    void Detach();
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Component*>& affected);
    void NotifyMoved();
    void NotifyChildrenChanged();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string name;
    std::string tag;
    std::vector<std::unique_ptr<Component>> components;
    /// Its place in the scene's list of all objects.
    std::size_t storageIndex = 0;
    int layer = 0;
    bool isActiveSelf = true;
    bool isActive = false;
    bool isDoomed = false;
};

}  // namespace pellowin
