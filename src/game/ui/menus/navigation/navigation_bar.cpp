/*
 * Runs the footer's tabs and turns a tab going on into a request for its screen. Requests flow
 * from a toggle through OnTabSwitched to the screen manager, and ToggleScreenButton carries a
 * screen change back to the toggles. The stored current screen keeps the two directions from
 * setting each other off. Sizes follow the toggles' state at the end of each frame.
 */
#include "game/ui/menus/navigation/navigation_bar.h"

#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/layout_group.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/screens/i_screen_manager.h"

namespace pellowin {
namespace {

constexpr Seconds kResizeTime = 0.1f;
constexpr float kResizeSpeed = 1000;

// The caller keeps the velocity between frames, one per tab and axis. Real time lets the tabs
// resize while the game is paused.
float EaseSize(float size, float target, float& velocity) {
    return SmoothDamp(size, target, velocity, kResizeTime, kResizeSpeed, Time::RealDelta());
}

}  // namespace

void NavigationBar::Fields(FieldList& fields) {
    const auto addTab = [&](TabIndex index, const char* toggle, const char* layout, const char* screen) {
        fields.Add(toggle, tabs[index].toggle).Required();
        fields.Add(layout, tabs[index].layout).Required();
        fields.Add(screen, tabs[index].screenName).Required();
    };
    addTab(kShop, "tglShop", "loeShop", "ShopScreen");
    addTab(kHero, "tglHero", "loeHero", "HeroScreen");
    addTab(kBattle, "tglBattle", "loeBattle", "BattleScreen");
    addTab(kWeapon, "tglWeapon", "loeWeapon", "WeaponScreen");
    addTab(kTower, "tglTower", "loeTower", "TowerScreen");
    fields.Add("maxWidth", maxWidth);
    fields.Add("maxHeight", maxHeight);
    fields.Add("minWidth", minWidth);
    fields.Add("minHeight", minHeight);
}

void NavigationBar::ToggleScreenButton(std::string_view screenName) {
    // That screen is on show already, perhaps with data: its tab must not ask for it a second time.
    currentScreen = screenName;
    // All tabs go off silently first, so switching the matching one on is a real change and
    // notifies its listeners. A screen without a tab leaves them all off.
    for (const Tab& tab : tabs) tab.toggle->SetIsOnWithoutNotify(false);
    for (const Tab& tab : tabs) {
        if (tab.screenName == screenName) tab.toggle->SetIsOn(true);
    }
}

void NavigationBar::OnCreate() {
    Bootstrapper::OnReadyAddListener(this, &NavigationBar::OnReady);
}

void NavigationBar::OnFrameEnd() {
    for (Tab& tab : tabs) {
        const Vec2 target = tab.toggle->IsOn() ? Vec2{maxWidth, maxHeight} : Vec2{minWidth, minHeight};
        LayoutElement& layout = *tab.layout;
        layout.SetPreferredWidth(EaseSize(layout.PreferredWidth(), target.x, tab.sizeVelocity.x));
        layout.SetMinHeight(EaseSize(layout.MinHeight(), target.y, tab.sizeVelocity.y));
    }
}

void NavigationBar::OnReady(IScreenManager& screens, IEventBus& bus) {
    screenManager = &screens;
    eventBus = &bus;
    for (const Tab& tab : tabs) {
        // Capturing the tab by reference works because the tabs sit in a fixed array that lives as
        // long as this object.
        tab.toggle->onValueChanged.Add(this, [this, &tab](bool isOn) { OnTabSwitched(tab, isOn); });
    }
    // Set silently and then handled by hand, so the battle screen is requested once even if the
    // toggle was already on.
    tabs[kBattle].toggle->SetIsOnWithoutNotify(true);
    OnTabSwitched(tabs[kBattle], true);
}

void NavigationBar::OnTabSwitched(const Tab& tab, bool isOn) {
    // The click is published before the check, so also for a tab going off or one whose screen is
    // already current.
    eventBus->Publish(BusKeys::NavBarClicked, tab.screenName);
    if (!isOn || currentScreen == tab.screenName) return;
    currentScreen = tab.screenName;
    screenManager->ShowScreen(tab.screenName, true);
}

}  // namespace pellowin
