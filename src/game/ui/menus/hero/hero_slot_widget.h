#pragma once

#include "core/signal.h"
#include "engine/scene/component.h"

namespace pellowin {

class Button;
class HeroItemButton;
class Text;
struct HeroSlotData;

/// One equipment slot on the hero screen: its item, its level, and a mark while the next level is affordable. Templates
/// call it "HeroSlot", which in code is the stored record.
class HeroSlotWidget final : public Component {
public:
    void Fields(FieldList& fields) override;

    void SetData(const HeroSlotData& data);
    void SetUpgradable(bool isUpgradable);

    Signal<> OnClick;

private:
    void OnCreate() override;

    Ref<Text> levelLabel;
    Ref<HeroItemButton> itemCell;
    Ref<Object> upgradeIcon;
    Ref<Button> upgradeButton;
};

/// Shows `badge` while the backpack's next level is affordable.
class BackPackSlot final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;

    Ref<Object> badge;
};

}  // namespace pellowin
