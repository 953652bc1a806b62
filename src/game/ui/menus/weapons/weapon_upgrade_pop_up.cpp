/*
 * Presents one weapon's permanent upgrade and lets the player buy the next level. Show stores the
 * weapon name and injects the services, and OnReady then finds the profile and definition and
 * wires the buttons. Once the definition is known, profile changes call StateHasChanged, which
 * redraws the amounts, labels, damage, cost and effect list. A purchase goes through the weapon
 * service, whose callback announces it and plays the rising effect. Closing saves the profiles and
 * refreshes the screen behind.
 */
#include "game/ui/menus/weapons/weapon_upgrade_pop_up.h"

#include <fmt/core.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/balance/i_tower_upgrade_data.h"
#include "game/data/definitions/weapon_so.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/tutorial_profile.h"
#include "game/data/profiles/weapon_profile.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/screens/i_screen_manager.h"
#include "game/ui/menus/weapons/weapon_texts.h"
#include "game/ui/menus/weapons/weapon_upgrade_list.h"
#include "game/ui/widgets/currency_holder.h"

namespace pellowin {
namespace {

constexpr std::string_view kGearSprite = "<sprite=8> ";
constexpr Vec2 kEffectRise{0, 300};
// The pop is shorter than the rise and fade, so the effect reaches full size early and spends the
// remaining 0.55 s only rising and fading.
constexpr Seconds kEffectPopTime = 0.25f;
constexpr Seconds kEffectTime = 0.8f;

// Gives the inline sprite tag that precedes a chip price. A chip type without a case gets an empty
// prefix, so its price shows as numbers alone.
std::string_view ChipSprite(ChipType chip) {
    switch (chip) {
        case ChipType::SawChips: return "<sprite=10> ";
        case ChipType::FlameChips: return "<sprite=13> ";
        case ChipType::BulletChips: return "<sprite=9> ";
        case ChipType::ShockChips: return "<sprite=14> ";
        case ChipType::LaserChips: return "<sprite=11> ";
        case ChipType::RocketChips: return "<sprite=12> ";
        case ChipType::BoomerangChips: return "<sprite=15> ";
        default: return "";
    }
}

/// Whole, grouped, and at least two digits long.
std::string DamageText(float damage) {
    // Rounding comes before truncation, so 6.6 becomes 7 rather than 6, and the zero padding then
    // makes it "07". Longer numbers are not padded.
    return fmt::format("{:0>2}", FormatGrouped(TruncateToInt64(std::round(damage))));
}

}  // namespace

void WeaponUpgradePopUp::Fields(FieldList& fields) {
    fields.Add("chipHolder", chipHolder).Required();
    fields.Add("gearHolder", gearHolder).Required();
    fields.Add("nameLabel", nameLabel).Required();
    fields.Add("levelLabel", levelLabel).Required();
    fields.Add("damageNowLabel", damageNowLabel).Required();
    fields.Add("damageNextLabel", damageNextLabel).Required();
    fields.Add("descriptionLabel", descriptionLabel).Required();
    fields.Add("costLabel", costLabel).Required();
    fields.Add("weaponIcon", weaponIcon).Required();
    fields.Add("upgradeButton", upgradeButton).Required();
    fields.Add("upgradeEffect", upgradeEffect).Required();
    fields.Add("closeButton", closeButton).Required();
    fields.Add("list", list).Required();
}

void WeaponUpgradePopUp::Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters) {
    Popup::Show(std::move(onDone), std::move(onClosed), parameters);
    // Without a first parameter of this type, the name the popup already holds is kept.
    weaponName = ParameterAt<WeaponName>(parameters, 0).value_or(weaponName);
    // The services must be in place before the listener is added, because OnReady uses them
    // without null checks.
    Bootstrapper::Inject(this, profileManager, weaponService, towerUpgradeData, eventBus, screenManager);
    Bootstrapper::OnReadyAddListener(this, &WeaponUpgradePopUp::OnReady);
}

IWeaponUpgradeList& WeaponUpgradePopUp::GetWeaponUpgradeList() const {
    return *list;
}

// Redraws the whole popup from the current profile. It dereferences weaponProfile and definition
// unchecked, so both must be set before it is called.
void WeaponUpgradePopUp::StateHasChanged() {
    chipHolder->SetAmount(static_cast<float>(weaponProfile->ChipCount(definition->chipType)));
    chipHolder->setIcon(definition->chipHolderIcon);
    gearHolder->SetAmount(static_cast<float>(weaponProfile->Gears()));

    const int level = MenuLevelOf(*weaponProfile, weaponName);
    nameLabel->SetKey(WeaponNameKey(weaponName));
    descriptionLabel->SetKey(WeaponNameKey(weaponName) + "_DISC");
    levelLabel->SetText(WeaponLevelText(level));
    weaponIcon->SetSprite(definition->icon);
    ShowDamage(level);
    ShowCost();
    weaponService->GetUpgradeEffectDatas(weaponName, {this, [this](const auto& rows) { list->SetData(rows); }});
}

