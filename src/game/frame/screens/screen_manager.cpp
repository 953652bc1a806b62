/*
 * Swaps screens and popups under one root object. A request is counted, its template is looked up
 * in the catalogue, and the callback then replaces what was shown, runs the caller's callback or
 * hands it to the popup, and raises the spotlight. The count of open requests switches the
 * canvas's controls off and on. A popup's close is only noted at first, and the frame-end tick
 * publishes it later.
 */
#include "game/frame/screens/screen_manager.h"

#include "engine/ui/canvas_group.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/events/i_tick_manager.h"
#include "game/frame/i_logger.h"
#include "game/frame/resources/i_resource_manager.h"
#include "game/frame/screens/screen_overlays.h"

namespace pellowin {
namespace {

/// A template that the catalogue lists and cannot load, it has reported itself.
bool IsReportedByCatalogue(const Template* source, const IReadonlyResourceSet<Template>& set, std::string_view name) {
    // Keeps one fault from being logged twice: only a name the catalogue lacks, or a template
    // without the right component, is left for the caller to log.
    return !source && set.FirstOrDefault(EntryNamed(name));
}

}  // namespace

ScreenManager::ScreenManager(IResourceManager& resourceManager, ILogger& logger, IEventBus& eventBus,
                             ITickManager& tickManager)
    : resourceManager(resourceManager), logger(logger), eventBus(eventBus) {
    tickManager.Add(this, [this] { AnnounceClosedPopup(); }, TickType::FrameEnd);
}

Routine ScreenManager::CreateScreenManager() {
    ScreenManagerRoot = &Instantiate(co_await LoadAsset<Template>("Screens/ScreenManager"));
    arrivalGate = &ScreenManagerRoot->GetOrAdd<CanvasGroup>();
    NavigationBar = &Instantiate(co_await LoadAsset<Template>("Screens/NavigationBar"), ScreenManagerRoot.Get());

    // The spotlight is optional, which is why its other uses check the reference first. The search
    // includes inactive objects, so a spotlight that is switched off in the template is found too.
    if (auto* spotlight = ScreenManagerRoot->GetInChildren<ISpotlight>(Search::IncludeInactive)) {
        SpotLightController = &dynamic_cast<Component&>(*spotlight).GetObject();
        SpotLightController->SetActive(false);
    }
}

void ScreenManager::ShowScreen(std::string_view screenName, bool showNavigationBar, Owner owner,
                               std::function<void()> onDone, std::any screenData) {
    const auto show = [=, this, name = std::string(screenName)](const Template* source) {
        // Comes before every return, because a request that failed without being counted down
        // would leave the canvas disabled.
        CountArrivals(-1);
        if (!source || !source->Root().Get<Screen>()) {
            if (!IsReportedByCatalogue(source, resourceManager.Screens(), name)) {
                logger.LogExeption(std::runtime_error("Screen Not Found " + name));
            }
            return;
        }
        currentScreenShowNavigationBar = showNavigationBar;
        // Listeners still find the old screen in `CurrentScreen` here.
        OnScreenChanged.Invoke(name);
        ReplaceScreen(*source, showNavigationBar, screenData);
        // By now the new screen exists and has its data.
        if (onDone && owner.IsAlive()) onDone();
        eventBus.Publish(BusKeys::GameStateChanged);
        RaiseSpotLight();
    };
    // Counted before the request, since the answer may come inside the call. The count then goes
    // from 0 to 1 and back to 0.
    CountArrivals(+1);
    resourceManager.Screens().LoadFirstOrDefault(this, EntryNamed(screenName), show);
}

void ScreenManager::ReplaceScreen(const Template& source, bool showNavigationBar, const std::any& screenData) {
    if (Screen* previous = currentScreen.Get()) {
        previous->Hide();
        // Covers an override of `Hide` that does not destroy the object itself.
        previous->GetObject().Destroy();
    }

    Object& object = Instantiate(source, ScreenManagerRoot.Get());
    object.SetAsFirstSibling();
    Screen& screen = object.Require<Screen>();
    currentScreen = &screen;

    NavigationBar->SetActive(showNavigationBar);
    if (auto* bar = NavigationBar->Get<INavigationBar>(); bar && showNavigationBar)
        bar->ToggleScreenButton(screen.Name());
    if (auto* parameterized = screen.As<IParameterizedScreen>()) parameterized->SetScreenData(screenData);
}

void ScreenManager::RefreshCurrentScreen(Owner owner, std::function<void()> onDone) {
    // The data of the first request is not kept, so a parameterized screen gets empty data on a
    // refresh.
    if (currentScreen) ShowScreen(currentScreen->Name(), currentScreenShowNavigationBar, owner, std::move(onDone));
}

bool ScreenManager::IsCurrentScreen(std::string_view name) const {
    return currentScreen && !IsEnyPopupActive() && EqualsIgnoringCase(currentScreen->Name(), name);
}

void ScreenManager::ShowPopup(std::string_view popupName, Owner owner, PopupCallback onDone,
                              PopupParameters parameters) {
    if (blockShowingPopup) return;

    // The owner is checked when the answer comes, not when the popup opens, as it may go away in
    // between.
    const auto answer = [owner, onDone = std::move(onDone)](const std::any& result) {
        if (onDone && owner.IsAlive()) onDone(result);
    };
    // A popup that is still open when the app ends may outlast this manager.
    const auto onClosed = [this, manager = Owner(this)] {
        if (!manager.IsAlive()) return;
        ShouldInvokeStateChanged = true;
        loopCount = 0;
    };
    const auto show = [=, this, name = std::string(popupName)](const Template* source) {
        CountArrivals(-1);
        // Asked a second time because popups may have been blocked while the template was loading.
        if (blockShowingPopup) return;
        if (!source || !source->Root().Get<Popup>()) {
            if (!IsReportedByCatalogue(source, resourceManager.Popups(), name)) {
                logger.LogExeption(std::runtime_error("Popup Not Found " + name));
            }
            return;
        }
        Popup& popup = ReplacePopup(*source);
        popup.GetObject().SetName(name);
        popup.Show(answer, onClosed, parameters);
        RaiseSpotLight();
    };
    CountArrivals(+1);
    resourceManager.Popups().LoadFirstOrDefault(this, EntryNamed(popupName), show);
}

Popup& ScreenManager::ReplacePopup(const Template& source) {
    if (Popup* previous = currentPopup.Get()) {
        previous->Hide();
        // `Popup::Hide` does not destroy, so this is needed. It also runs the old popup's close
        // callback, so a replacement counts as a close too.
        previous->GetObject().Destroy();
    }
    currentPopup = &Instantiate(source, ScreenManagerRoot.Get()).Require<Popup>();
    return *currentPopup;
}

void ScreenManager::CloseCurrentPopup() {
    if (currentPopup) currentPopup->GetObject().Destroy();
}

bool ScreenManager::IsCurrentPopup(std::string_view name) const {
    return IsEnyPopupActive() && EqualsIgnoringCase(currentPopup->Name(), name);
}

void ScreenManager::SetBlockShowingPopup(bool block) {
    blockShowingPopup = block;
    if (block) CloseCurrentPopup();
}

void ScreenManager::ShowSpotLight(Object& target, Vec3 offset, bool canSkip, bool isDark) {
    if (SpotLightController) SpotLightController->Require<ISpotlight>().Show(target, offset, canSkip, isDark);
}

void ScreenManager::HideSpotLight() {
    if (SpotLightController) SpotLightController->Require<ISpotlight>().Hide();
}

void ScreenManager::RaiseSpotLight() {
    // Each new popup is added to the same root, so the spotlight must be moved to the end again to
    // stay on top.
    if (SpotLightController) SpotLightController->SetAsLastSibling();
}

void ScreenManager::CountArrivals(int change) {
    arrivalsAwaited += change;
    // With two requests open, the first answer leaves the count at 1 and the controls stay off
    // until the second.
    if (arrivalGate) arrivalGate->SetInteractable(arrivalsAwaited == 0);
}

void ScreenManager::AnnounceClosedPopup() {
    // A close sets the count to 0, the next two frame ends raise it to 1 and 2 and return, and the
    // third publishes. Another close in that time starts the count again, so both lead to one
    // notice.
    if (!ShouldInvokeStateChanged || ++loopCount < kStateChangeDelay) return;
    ShouldInvokeStateChanged = false;
    eventBus.Publish(BusKeys::GameStateChanged);
}

}  // namespace pellowin
