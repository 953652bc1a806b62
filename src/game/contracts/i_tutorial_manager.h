#pragma once

#include <string_view>

namespace pellowin {

/// Leads a new player through the objectives, one at a time.
class ITutorialManager {
public:
    virtual ~ITutorialManager() = default;

    /// Whether that objective is the current one or is done.
    virtual bool IsStartOrCompeleted(std::string_view name) const = 0;
    /// Records it as done. If it is running, it runs on.
    virtual void ForceToCompeleteObjective(std::string_view name) = 0;
};

}  // namespace pellowin
