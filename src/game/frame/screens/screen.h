#pragma once

#include <any>

#include "engine/scene/object.h"

namespace pellowin {

/// The base of every full screen. It sits on the root of a template that the catalogue's `Screens` lists.
class Screen : public Component {
public:
    virtual std::string_view Name() const = 0;

    virtual void Show(const std::function<void()>& onDone = {}) {
        if (onDone) onDone();
    }

    virtual void Hide(const std::function<void()>& onDone = {}) {
        GetObject().Destroy();
        if (onDone) onDone();
    }
};

/// A screen that takes data when it is shown, just after its creation hooks.
class IParameterizedScreen {
public:
    virtual ~IParameterizedScreen() = default;

    /// `data` is empty when the request gave none.
    virtual void SetScreenData(const std::any& data) = 0;
};

}  // namespace pellowin