void WeaponUpgradePopUp::OnDestroy() {
    Popup::OnDestroy();
    // The profile is null until OnReady has run. A popup destroyed before that has changed
    // nothing, so there is nothing to save or refresh.
    if (!weaponProfile) return;
    profileManager->SaveAll();
    // The cards behind it read their levels only once.
    screenManager->RefreshCurrentScreen();
}

void WeaponUpgradePopUp::OnReady() {
    weaponProfile = profileManager->Get<WeaponProfile>();
    eventBus->Publish(BusKeys::OpenWeaponUpgradePopUp, weaponName);
    // The change handler is added only when a definition was found, because StateHasChanged reads
    // its icon and chip type. For an unknown weapon the popup does not follow profile changes.
    const auto watchProfile = [this](const WeaponSO* found) {
        definition = found;
        if (definition) weaponProfile->OnChanged.Add(this, &WeaponUpgradePopUp::StateHasChanged);
    };
    weaponService->GetWeaponData(weaponName, {this, watchProfile});

    // Recorded before the effect first plays. Read later, it could be a point partway through the
    // rise, and each replay would start higher.
    effectRestingPosition = upgradeEffect->GetRect().AnchoredPosition();
    upgradeButton->onClick.Add(this, &WeaponUpgradePopUp::Upgrade);
    closeButton->onClick.Add(this, [this] {
        eventBus->Publish(BusKeys::CloseButton);
        Close();
    });
}

// Compares the damage at the current level with that of the next. Each figure is the tower curve's
// value at 0 plus the lasting bonus for that level: a base of 10 with bonuses of 5 and 8 shows 15
// and 18.
void WeaponUpgradePopUp::ShowDamage(int level) const {
    const TowerWeaponUpgradeData* onBlock = towerUpgradeData->GetWeaponUpgradeData(weaponName);
    const WeaponUpgrade* upgrade = towerUpgradeData->GetWeaponUpgrade(weaponName);
    // If either record is missing, both labels keep the text they had.
    if (!onBlock || !upgrade) return;
    const float base = onBlock->Damage.Evaluate(0);
    damageNowLabel->SetText(DamageText(base + upgrade->GetDamageBaseUpgrade(level)));
    // Saturation keeps the next level from overflowing when the current one is already the largest
    // int.
    damageNextLabel->SetText(DamageText(base + upgrade->GetDamageBaseUpgrade(SaturatingAdd(level, 1))));
}

void WeaponUpgradePopUp::ShowCost() const {
    // Set ahead of the early return below, so the button is updated even when there is no next
    // price.
    upgradeButton->SetInteractable(weaponService->CanUpgradeWeapon(weaponName));
    const std::optional<WeaponUpgradePrice> cost = weaponService->GetNextUpgradePrice(weaponName);
    // No price means there is no next step to pay for, so the old cost is cleared instead of
    // lingering.
    if (!cost) return costLabel->SetText("");
    // The label reads held over needed, in the currency of the price: 40 gears against a price of
    // 100 give the gear sprite followed by "40/100".
    const int held = cost->isChip ? weaponProfile->ChipCount(cost->chipType) : weaponProfile->Gears();
    costLabel->SetText(
        fmt::format("{}{}/{}", cost->isChip ? ChipSprite(cost->chipType) : kGearSprite, held, cost->price));
}

void WeaponUpgradePopUp::Upgrade() {
    eventBus->Publish(BusKeys::ButtonClicked);
    // Kept as a callback so that the upgrade event and the effect wait for the service, whereas
    // the click event above goes out on each press.
    const auto celebrate = [this] {
        eventBus->Publish(BusKeys::UpgradeWeapon, weaponName);
        PlayUpgradeEffect();
    };
    weaponService->UpgradeWeapon(weaponName, {this, celebrate});
    profileManager->Get<TutorialProfile>()->Compelete("UpgradeWeaponObjective");
}

void WeaponUpgradePopUp::PlayUpgradeEffect() {
    Object& object = upgradeEffect->GetObject();
    RectTransform& rect = upgradeEffect->GetRect();
    // A quick second purchase can find the last run still going. It is stopped before the pose is
    // reset, or it would go on moving the object and could hide it during the new run.
    effect.Kill();
    object.SetActive(true);
    // The empty vector is zero scale, from which the pop grows to full size.
    object.SetLocalScale({});
    rect.SetAnchoredPosition(effectRestingPosition);
    upgradeEffect->SetAlpha(1);
    // The three tweens are joined to start together. The object is switched off only once the
    // longest, at 0.8 s, has ended.
    effect = Tweens::Sequence(this)
                 .Append(Tweens::ScaleTo(object, Vec3::Uniform(1), kEffectPopTime).SetEase(Ease::OutBack))
                 .Join(Tweens::AnchoredMoveTo(rect, effectRestingPosition + kEffectRise, kEffectTime))
                 .Join(Tweens::FadeTo(*upgradeEffect, 0, kEffectTime))
                 .OnComplete([&object] { object.SetActive(false); });
}

}  // namespace pellowin
