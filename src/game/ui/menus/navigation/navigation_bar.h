#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/frame/screens/screen_overlays.h"

namespace pellowin {

class IEventBus;
class IScreenManager;
class LayoutElement;
class Toggle;

/// The footer of the menus: a tab for each screen. The tab that is on grows, and the others make room.
class NavigationBar final : public Component, public INavigationBar {
public:
    void Fields(FieldList& fields) override;

    void ToggleScreenButton(std::string_view screenName) override;

    Toggle& TglShop() const { return *tabs[kShop].toggle; }
    Toggle& TglHero() const { return *tabs[kHero].toggle; }
    Toggle& TglWeapon() const { return *tabs[kWeapon].toggle; }
    Toggle& TglTower() const { return *tabs[kTower].toggle; }

private:
    enum TabIndex { kShop, kHero, kBattle, kWeapon, kTower, kTabCount };

    struct Tab {
        Ref<Toggle> toggle;
        Ref<LayoutElement> layout;
        std::string screenName;
        Vec2 sizeVelocity;
    };

    void OnCreate() override;
    void OnFrameEnd() override;
    void OnReady(IScreenManager& screens, IEventBus& bus);
    void OnTabSwitched(const Tab& tab, bool isOn);

    std::array<Tab, kTabCount> tabs;
    float maxWidth = 0;
    float maxHeight = 0;
    float minWidth = 0;
    float minHeight = 0;

    IScreenManager* screenManager = nullptr;
    IEventBus* eventBus = nullptr;
    /// The screen that is shown or has been asked for.
    std::string currentScreen;
};

}  // namespace pellowin
