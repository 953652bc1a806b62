/*
 * Drives the ability buttons of a run. The base class reads power and run state from the game
 * service on each update, while cooldowns arrive by signal and taps leave through the virtual Use.
 * Both kinds of button call Connect as soon as their services are ready, and until then OnUpdate
 * does nothing. The list only marks itself stale when the registry changes, and rebuilds its
 * buttons at the end of the frame.
 */
#include "game/ui/battle/hud/ability_ui.h"

#include "core/lists.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/contracts/i_game_service.h"
#include "game/contracts/i_weapon.h"
#include "game/contracts/run_registries.h"
#include "game/data/definitions/hero_item_so.h"
#include "game/data/definitions/weapon_so.h"
#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/resources/i_resource_manager.h"
#include "game/ui/battle/cells.h"

namespace pellowin {

void AbilityUI::Fields(FieldList& fields) {
    fields.Add("btnApply", btnApply).Required();
    fields.Add("cooldown", cooldown).Required();
    fields.Add("readyShine", readyShine).Required();
    fields.Add("txtCost", txtCost).Required();
    fields.Add("DisabledIcon", DisabledIcon).Required();
}

bool AbilityUI::IsActive() const {
    // OnUpdate switches this object by price, so the answer is as fresh as the last update.
    return cooldown->GetObject().IsActive();
}

bool AbilityUI::IsReady() const {
    // The comparison is exact: a fill of 0.99 is not ready yet.
    return IsActive() && cooldown->FillAmount() == 1;
}

void AbilityUI::Connect(IGameService& gameService) {
    service = &gameService;
    btnApply->onClick.Add(this, [this] {
        Use(*service);
        // Follows each tap, whether or not the service acted on it, so listeners can't take it as
        // proof that the ability fired.
        OnClick.Invoke();
    });
}

void AbilityUI::SetCost(int value) {
    cost = value;
    txtCost->SetText(std::to_string(cost));
}

void AbilityUI::SetCooldown(float value) {
    cooldown->SetFillAmount(value);
}

void AbilityUI::OnUpdate() {
    if (!service) return;
    // Power has fractions: 2.9 does not pay for a cost of 3.
    const bool canPay = service->Power() >= static_cast<float>(cost);
    btnApply->GetObject().SetActive(!service->IsGameFinished());
    cooldown->GetObject().SetActive(canPay);
    // Has to come after the overlay is switched, because IsReady reads that state back.
    readyShine->SetActive(IsReady());
}

void HeroAbilityUI::Fields(FieldList& fields) {
    AbilityUI::Fields(fields);
    fields.Add("AbilityIcon", AbilityIcon).Required();
}

void HeroAbilityUI::OnCreate() {
    Bootstrapper::OnReadyAddListener(this, &HeroAbilityUI::OnReady);
}

void HeroAbilityUI::OnReady(IGameService& gameService, IPlayerProfileManager& profiles, IResourceManager& resources) {
    Connect(gameService);
    // Without an entry the cost is 0.
    SetCost(profiles.Get<TowerStructureProfile>()->HeroData.TryGetInt("EnergyCount").value_or(0));
    gameService.OnHeroAbilityCoolDown.Add(this, [this](float value) { SetCooldown(value); });

    const int grenadeId = profiles.Get<HeroProfile>()->GrenadeSlot().itemID;
    resources.HeroItems().LoadFirstOrDefault(this, EntryWithId(grenadeId), [this](const HeroItemSO* grenade) {
        if (!grenade) return;
        AbilityIcon->SetSprite(grenade->Icon);
        DisabledIcon->SetSprite(grenade->Icon);
    });
}

void HeroAbilityUI::Use(IGameService& gameService) {
    gameService.UseHeroAbility();
}

void WeaponAbilityUI::Fields(FieldList& fields) {
    AbilityUI::Fields(fields);
    fields.Add("image", image).Required();
}

void WeaponAbilityUI::Setup(WeaponName weapon) {
    // Stored before OnReady is registered, which picks the weapon's definition by this name.
    weaponName = weapon;
    Bootstrapper::OnReadyAddListener(this, &WeaponAbilityUI::OnReady);
}

void WeaponAbilityUI::OnReady(IGameService& gameService, IResourceManager& resources) {
    Connect(gameService);
    gameService.OnWeaponAbilityCoolDown.Add(this, [this](WeaponName weapon, float value) {
        // The signal carries the cooldowns of other weapons too.
        if (weapon == weaponName) SetCooldown(value);
    });
    resources.Weapons().LoadFirstOrDefault(this, EntryNamed(NameOf(weaponName)), [this](const WeaponSO* weapon) {
        if (!weapon) return;
        SetCost(weapon->GetPowerCostByDiscount());
        image->SetSprite(weapon->powerUpIcon);
        DisabledIcon->SetSprite(weapon->powerUpIcon);
    });
}

void WeaponAbilityUI::Use(IGameService& gameService) {
    gameService.UseWeaponAbility(weaponName);
}

void WeaponAbilityList::OnCreate() {
    cell->GetObject().SetActive(false);
    Bootstrapper::OnReadyAddListener(this, &WeaponAbilityList::OnReady);
}

void WeaponAbilityList::OnReady(ITowerWeaponRegistry& registry) {
    towerWeaponRegistry = &registry;
    registry.OnRegistryChanged.Add(this, [this] { statehasChanged = true; });
    // Makes the first build happen even if no weapon is registered after this point.
    statehasChanged = true;
}

void WeaponAbilityList::OnFrameEnd() {
    // Several changes in a frame lead to one rebuild. The flag is cleared first, so a change
    // signalled during the rebuild is kept for the next frame. It is false until OnReady has set
    // the registry, which guards the use below.
    if (!std::exchange(statehasChanged, false)) return;
    for (const Ref<WeaponAbilityUI>& button : std::exchange(cells, {})) button->GetObject().Destroy();

    // Seeding the list with Empty makes weapons of that name count as already seen. The values A,
    // Empty, null, A, B give two buttons, A and then B.
    std::vector<WeaponName> seen{WeaponName::Empty};
    for (const Ref<IWeapon>& weapon : towerWeaponRegistry->Values()) {
        if (!weapon || !AddUnique(seen, weapon->GetWeaponName())) continue;
        cells.emplace_back(&AddCellLike(*cell))->Setup(weapon->GetWeaponName());
    }
}

}  // namespace pellowin
