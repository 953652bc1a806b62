#pragma once

#include <optional>

#include "game/contracts/level_screen_open_data.h"
#include "game/frame/screens/popup.h"
#include "game/ui/menus/levels/level_lists.h"

namespace pellowin {

class Button;
class ILevelService;
class IPlayerProfileManager;
class IResourceManager;
class IScreenManager;
class LevelThumbnailSO;

/// The road of levels, newest at the top. Opened with a `LevelScreenOpenData` after a win, it is what moves the player
/// on to the next level. Leaving it always leads to the preparation screen.
class LevelScreen final : public Popup {
public:
    std::string_view Name() const override { return "LevelScreen"; }
    void Fields(FieldList& fields) override;
    void Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters) override;

    IlevelItemList& LevelItemList() const { return *list; }
    void GoBack();

private:
    static constexpr int kLevelCount = 500;

    void OnDestroy() override;
    void SetUp(IPlayerProfileManager& profiles, ILevelService& levels, IResourceManager& resources,
               IScreenManager& screens);
    void BuildList(const LevelThumbnailSO& thumbnails, const ILevelService& levels, int currentLevel);

    Ref<Button> backButton;
    Ref<LevelScreenListAdapter> list;
    IScreenManager* screenManager = nullptr;
    std::optional<LevelScreenOpenData> openData;
};

}  // namespace pellowin
