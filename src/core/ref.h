#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace pellowin {

class Tracked;

/// Names whoever a listener, routine, tween or late callback belongs to, and tells whether it still exists.
/// Pass `this`: it converts from a pointer to anything `Tracked`.
class Owner {
public:
    /// Nobody: never alive.
    Owner() = default;
    Owner(const Tracked* tracked);
    /// For what is never taken back, such as a test's listener.
    static Owner Forever() { return {0, 1}; }

    bool IsAlive() const { return generations[slot] == generation; }
    bool operator==(const Owner&) const = default;

private:
    friend class Tracked;

    Owner(std::uint32_t slot, std::uint32_t generation) : slot(slot), generation(generation) {}
    static Owner Acquire();
    void Release() const;

    /// The current generation of each slot. Slot 0 is never released.
    static inline std::vector<std::uint32_t> generations{1};
    static inline std::vector<std::uint32_t> freeSlots;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// The base of whatever can be held by a `Ref` or be an `Owner`. Main thread only.
class Tracked {
public:
    Tracked() = default;
    virtual ~Tracked() { identity.Release(); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

private:
    friend class Owner;

    Owner identity = Owner::Acquire();
};

inline Owner::Owner(const Tracked* tracked) : Owner(tracked ? tracked->identity : Owner()) {}

[[noreturn]] void ThrowDeadRef(const char* accessor);

/// A handle that tests false once its target is gone. Using a dead or empty one throws.
/// `T` may be an interface, as long as the object behind it is `Tracked`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : target(target), owner(dynamic_cast<const Tracked*>(target)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : target(other.Get()), owner(other.AsOwner()) {}

    /// Null once the target is gone.
    T* Get() const { return owner.IsAlive() ? target : nullptr; }
    Owner AsOwner() const { return owner; }

    explicit operator bool() const { return owner.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!owner.IsAlive()) ThrowDeadRef(__PRETTY_FUNCTION__);
        return *target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    Owner owner;
};

}  // namespace pellowin
