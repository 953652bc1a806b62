/*
 * Presents the level road as a popup and returns to the battle screen when it is left. Show
 * connects the back button and the list, and SetUp follows once the services are ready. That
 * unlocks a level if the popup was opened with data, loads the pictures and has BuildList turn
 * them into rows. The optional open data also decides whether the unlock animation plays.
 */
#include "game/ui/menus/levels/level_screen.h"

#include "engine/ui/controls/button.h"
#include "game/contracts/i_level_service.h"
#include "game/data/definitions/level_so.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/level_profile.h"
#include "game/device/localization/localize.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/screens/i_screen_manager.h"
#include "game/ui/menus/levels/level_pictures.h"

namespace pellowin {

void LevelScreen::Fields(FieldList& fields) {
    fields.Add("backButton", backButton).Required();
    fields.Add("list", list).Required();
}

void LevelScreen::Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters) {
    Popup::Show(std::move(onDone), std::move(onClosed), parameters);
    openData = ParameterAt<LevelScreenOpenData>(parameters, 0);
    backButton->onClick.Add(this, &LevelScreen::GoBack);
    // The list keeps this function, so WhileAlive ties it to the popup that it captures.
    list->Init(WhileAlive(this, [this] { GoBack(); }));
    Bootstrapper::OnReadyAddListener(this, &LevelScreen::SetUp);
}

void LevelScreen::GoBack() {
    screenManager->ShowScreen("BattleScreen", true);
    Close();
}

void LevelScreen::OnDestroy() {
    Done();
    Popup::OnDestroy();
}

void LevelScreen::SetUp(IPlayerProfileManager& profiles, ILevelService& levels, IResourceManager& resources,
                        IScreenManager& screens) {
    screenManager = &screens;
    // The mere presence of open data unlocks the level, whatever its mode. It happens before the
    // current level is read below, so the rows are built from the state after the unlocking.
    if (openData) levels.UnlockLevel();
    LoadLevelPictures(resources, this, [this, &profiles, &levels](const LevelThumbnailSO& thumbnails) {
        BuildList(thumbnails, levels, profiles.Get<LevelProfile>()->CurrentLevel());
    });
}

void LevelScreen::BuildList(const LevelThumbnailSO& thumbnails, const ILevelService& levels, int currentLevel) {
    IlevelItemList::Rows rows;
    // Runs downwards so that the highest level becomes the first row and level 0 the last.
    for (int level = kLevelCount - 1; level >= 0; --level) {
        const LevelThumbNailItem& picture = PictureOfLevel(thumbnails, level);
        // The current level is neither complete nor locked. With current level 3, levels 0 to 2
        // are complete, 3 is open and those from 4 on are locked.
        rows.push_back({.cell = picture.prefab,
                        .isComplete = (level < currentLevel),
                        .isLocked = (level > currentLevel),
                        .name = Localize(picture.nameLocalizationKey),
                        .difficulty = levels.GetlevelDifficulty(level),
                        .levelIndex = level});
    }
    // Added before SetData, so that the signal for these very rows is not missed.
    list->OnItemsSet.Add(this, [this, currentLevel] { list->ScrollToLevel(currentLevel); });
    list->SetData(std::move(rows));
    if (openData && openData->Mode == LevelScreenMode::ProgressionAnimation) {
        // Comes after SetData because the sequence looks its levels up among the rows.
        list->PlayUnlockSequence(openData->CompletedLevel, openData->UnlockedLevel);
    }
}

}  // namespace pellowin
