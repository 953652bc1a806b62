#pragma once

#include <span>
#include <typeindex>

namespace pellowin {

class UserProfile;

/// Holds the one profile of each kind and stores them.
class IPlayerProfileManager {
public:
    virtual ~IPlayerProfileManager() = default;

    /// Null when there is no profile of exactly that kind. The pointer is good for the app run.
    template <class T>
    T* Get() const {
        return static_cast<T*>(Find(typeid(T)));
    }
    virtual std::span<UserProfile* const> All() const = 0;

    /// Stores every profile with one flush, so that they reach the disk together.
    virtual void SaveAll() = 0;
    /// Without `immediate` the text waits for the next flush.
    virtual void Save(UserProfile& profile, bool immediate) = 0;

private:
    virtual UserProfile* Find(std::type_index kind) const = 0;
};

}  // namespace pellowin
