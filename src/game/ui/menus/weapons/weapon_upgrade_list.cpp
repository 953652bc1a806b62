/*
 * Fills the cards that tell what each level of a weapon gives. Both the recycling adapter and the
 * pooled list hand their rows to ShowEffect, which picks the text and passes it to the card's
 * Init. The pooled list rebuilds its cards on each SetData, and needs OnCreate to have run first,
 * since that supplies the pool.
 */
#include "game/ui/menus/weapons/weapon_upgrade_list.h"

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/device/localization/localize.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/resources/i_pool_system.h"

namespace pellowin {
namespace {

void ShowEffect(const Object& card, const UpgradeEffectData& row) {
    // A row without a localization key falls back to its definition, which is shown untranslated.
    const std::string effect = row.localizationKey.empty() ? row.definition : Localize(row.localizationKey);
    card.Require<WeaponUpgradeCard>().Init(row.isEnabled, row.isAvailable, row.level, row.icon, effect);
}

}  // namespace

void WeaponUpgradeCard::Face::Fields(FieldList& fields) {
    fields.Add("level", level).Required();
    fields.Add("icon", icon).Required();
    fields.Add("effect", effect).Required();
}

void WeaponUpgradeCard::Fields(FieldList& fields) {
    fields.Add("enabledObj", enabledObj).Required();
    fields.Add("availableObj", availableObj).Required();
    fields.Add("disabledObj", disabledObj).Required();
    fields.Add("enabledFace", enabledFace).Required();
    fields.Add("disabledFace", disabledFace).Required();
}

void WeaponUpgradeCard::Init(bool isEnabled, bool isAvailable, int unlockLevel, Sprite icon,
                             std::string_view effectText) {
    // Both faces get the same content, so the choice of active objects below needs no further text
    // or icon work.
    for (const Face* face : {&enabledFace, &disabledFace}) {
        face->level->SetText(fmt::format("{}\n{}", unlockLevel, Localize("TEXT_LEVEL_LABLE2")));
        face->icon->SetSprite(icon);
        face->effect->SetText(effectText);
    }
    // An available card has enabledObj and availableObj active together. Exactly one of enabledObj
    // and disabledObj is active in each case.
    enabledObj->SetActive(isEnabled || isAvailable);
    availableObj->SetActive(isAvailable);
    disabledObj->SetActive(!isEnabled && !isAvailable);
}

void WeaponUpgradeListAdapter::Bind(Object& row, int index) {
    ShowEffect(FaceOf(row, "WeaponUpgradeCard"), Data.at(index));
}

void WeaponUpgradeList::SetData(std::vector<UpgradeEffectData> rows) {
    // The exchange empties the member first, so it holds no reference to a card that has gone back
    // to the pool.
    for (const Ref<Object>& card : std::exchange(cards, {})) poolSystem->Destroy(card.Get());
    for (const UpgradeEffectData& row : rows) {
        Object& card = poolSystem->Instantiate(*cell, cell->Parent());
        card.SetActive(true);
        ShowEffect(card, row);
        cards.emplace_back(&card);
    }
}

void WeaponUpgradeList::OnCreate() {
    cell->SetActive(false);
    Bootstrapper::Inject(this, poolSystem);
}

}  // namespace pellowin
