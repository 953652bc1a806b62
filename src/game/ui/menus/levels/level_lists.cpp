/*
 * Fills the level road's rows with thumbnails and plays the step from a completed level to the one
 * it unlocks. Both lists share ShowLevel and PlayProgress and differ in how they find a thumbnail.
 * The recycling list turns a level into a position and asks for the row there, while levelItemList
 * keeps a map from level to thumbnail.
 */
#include "game/ui/menus/levels/level_lists.h"

#include <algorithm>

#include "engine/ui/controls/recycling_list.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/resources/i_pool_system.h"
#include "game/ui/menus/levels/level_screen.h"
#include "game/ui/menus/levels/level_thumbnail.h"

namespace pellowin {
namespace {

constexpr std::string_view kFace = "LevelThumbnail";

void ShowLevel(LevelThumbnail& thumbnail, const IlevelItemList::LevelItemData& level, std::function<void()> onClick) {
    thumbnail.Init(level.isComplete, level.isLocked, level.name, level.difficulty, level.levelIndex,
                   std::move(onClick));
}

// The completed level carries the animation, so nothing happens without it, while the unlocked one
// may be null. Both are prepared before the animation starts.
void PlayProgress(LevelThumbnail* completed, LevelThumbnail* unlocked) {
    if (!completed) return;
    completed->PrepareAsCompletingLevel();
    if (unlocked) unlocked->PrepareAsUnlockingLevel();
    completed->PlayCompleteAnimation(unlocked);
}

}  // namespace

void LevelScreenListAdapter::ScrollToLevel(int levelIndex) {
    // A level without a row leaves the scroll position alone.
    if (const int position = PositionOf(levelIndex); position >= 0) List().ScrollTo(position);
}

void LevelScreenListAdapter::PlayUnlockSequence(int completedLevel, int unlockedLevel) {
    StartRoutine(UnlockSequence(completedLevel, unlockedLevel));
}

void LevelScreenListAdapter::Bind(Object& row, int position) {
    ShowLevel(FaceOf(row, kFace).Require<LevelThumbnail>(), Data.at(position), onClick);
}

Routine LevelScreenListAdapter::UnlockSequence(int completedLevel, int unlockedLevel) {
    // The thumbnails are looked up only after these two frames, because which rows are in view
    // depends on where the list has scrolled to.
    co_await NextFrame();
    co_await NextFrame();
    PlayProgress(ThumbnailInView(completedLevel), ThumbnailInView(unlockedLevel));
}

int LevelScreenListAdapter::PositionOf(int levelIndex) const {
    // Searches by level because a row's position is not its level. LevelScreen puts the highest
    // level first, so with 10 rows level 9 stands at position 0 and level 0 at position 9.
    const auto found = std::ranges::find(Data, levelIndex, &LevelItemData::levelIndex);
    return found == Data.end() ? -1 : static_cast<int>(found - Data.begin());
}

LevelThumbnail* LevelScreenListAdapter::ThumbnailInView(int levelIndex) const {
    const Object* row = List().RowOf(PositionOf(levelIndex));
    return row ? &FaceOf(*row, kFace).Require<LevelThumbnail>() : nullptr;
}

void levelItemList::Fields(FieldList& fields) {
    fields.Add("levelScreen", levelScreen);
    fields.Add("cell", cell).Required();
}

void levelItemList::SetData(const Rows& rows) {
    // The exchange leaves the map empty before the old rows go back to the pool, so no old level
    // stays registered. A thumbnail that is already gone reads as null and is skipped.
    for (const auto& [level, thumbnail] : std::exchange(thumbnails, {})) {
        if (thumbnail) poolsystem->Destroy(&thumbnail->GetObject());
    }
    for (const LevelItemData& level : rows) {
        Object& row = poolsystem->Instantiate(*level.cell, cell->Parent());
        row.SetActive(true);
        thumbnails[level.levelIndex] = &row.Require<LevelThumbnail>();
        // The tap holds its own reference to the screen and tests it when it happens, since that
        // field is optional.
        ShowLevel(*thumbnails[level.levelIndex], level, [screen = levelScreen] {
            if (screen) screen->GoBack();
        });
    }
}

void levelItemList::PlayUnlockSequence(int completedLevel, int unlockedLevel) {
    PlayProgress(ThumbnailOf(completedLevel), ThumbnailOf(unlockedLevel));
}

void levelItemList::OnCreate() {
    Bootstrapper::Inject(this, poolsystem);
}

LevelThumbnail* levelItemList::ThumbnailOf(int levelIndex) const {
    const auto found = thumbnails.find(levelIndex);
    // Null has two causes: the level has no entry, or its thumbnail no longer exists.
    return found == thumbnails.end() ? nullptr : found->second.Get();
}

}  // namespace pellowin
