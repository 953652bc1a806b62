/*
 * Keeps the names of completed objectives and saves as soon as a new one is added.
 */
#include "game/data/profiles/tutorial_profile.h"

#include "core/lists.h"

namespace pellowin {

void TutorialProfile::Fields(FieldList& fields) {
    fields.Add("compeletedStory", compeletedStory).Cheat();
}

void TutorialProfile::SetDefault() {
    TutorialProfile firstRun;
    ResetTo(firstRun);
}

bool TutorialProfile::IsCompeleted(std::string_view name) const {
    return Contains(compeletedStory, name);
}

void TutorialProfile::Compelete(std::string_view name) {
    // A name already in the list causes no save.
    if (AddUnique(compeletedStory, std::string(name))) Save(false);
}

// Goes through Compelete for each name, so a fresh profile is saved twelve times and objectives
// already done are skipped. An objective missing from this list stays open.
void TutorialProfile::CompleteAll() {
    constexpr std::string_view kObjectives[] = {
        "FirstStartGameObjective", "BuyFirstBlockObjective", "BuyFirstWeaponObjective", "BuyFirstPowerObjective",
        "UpgradeTowerObjective",   "UpgradeWeaponObjective", "UpgradeHeroObjective",    "UpgradeSelectHeroObjective",
        "MergeHeroItemsObjective", "ShopInterviewObjective", "HeroAbilityObjective",    "WeaponAbilityObjective",
    };
    for (const std::string_view objective : kObjectives) Compelete(objective);
}

}  // namespace pellowin
