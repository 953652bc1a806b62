#include "game/ui/menus/levels/level_lists.h"

#include <algorithm>

#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/resources/i_pool_system.h"
#include "game/ui/menus/levels/level_screen.h"
#include "game/ui/menus/levels/level_thumbnail.h"

namespace pellowin {
namespace {

/// The share of the whole road that is scrolled between two ticks.
constexpr float kTickStep = 0.0025f;

LevelThumbnail& ThumbnailIn(const Object& row) {
    Object* child = row.FindChild("LevelThumbnail");
    return (child ? *child : row).Require<LevelThumbnail>();
}

void ShowLevel(LevelThumbnail& thumbnail, const IlevelItemList::LevelItemData& level, std::function<void()> onClick) {
    thumbnail.Init(level.isComplete, level.isLocked, level.name, level.difficulty, level.levelIndex,
                   std::move(onClick));
}

void PlayProgress(LevelThumbnail* completed, LevelThumbnail* unlocked) {
    if (!completed) return;
    completed->PrepareAsCompletingLevel();
    if (unlocked) unlocked->PrepareAsUnlockingLevel();
    completed->PlayCompleteAnimation(unlocked);
}

}  // namespace

void LevelScreenListAdapter::SetData(Rows rows) {
    SetItems(std::move(rows));
    OnItemsSet.Invoke();
}

void LevelScreenListAdapter::SetItems(Rows rows) {
    Data = std::move(rows);
    List().ResetItems(static_cast<int>(Data.size()));
}

void LevelScreenListAdapter::AddItemsAt(int index, const Rows& rows) {
    Data.insert(Data.begin() + Clamp(index, 0, List().Count()), rows.begin(), rows.end());
    SetItems(std::move(Data));
}

void LevelScreenListAdapter::RemoveItemsFrom(int index, int count) {
    index = Clamp(index, 0, List().Count());
    Data.erase(Data.begin() + index, Data.begin() + index + Clamp(count, 0, List().Count() - index));
    SetItems(std::move(Data));
}

void LevelScreenListAdapter::ScrollToLevel(int levelIndex) {
    if (const int position = PositionOf(levelIndex); position >= 0) List().ScrollTo(position);
}

void LevelScreenListAdapter::PlayUnlockSequence(int completedLevel, int unlockedLevel) {
    StartRoutine(UnlockSequence(completedLevel, unlockedLevel));
}

void LevelScreenListAdapter::OnCreate() {
    Bootstrapper::Inject(this, eventBus);
    List().OnBindRow.Add(this, &LevelScreenListAdapter::Bind);
    List().View().onValueChanged.Add(this, &LevelScreenListAdapter::Tick);
}

RecyclingList& LevelScreenListAdapter::List() const {
    return GetObject().Require<RecyclingList>();
}

void LevelScreenListAdapter::Bind(Object& row, int position) {
    ShowLevel(ThumbnailIn(row), Data.at(position), onClick);
}

void LevelScreenListAdapter::Tick(float normalizedPosition) {
    const int centered = RoundToInt(normalizedPosition / kTickStep);
    if (eventBus && std::exchange(lastCenteredIndex, centered) != centered) eventBus->Publish(BusKeys::TowerScroll);
}

Routine LevelScreenListAdapter::UnlockSequence(int completedLevel, int unlockedLevel) {
    co_await NextFrame();
    co_await NextFrame();
    PlayProgress(ThumbnailInView(completedLevel), ThumbnailInView(unlockedLevel));
}

int LevelScreenListAdapter::PositionOf(int levelIndex) const {
    const auto found = std::ranges::find(Data, levelIndex, &LevelItemData::levelIndex);
    return found == Data.end() ? -1 : static_cast<int>(found - Data.begin());
}

LevelThumbnail* LevelScreenListAdapter::ThumbnailInView(int levelIndex) const {
    const Object* row = List().RowOf(PositionOf(levelIndex));
    return row ? &ThumbnailIn(*row) : nullptr;
}

void levelItemList::Fields(FieldList& fields) {
    fields.Add("levelScreen", levelScreen);
    fields.Add("cell", cell).Required();
}

void levelItemList::SetData(const Rows& rows) {
    for (const auto& [level, thumbnail] : std::exchange(thumbnails, {})) {
        if (thumbnail) poolsystem->Destroy(&thumbnail->GetObject());
    }
    for (const LevelItemData& level : rows) {
        Object& row = poolsystem->Instantiate(*level.cell, cell->Parent());
        row.SetActive(true);
        thumbnails[level.levelIndex] = &row.Require<LevelThumbnail>();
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
    return found == thumbnails.end() ? nullptr : found->second.Get();
}

}  // namespace pellowin
