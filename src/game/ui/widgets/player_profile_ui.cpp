/*
 * Turns total experience into a level and a progress bar. Once the bootstrapper is ready the level
 * profile is fetched, and from then on a change of profile or language runs Refresh.
 */
#include "game/ui/widgets/player_profile_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/level_profile.h"
#include "game/device/localization/localization_manager.h"
#include "game/device/localization/localize.h"
#include "game/frame/bootstrapper.h"

namespace pellowin {

void PlayerProfileUI::Fields(FieldList& fields) {
    fields.Add("xpFill", xpFill).Required();
    fields.Add("levelText", levelText).Required();
    fields.Add("baseXpNeeded", baseXpNeeded);
    fields.Add("xpIncreasePerLevel", xpIncreasePerLevel);
}

// Refresh relies on both being positive: each pass of its loop then lowers the remaining
// experience, so it ends, and the divisor is never zero.
void PlayerProfileUI::Validate() {
    if (baseXpNeeded <= 0 || xpIncreasePerLevel <= 0) {
        throw std::invalid_argument("baseXpNeeded and xpIncreasePerLevel must be above 0");
    }
}

void PlayerProfileUI::OnCreate() {
    Bootstrapper::OnReadyAddListener(this, &PlayerProfileUI::OnReady);
}

void PlayerProfileUI::OnReady(IPlayerProfileManager& profileManager) {
    levelProfile = profileManager.Get<LevelProfile>();
    levelProfile->OnChanged.Add(this, &PlayerProfileUI::Refresh);
    // The level caption is localized text, so a language change has to rebuild it.
    LocalizationManager::OnLanguageChanged().Add(this, &PlayerProfileUI::Refresh);
}

void PlayerProfileUI::Refresh() {
    int currentLevel = 1;
    int currentXP = levelProfile->Xp();
    int xpNeeded = baseXpNeeded;
    // With the defaults, 350 experience pays 100 and then 200, leaving 50 of the 300 needed: level
    // 3, with a sixth of the bar filled.
    for (; currentXP >= xpNeeded; ++currentLevel) {
        currentXP -= xpNeeded;
        xpNeeded = SaturatingAdd(xpNeeded, xpIncreasePerLevel);
    }
    xpFill->SetFillAmount(static_cast<float>(currentXP) / static_cast<float>(xpNeeded));
    levelText->SetText(Localize("TEXT_LEVEL_LABLE") + std::to_string(currentLevel));
}

}  // namespace pellowin
