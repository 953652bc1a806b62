#pragma once

#include <string>
#include <vector>

#include "core/ref.h"
#include "game/data/enums.h"

// How the hero's screen and popups word and frame an item.

namespace pellowin {

class Object;

using ObjectArray = std::vector<Ref<Object>>;

/// Null when the index is outside the array or its object is gone.
Object* TryGetArrayItem(const ObjectArray& array, int index);
void SetActiveIfValid(const ObjectArray& array, int index, bool active);
/// Of one object for each grade from 1, shows only that grade's.
void ShowGrade(const ObjectArray& byGrade, int grade);

/// The text key of the stat that an equipment slot gives.
std::string_view StatLabelKey(HeroSlotNames slot);
/// Defence keeps two decimals, and the other stats are truncated.
std::string StatText(HeroSlotNames slot, float value);
/// "Level 1" for the stored level 0.
std::string SlotLevelText(int level);

}  // namespace pellowin
