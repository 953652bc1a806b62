#pragma once

#include "game/frame/screens/screen.h"

namespace pellowin {

class CurrencyHolder;
class IEventBus;
class IPlayerProfileManager;
class WeaponProfile;

/// The player's gears, over a card for each weapon. The cards look after themselves.
class WeaponScreen final : public Screen {
public:
    std::string_view Name() const override { return "WeaponScreen"; }
    void Fields(FieldList& fields) override;

    void StateHasChanged();

private:
    void OnCreate() override;
    void OnReady(IPlayerProfileManager& profiles, IEventBus& eventBus);

    Ref<CurrencyHolder> gearHolder;
    WeaponProfile* weaponProfile = nullptr;
};

}  // namespace pellowin
