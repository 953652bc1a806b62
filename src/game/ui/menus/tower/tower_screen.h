#pragma once

#include "game/frame/screens/screen.h"
#include "game/ui/menus/tower/tower_upgrade_list.h"

namespace pellowin {

class Button;
class CurrencyHolder;
class IEventBus;
class Image;
class IPlayerProfileManager;
class IScreenManager;
class ProgressBar;
class Text;
class TowerProfile;

/// The tower's lasting stats and the list of its levels, the next of which runes can buy.
class TowerScreen final : public Screen {
public:
    std::string_view Name() const override { return "TowerScreen"; }
    void Fields(FieldList& fields) override;

    ITowerUpgradeItemList& GetTowerUpgradeItemList() const { return *list; }
    void StateHasChanged();

private:
    /// One end of the current band of ten levels.
    struct Milestone {
        Ref<Image> image;
        Ref<Text> label;

        void Fields(FieldList& fields);
        /// Hidden when the rows do not hold that level.
        void Show(const std::vector<TowerUpgradeItemData>& rows, int level) const;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnReady();
    void ShowStats() const;
    void SetProgressPlaceHolders(const std::vector<TowerUpgradeItemData>& rows) const;
    void Upgrade();

    Ref<CurrencyHolder> runeHolder;
    Ref<Button> infoButton;
    /// A stat without a label is not shown.
    Ref<Text> blocks;
    Ref<Text> hpStat;
    Ref<Text> atkStat;
    Ref<Text> defStat;
    Ref<Text> critDMGStat;
    Ref<Text> critChanceStat;
    Ref<Text> chanceToBlockStat;
    Ref<Text> heroDEFStat;
    Ref<ProgressBar> progressBar;
    Milestone leftMilestone;
    Milestone rightMilestone;
    Ref<TowerUpgradeList> list;

    IEventBus* eventBus = nullptr;
    ITowerService* towerService = nullptr;
    IPlayerProfileManager* profileManager = nullptr;
    IScreenManager* screenManager = nullptr;
    TowerProfile* towerProfile = nullptr;
};

}  // namespace pellowin
