#pragma once

#include <string_view>

#include "core/vector.h"

namespace pellowin {

class Object;

/// What the screen manager asks of the footer, a component on the root of "Screens/NavigationBar".
class INavigationBar {
public:
    virtual ~INavigationBar() = default;

    virtual void ToggleScreenButton(std::string_view screenName) = 0;
};

/// What the screen manager asks of the tutorial's spotlight, a component on a child of "Screens/ScreenManager".
class ISpotlight {
public:
    virtual ~ISpotlight() = default;

    /// With `canSkip` a tap hides it; `isDark` dims all but the target.
    virtual void Show(Object& target, Vec3 offset, bool canSkip, bool isDark) = 0;
    virtual void Hide() = 0;
};

}  // namespace pellowin
