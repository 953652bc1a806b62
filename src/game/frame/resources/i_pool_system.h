#pragma once

#include "engine/assets/template.h"

namespace pellowin {

/// The pool's notices. They go to the first such component on a pooled object's root, in this order.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    /// On a new object these two come before its `OnCreate`.
    virtual void OnBeforeSpawnedFromPool() {}
    virtual void OnBeforeActivatedFromPool() {}
    /// After activation. The copy of an inactive template is not activated and does not get it.
    virtual void OnSpawnedFromPool() {}
    virtual void OnReturnedToPool() {}
};

/// Hands out copies of templates and takes them back for reuse, oldest first.
class IPoolSystem {
public:
    using Configure = std::function<void(Object&)>;

    virtual ~IPoolSystem() = default;

    /// A new copy has the original's local pose; a reused one keeps the world pose it was returned with. Whatever its
    /// name says, `configureBeforeActivate` runs last of all.
    virtual Object& Instantiate(const Object& original, Object* parent,
                                const Configure& configureBeforeActivate = {}) = 0;

    Object& Instantiate(const Template& source, Object* parent, const Configure& configureBeforeActivate = {}) {
        return Instantiate(source.Root(), parent, configureBeforeActivate);
    }
    /// Null when the template is not set.
    Object* Instantiate(const TemplateRef& source, Object* parent, const Configure& configureBeforeActivate = {}) {
        return source ? &Instantiate(*source, parent, configureBeforeActivate) : nullptr;
    }

    /// Takes the object back; a second return is ignored. An object that the pool did not make is destroyed.
    virtual void Destroy(Object* object) = 0;
    /// Tells and destroys every object of the pool, in use or not.
    virtual void Clear() = 0;
    /// Destroys the copies that wait for reuse, so that a crowd of the past is not kept for good. Those in use stay
    /// the pool's.
    virtual void ReleaseReturned() = 0;
};

}  // namespace pellowin
