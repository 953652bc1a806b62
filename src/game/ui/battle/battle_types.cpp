/*
 * Registers the battle interface's types, each with a string that repeats its class name. The
 * template argument is checked by the compiler but the string is not, so a misspelt name still
 * builds and shows only when something looks the type up. The calls do not depend on each other.
 */
#include "game/ui/battle/battle_types.h"

#include "core/type_registry.h"
#include "game/ui/battle/current_level_label.h"
#include "game/ui/battle/hud/ability_ui.h"
#include "game/ui/battle/hud/boss_hp_progress_bar.h"
#include "game/ui/battle/hud/energy_ui.h"
#include "game/ui/battle/hud/game_hud_screen.h"
#include "game/ui/battle/hud/level_progress_bar.h"
#include "game/ui/battle/hud/show_ad_to_get_power.h"
#include "game/ui/battle/hud/skip_to_boss_button.h"
#include "game/ui/battle/popups/chest_reward_popup.h"
#include "game/ui/battle/popups/end_game_popup.h"
#include "game/ui/battle/popups/notice_popups.h"
#include "game/ui/battle/popups/pause_menu_popup.h"
#include "game/ui/battle/popups/reward_item.h"
#include "game/ui/battle/popups/reward_popup.h"
#include "game/ui/battle/popups/select_perk_popup.h"
#include "game/ui/battle/prepare/battle_screen.h"
#include "game/ui/battle/prepare/energy_holder.h"
#include "game/ui/battle/prepare/play_button.h"
#include "game/ui/battle/prepare/purchase_buttons.h"
#include "game/ui/battle/prepare/tower_block_drag_handler.h"
#include "game/ui/battle/prepare/tower_floor_scaler.h"
#include "game/ui/battle/prepare/tower_floor_ui.h"
#include "game/ui/battle/prepare/upgrade_buttons.h"

namespace pellowin {

// A new type needs its header above and a line here. Several types share a header, so there are
// fewer includes than entries.
void AddBattleTypes(TypeRegistry& types) {
    types.Add<BattleScreen>("BattleScreen");
    types.Add<BlockRemoveButton>("BlockRemoveButton");
    types.Add<BlockUpgradeButton>("BlockUpgradeButton");
    // The list is sorted with capitals before small letters, which puts BlocksPopup after
    // BlockUpgradeButton.
    types.Add<BlocksPopup>("BlocksPopup");
    types.Add<BossCinematic>("BossCinematic");
    types.Add<BossHpProgressBar>("BossHpProgressBar");
    types.Add<BossStagePopup>("BossStagePopup");
    types.Add<BuyBlockButton>("BuyBlockButton");
    types.Add<BuyWeaponButton>("BuyWeaponButton");
    // Both PopUp and Popup occur in these names. Each string follows its own class, so evening out
    // the spelling in one place would part the two.
    types.Add<ChestRewardPopUp>("ChestRewardPopUp");
    types.Add<CurrentLevelLabel>("CurrentLevelLabel");
    types.Add<EndGamePopUp>("EndGamePopUp");
    types.Add<EnergyHolder>("EnergyHolder");
    types.Add<EnergyUI>("EnergyUI");
    types.Add<GameHudScreen>("GameHudScreen");
    types.Add<HeroAbilityUI>("HeroAbilityUI");
    types.Add<LevelProgressBar>("LevelProgressBar");
    types.Add<NoEnergyPopup>("NoEnergyPopup");
    types.Add<PauseMenuPopUp>("PauseMenuPopUp");
    // The small c is part of the class name too, and the string has to keep it.
    types.Add<Perkcard>("Perkcard");
    types.Add<PlayButton>("PlayButton");
    types.Add<PowerUpgradeButton>("PowerUpgradeButton");
    types.Add<RewardItem>("RewardItem");
    types.Add<RewardPopUp>("RewardPopUp");
    types.Add<SelectBlockPerkPopup>("SelectBlockPerkPopup");
    types.Add<SelectWeaponPerkPopup>("SelectWeaponPerkPopup");
    types.Add<ShowAdToGetPower>("ShowAdToGetPower");
    types.Add<SkipToBossButton>("SkipToBossButton");
    types.Add<SkipToBossRewardCell>("SkipToBossRewardCell");
    types.Add<TowerBlockDragHandler>("TowerBlockDragHandler");
    types.Add<TowerFloorScaler>("TowerFloorScaler");
    types.Add<TowerFloorUI>("TowerFloorUI");
    types.Add<WeaponAbilityList>("WeaponAbilityList");
    types.Add<WeaponAbilityUI>("WeaponAbilityUI");
    types.Add<WeaponUpgradeButton>("WeaponUpgradeButton");
}

}  // namespace pellowin
