/*
 * Turns grades, slots, stats and levels into visible objects and texts. The array helpers accept
 * an index outside the array, so callers need no range check of their own.
 */
#include "game/ui/menus/hero/hero_item_looks.h"

#include "core/number_format.h"
#include "engine/scene/object.h"
#include "game/device/localization/localize.h"

namespace pellowin {

Object* TryGetArrayItem(const ObjectArray& array, int index) {
    return index >= 0 && index < std::ssize(array) ? array[index].Get() : nullptr;
}

void SetActiveIfValid(const ObjectArray& array, int index, bool active) {
    if (Object* item = TryGetArrayItem(array, index)) item->SetActive(active);
}

void ShowGrade(const ObjectArray& byGrade, int grade) {
    // Grade 1 belongs to index 0. A grade of 0, or one above the array's size, hides them all.
    for (int i = 0; i < std::ssize(byGrade); ++i) SetActiveIfValid(byGrade, i, i + 1 == grade);
}

std::string_view StatLabelKey(HeroSlotNames slot) {
    switch (slot) {
        case HeroSlotNames::HeroHeadSlot: return "TEXT_STATLABLE_DEF";
        case HeroSlotNames::HeroArmorSlot: return "TEXT_STATLABLE_HP";
        // Takes in the weapon and the grenade, and also slots that have no stat text of their own.
        default: return "TEXT_STATLABLE_DMG";
    }
}

std::string StatText(HeroSlotNames slot, float value) {
    // A value of 12.9 reads as 12 in the slots other than the head.
    return slot == HeroSlotNames::HeroHeadSlot ? FormatDecimal(value, 0, 2) : std::to_string(TruncateToInt(value));
}

std::string SlotLevelText(int level) {
    return Localize("TEXT_LEVEL_LABLE") + std::to_string(SaturatingAdd(level, 1));
}

}  // namespace pellowin
