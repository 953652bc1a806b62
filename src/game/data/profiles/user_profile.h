#pragma once

#include "core/signal.h"
#include "engine/assets/asset.h"

namespace pellowin {

class IPlayerProfileManager;

/// A part of the player's state, which the whole app reads and changes in place and which is stored as one JSON text.
/// Its asset in the folder "PlayerProfile" supplies the members that a stored text lacks.
class UserProfile : public Asset {
public:
    /// A view of a signal that calls each listener once as it is added, so that one function draws and redraws.
    class EagerSignal {
    public:
        explicit EagerSignal(Signal<>& signal) : signal(signal) {}

        void Add(Owner owner, Signal<>::Listener listener);
        template <class T, class Method>
            requires std::is_member_function_pointer_v<Method>
        void Add(T* owner, Method method) {
            Add(Owner(owner), [owner, method] { (owner->*method)(); });
        }
        void Remove(Owner owner) { signal.Remove(owner); }

    private:
        Signal<>& signal;
    };

    /// Its key in the preferences.
    virtual std::string_view Key() const = 0;
    /// Puts it into its first-run state.
    virtual void SetDefault() = 0;
    void ResetOnBuild() { SetDefault(); }

    void Setup(IPlayerProfileManager& owningStore) { profileManager = &owningStore; }
    /// `immediate` also flushes the preferences to the disk.
    void Save(bool immediate);

    /// Raises the change notice.
    void StateHasChanged() const { onChanged.Invoke(); }
    void AddEventWithoutNoitify(Owner owner, Signal<>::Listener listener) { onChanged.Add(owner, std::move(listener)); }
    /// Drops all change listeners.
    void Clear() { onChanged.Clear(); }

    /// The change notice.
    Signal<> onChanged;
    /// The same notice, for a listener that also wants to be called at once.
    EagerSignal OnChanged{onChanged};

protected:
    /// Takes the members of `firstRun`, a profile of the same kind, and deletes the stored text.
    void ResetTo(UserProfile& firstRun);

private:
    IPlayerProfileManager* profileManager = nullptr;
};

/// A profile whose stored form has changed since an earlier version of the game.
class IProfileJsonMigration {
public:
    /// Runs after `json` was read into the profile. True when the profile should be stored again.
    virtual bool MigrateLoadedJson(std::string_view json) = 0;

protected:
    ~IProfileJsonMigration() = default;
};

}  // namespace pellowin
