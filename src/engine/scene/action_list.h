#pragma once

#include <string_view>
#include <type_traits>

namespace pellowin {

/// Looks through a component's actions for one name, and runs it if asked to.
///
///     void Actions(ActionList& actions) override {
///         actions.Add("Play", [this] { Play(); });
///         actions.Add("Invoke", [this](std::string_view name) { Invoke(name); });
///     }
class ActionList {
public:
    enum class Mode { Find, Run };

    ActionList(Mode mode, std::string_view wanted, std::string_view argument)
        : mode(mode), wanted(wanted), argument(argument) {}

    template <class Action>
    void Add(std::string_view name, Action&& action) {
        if (wasFound || name != wanted) return;
        wasFound = true;
        if (mode == Mode::Find) return;
        if constexpr (std::is_invocable_v<Action>) {
            action();
        } else {
            action(argument);
        }
    }

    bool WasFound() const { return wasFound; }

private:
    Mode mode;
    std::string_view wanted;
    std::string_view argument;
    bool wasFound = false;
};

}  // namespace pellowin
