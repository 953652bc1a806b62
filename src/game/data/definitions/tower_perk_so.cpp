/*
 * Reads perk and tower upgrade definitions and picks a perk's picture. A TowerPerkSO carries
 * PerkFieldOwerride rows that say which stats it changes, and a list of pictures for particular
 * holders. The rows are only read here; nothing in this code applies them to a stat.
 */
#include "game/data/definitions/tower_perk_so.h"

#include "core/lists.h"

namespace pellowin {

void PerkUISprite::Fields(FieldList& fields) {
    fields.Add("PerkIconType", PerkIconType);
    fields.Add("UISprite", UISprite);
}

void PerkFieldOwerride::Fields(FieldList& fields) {
    fields.Add("PerkTargetScope", PerkTargetScope);
    fields.Add("IsWeapon", IsWeapon);
    // Required, since a row without a stat name would not say what to change.
    fields.Add("Parameter", Parameter).Required();
    fields.Add("IsMultiplyer", IsMultiplyer);
    fields.Add("value", value);
}

void TowerPerkSO::Fields(FieldList& fields) {
    fields.Add("EVIcon", EVIcon);
    fields.Add("EVBar", EVBar);
    fields.Add("controller", controller);
    fields.Add("UISprite", UISprite);
    fields.Add("UISprites", UISprites);
    fields.Add("Name", Name);
    fields.Add("Description", Description);
    fields.Add("perkFieldsToOverride", perkFieldsToOverride);
}

Sprite TowerPerkSO::GetPerkUISprite(EvoPerkIconType iconType) const {
    // FindRow gives null for a holder without a picture of its own, so an empty UISprites leads to
    // the general one for every icon type.
    const PerkUISprite* special = FindRow(UISprites, iconType, &PerkUISprite::PerkIconType);
    return special ? special->UISprite : UISprite;
}

void TowerUpgradeSO::Fields(FieldList& fields) {
    fields.Add("ID", ID);
    fields.Add("FieldToOverride", FieldToOverride).Required();
    fields.Add("ValueToAdd", ValueToAdd);
    fields.Add("TowerLevelToUnlock", TowerLevelToUnlock);
    fields.Add("Icon", Icon);
    fields.Add("levelText", levelText);
    fields.Add("valueLableTextKey", valueLableTextKey);
    fields.Add("valueText", valueText);
}

}  // namespace pellowin
