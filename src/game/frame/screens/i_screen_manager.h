#pragma once

#include "core/signal.h"
#include "game/frame/screens/popup.h"
#include "game/frame/screens/screen.h"

namespace pellowin {

/// Shows one screen at a time and at most one popup over it. Names match in any letter case.
///
/// A request is served inside the call when its template is loaded, and otherwise on the next frame. An unknown name is
/// reported and changes nothing. A callback is dropped when its `owner` is gone by then: name an owner that outlives
/// the screen or popup being replaced.
class IScreenManager {
public:
    virtual ~IScreenManager() = default;

    /// The root object, which has the canvas.
    virtual Object& ScreenCanvas() const = 0;

    virtual void ShowScreen(std::string_view screenName, bool showNavigationBar, Owner owner = {},
                            std::function<void()> onDone = {}, std::any screenData = {}) = 0;
    /// Builds the current screen anew from its template.
    virtual void RefreshCurrentScreen(Owner owner = {}, std::function<void()> onDone = {}) = 0;
    /// Null before the first.
    virtual Screen* CurrentScreen() const = 0;
    /// False while a popup covers it.
    virtual bool IsCurrentScreen(std::string_view name) const = 0;

    /// `onDone` gets the popup's answer, if it gives one.
    virtual void ShowPopup(std::string_view popupName, Owner owner = {}, PopupCallback onDone = {},
                           PopupParameters parameters = {}) = 0;
    virtual void CloseCurrentPopup() = 0;
    virtual bool IsCurrentPopup(std::string_view name) const = 0;
    virtual bool IsEnyPopupActive() const = 0;
    /// While set, requests for popups are dropped. Setting it closes the current one.
    virtual bool BlockShowingPopup() const = 0;
    virtual void SetBlockShowingPopup(bool block) = 0;

    virtual void ShowSpotLight(Object& target, Vec3 offset, bool canSkip, bool isDark) = 0;
    virtual void HideSpotLight() = 0;
    virtual bool IsSpotLightEnabled() const = 0;

    /// With the name as requested, before anything changes on screen.
    Signal<std::string_view> OnScreenChanged;
};

}  // namespace pellowin
