#pragma once

#include "game/frame/screens/i_screen_manager.h"

namespace pellowin {

class CanvasGroup;
class IEventBus;
class ILogger;
class IResourceManager;
class ITickManager;
class Template;

/// Makes screens and popups from the catalogue's templates, as children of one canvas. From the bottom up it holds the
/// screen, the navigation bar, the popup and the spotlight.
///
/// While a screen or a popup is on its way, no control of the canvas takes a tap. Otherwise a second finger, or a tap
/// in the next frame, would act on what is about to be covered or replaced: Play and the level list tapped together
/// would bring the list up over the run, and leaving the list would hide the run behind the menus.
class ScreenManager final : public Tracked, public IScreenManager {
public:
    ScreenManager(IResourceManager& resourceManager, ILogger& logger, IEventBus& eventBus, ITickManager& tickManager);

    /// Builds the canvas and the bar. It must have ended before anything is shown.
    Routine CreateScreenManager();

    Object& ScreenCanvas() const override { return *ScreenManagerRoot; }

    void ShowScreen(std::string_view screenName, bool showNavigationBar, Owner owner = {},
                    std::function<void()> onDone = {}, std::any screenData = {}) override;
    void RefreshCurrentScreen(Owner owner = {}, std::function<void()> onDone = {}) override;
    Screen* CurrentScreen() const override { return currentScreen.Get(); }
    bool IsCurrentScreen(std::string_view name) const override;

    void ShowPopup(std::string_view popupName, Owner owner = {}, PopupCallback onDone = {},
                   PopupParameters parameters = {}) override;
    void CloseCurrentPopup() override;
    Popup* CurrentPopup() const { return currentPopup.Get(); }
    bool IsCurrentPopup(std::string_view name) const override;
    bool IsEnyPopupActive() const override { return currentPopup && currentPopup->GetObject().IsActiveSelf(); }
    bool BlockShowingPopup() const override { return blockShowingPopup; }
    void SetBlockShowingPopup(bool block) override;

    void ShowSpotLight(Object& target, Vec3 offset, bool canSkip, bool isDark) override;
    void HideSpotLight() override;
    bool IsSpotLightEnabled() const override { return SpotLightController && SpotLightController->IsActiveSelf(); }

private:
    void ReplaceScreen(const Template& source, bool showNavigationBar, const std::any& screenData);
    Popup& ReplacePopup(const Template& source);
    void RaiseSpotLight();
    void AnnounceClosedPopup();
    /// `change` is +1 as a screen or popup is asked for and -1 as its template answers.
    void CountArrivals(int change);

    /// Frame ends between a popup's close and the notice of it, so that a follow-up popup can open first.
    static constexpr int kStateChangeDelay = 3;

    IResourceManager& resourceManager;
    ILogger& logger;
    IEventBus& eventBus;

    Ref<Object> ScreenManagerRoot;
    Ref<Object> NavigationBar;
    Ref<Object> SpotLightController;
    Ref<CanvasGroup> arrivalGate;
    Ref<Screen> currentScreen;
    Ref<Popup> currentPopup;
    bool currentScreenShowNavigationBar = false;
    bool blockShowingPopup = false;
    bool ShouldInvokeStateChanged = false;
    int loopCount = 0;
    int arrivalsAwaited = 0;
};

}  // namespace pellowin
