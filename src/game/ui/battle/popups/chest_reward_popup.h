#pragma once

#include <string>
#include <vector>

#include "game/contracts/chest_type.h"
#include "game/data/balance/reward_item_data.h"
#include "game/frame/screens/popup.h"

namespace pellowin {

class Button;
class IChestService;
class IEventBus;
class IPlayerProfileManager;
class RewardItem;
class Text;

/// Rattles a chest open and shows what it held; a chest of the shop can be bought again from here. `IChestService`
/// tells its parameters. It saves the game and answers as it goes.
class ChestRewardPopUp final : public Popup {
public:
    std::string_view Name() const override { return "ChestRewardPopUp"; }
    void Fields(FieldList& fields) override;
    void Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters) override;

private:
    void OnDestroy() override;
    void OnReady();
    void PlayChestSequence();
    void ShowChest(bool isOpen);
    void RevealRewards();
    void ShowButtons(bool isShown);
    void BuyAgain(int count);

    Ref<RewardItem> cell;
    Ref<Object> rewardList;
    // By `ChestType`. Each open image is a sibling of its closed one.
    std::vector<Ref<Object>> chestImages;
    std::vector<Ref<Object>> chestOpenImages;
    /// Switched on as the lid opens.
    Ref<Object> celebration;
    Ref<Button> buyOneButton;
    Ref<Object> buyOneButtonDisabled;
    Ref<Text> buyOnePrice;
    Ref<Button> buyTenButton;
    Ref<Object> buyTenButtonDisabled;
    Ref<Text> buyTenPrice;
    Ref<Button> tapToContinue;

    IEventBus* eventBus = nullptr;
    IChestService* chestService = nullptr;
    IPlayerProfileManager* playerProfile = nullptr;
    std::string chestId;
    RewardCells rewards;
    ChestType currentChestType = ChestType::Common;
    int onePrice = 0;
    int tenPrice = 0;
    bool isMidGameChest = false;
};

}  // namespace pellowin
