#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/frame/screens/i_screen_manager.h"
#include "game/tutorial/objective_manager.h"

namespace pellowin {

class IEventBus;
class IGameService;
class ITowerUpgradeData;
class NavigationBar;
class Toggle;

/// An objective that leads the player along a route of spotlighted controls, and the steps that routes are made of.
///
/// A step whose control is missing, or that finds the player gone elsewhere, does not return: the objective is
/// cancelled there, and the spotlight and the block on popups go with it. One that has led the player to another screen
/// for nothing waits for the next run, or it would fetch them from the Play button again and again.
class GuidedObjective : public ObjectiveManager {
public:
    GuidedObjective();

    bool CanStart() const final { return screenManager && !isPutOff && IsDue(); }
    Routine Start() final;

protected:
    enum class Spot {
        /// The screen is dimmed, and only the control takes a tap.
        Insist,
        /// The screen is dimmed, and a tap beside the control dismisses the spotlight.
        Suggest,
        /// The same without dimming, so that a run stays in view.
        Hint,
    };

    struct FooterTab {
        std::string_view path;
        Toggle& (NavigationBar::*toggle)() const;
        std::string_view screen;
    };

    /// Asked only once the services are there.
    virtual bool IsDue() const = 0;
    virtual Routine Route() = 0;

    // What conditions ask.
    template <class Kind>
    Kind& Profile() const {
        return *profileManager->Get<Kind>();
    }
    /// False while a popup covers it.
    bool IsOn(std::string_view screen) const { return screenManager->IsCurrentScreen(screen); }
    bool IsRecorded(std::string_view objective) const;
    bool HasBoughtFirstWeapon() const { return IsRecorded("BuyFirstWeaponObjective"); }

    // Finding controls. Only what is switched on counts, as the spotlight stays on nothing else.
    template <class Control, class Filter>
    Control* TryFind(Filter matches) const {
        for (Control* control : screenManager->ScreenCanvas().GetAllInChildren<Control>()) {
            if (matches(*control)) return control;
        }
        return nullptr;
    }
    template <class Control, class Filter>
    Control& Find(Filter matches) const {
        return Require(TryFind<Control>(matches));
    }
    template <class Control>
    Control& Find() const {
        return Require(screenManager->ScreenCanvas().GetInChildren<Control>());
    }
    /// Matches a component by its object's name, in any letter case.
    static std::function<bool(const Component&)> Named(std::string_view name);
    template <class T>
    static T& Require(T* found) {
        if (!found) CancelForMissingControl();
        return *found;
    }

    // Pointing at them.
    void Spotlight(Object& target, Spot spot);
    /// Until `press` is raised.
    template <class Event>
    void Spotlight(Object& target, Event& press, Spot spot) {
        press.Remove(this);
        press.Add(this, [this] { screenManager->HideSpotLight(); });
        Spotlight(target, spot);
    }
    /// Until it is switched on.
    void Spotlight(Object& target, Toggle& toggle, Spot spot);
    void SuggestButtonOf(const Popup& popup, std::string_view buttonName);

    // Waiting for the player.
    /// Insists on the tab, and waits for its screen.
    Routine OpenTab(FooterTab tab);
    /// These two wait for what the spotlighted control opens.
    Routine WaitForScreen(std::string_view name);
    Routine WaitForPopup(std::string_view name);
    /// A moment for what has just been asked for to load and fill its lists.
    static Wait Settle();
    /// That much game time, unless the player leaves.
    static Routine Linger(Seconds duration, std::function<bool()> hasLeft);
    /// These two look now and then only, which leaves a moment to see what the tap did before the next lesson.
    Routine WaitForSpotlight();
    Routine WaitForSpotlightBriefly();

    /// Also closes the current popup.
    void BlockPopups() { screenManager->SetBlockShowingPopup(true); }
    void UnblockPopups() { screenManager->SetBlockShowingPopup(false); }
    void ReportStep(int step);
    /// Also unblocks popups.
    void Complete();
    [[noreturn]] static void Cancel();
    [[noreturn]] static void CancelForMissingControl();

    IScreenManager* screenManager = nullptr;
    ITowerUpgradeData* towerUpgrade = nullptr;
    IGameService* gameService = nullptr;

private:
    Routine WaitForArrival(std::function<bool()> hasArrived);

    IEventBus* eventBus = nullptr;
    IPlayerProfileManager* profileManager = nullptr;
    bool hasOpenedTab = false;
    bool isPutOff = false;
};

}  // namespace pellowin
