/*
 * Runs a lesson as a coroutine: Start awaits the derived class's Route, whose steps put the
 * spotlight on a control and then poll until the player has got where it leads. A step that cannot
 * go on throws RouteLeft, which unwinds the nested routines to Start, where the state, the
 * spotlight and the popup block are cleaned up together. A route that succeeds has to call
 * Complete itself, as Start sets no state on a normal return.
 */
#include "game/tutorial/objectives/guided_objective.h"

#include "core/strings.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "game/contracts/i_game_service.h"
#include "game/data/profiles/tutorial_profile.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/ui/menus/navigation/navigation_bar.h"

namespace pellowin {
namespace {

constexpr Seconds kLongLook = 0.5f;
constexpr Seconds kShortLook = 0.1f;
constexpr Seconds kSettleTime = 0.1f;
/// How many frames a screen or popup may take to come once its control was pressed: its template may have to load.
constexpr int kLoadingFrames = 3;

/// Unwinds a route from whichever step gives up.
struct RouteLeft {
    bool isControlMissing = false;
};

}  // namespace

GuidedObjective::GuidedObjective() {
    Bootstrapper::Inject(this, screenManager, eventBus, profileManager, towerUpgrade, gameService);
    Bootstrapper::OnReadyAddListener(this, [this](IGameService& game) {
        game.OnIsPlayingChanged.Add(this, [this](bool isPlaying) {
            if (isPlaying) isPutOff = false;
        });
    });
}

Routine GuidedObjective::Start() {
    // The same object is started again after a cancelled try, so what the last try did must not
    // count.
    hasOpenedTab = false;
    try {
        co_await Route();
    } catch (const RouteLeft& left) {
        // Both are needed: a player who walked away, or who was never led to another screen, may
        // be asked again at once.
        isPutOff = hasOpenedTab && left.isControlMissing;
        SetState(ObjectiveState::Canceled);
        screenManager->HideSpotLight();
        UnblockPopups();
    }
}

bool GuidedObjective::IsRecorded(std::string_view objective) const {
    return Profile<TutorialProfile>().IsCompeleted(objective);
}

std::function<bool(const Component&)> GuidedObjective::Named(std::string_view name) {
    // The filter keeps only a view of the name, so the text must outlive it, as a literal does.
    return [name](const Component& control) { return EqualsIgnoringCase(control.GetObject().Name(), name); };
}

void GuidedObjective::Spotlight(Object& target, Spot spot) {
    // The flags are "a tap beside dismisses" and "dim": Insist gives false and true, Suggest true
    // and true, Hint true and false.
    screenManager->ShowSpotLight(target, {}, spot != Spot::Insist, spot != Spot::Hint);
}

void GuidedObjective::Spotlight(Object& target, Toggle& toggle, Spot spot) {
    // A later try may meet the same toggle, and would otherwise leave two handlers on it.
    toggle.onValueChanged.Remove(this);
    toggle.onValueChanged.Add(this, [this](bool isOn) {
        if (isOn) screenManager->HideSpotLight();
    });
    Spotlight(target, spot);
}

void GuidedObjective::SuggestButtonOf(const Popup& popup, std::string_view buttonName) {
    Button& button = Find<Button>([&](const Button& candidate) {
        return candidate.GetObject().Name() == buttonName && candidate.GetObject().IsInside(popup.GetObject());
    });
    Spotlight(button.GetObject(), button.onClick, Spot::Suggest);
}

Routine GuidedObjective::OpenTab(FooterTab tab) {
    const NavigationBar& bar = Find<NavigationBar>();
    Spotlight(Require(bar.GetObject().FindChild(tab.path)), (bar.*tab.toggle)(), Spot::Insist);
    co_await WaitForScreen(tab.screen);
    // Set only on arrival, so a player who gives up on the way does not put the lesson off.
    hasOpenedTab = true;
}

Routine GuidedObjective::WaitForScreen(std::string_view name) {
    return WaitForArrival([this, name] { return IsOn(name); });
}

Routine GuidedObjective::WaitForPopup(std::string_view name) {
    return WaitForArrival([this, name] { return screenManager->IsCurrentPopup(name); });
}

Routine GuidedObjective::WaitForArrival(std::function<bool()> hasArrived) {
    // The count is not reset when the spotlight returns: three frames astray are forgiven over the
    // whole wait, and the fourth cancels.
    for (int framesAstray = 0; !hasArrived();) {
        const bool isBeingLed = screenManager->IsSpotLightEnabled() && !screenManager->IsEnyPopupActive();
        if (!isBeingLed && ++framesAstray > kLoadingFrames) Cancel();
        co_await NextFrame();
    }
    co_await Settle();
}

Wait GuidedObjective::Settle() {
    return WaitRealSeconds(kSettleTime);
}

Routine GuidedObjective::Linger(Seconds duration, std::function<bool()> hasLeft) {
    const double end = Time::Now() + duration;
    co_await WaitUntil([&] { return hasLeft() || Time::Now() >= end; });
    // The wait ends for either reason, so this asks again which it was; leaving wins if both hold.
    if (hasLeft()) Cancel();
}

Routine GuidedObjective::WaitForSpotlight() {
    while (screenManager->IsSpotLightEnabled()) co_await WaitSeconds(kLongLook);
}

Routine GuidedObjective::WaitForSpotlightBriefly() {
    while (screenManager->IsSpotLightEnabled()) co_await WaitRealSeconds(kShortLook);
}

void GuidedObjective::ReportStep(int step) {
    eventBus->Publish(BusKeys::TutorialStep, Name(), step);
}

void GuidedObjective::Complete() {
    // The state comes before the event, because TutorialManager records an objective only if it
    // finds it Ended.
    SetState(ObjectiveState::Ended);
    UnblockPopups();
    eventBus->Publish(BusKeys::ObjectiveCompeleted);
}

void GuidedObjective::Cancel() {
    throw RouteLeft{};
}

void GuidedObjective::CancelForMissingControl() {
    throw RouteLeft{.isControlMissing = true};
}

}  // namespace pellowin
