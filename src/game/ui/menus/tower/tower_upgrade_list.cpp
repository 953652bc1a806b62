/*
 * Fills and scrolls the recycling list of tower levels, and clears the rows of the plain list.
 */
#include "game/ui/menus/tower/tower_upgrade_list.h"

#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/ui/menus/tower/tower_upgrade_button.h"

namespace pellowin {

void TowerUpgradeList::SmoothScrollTo(int index, Seconds duration) {
    if (index < 0 || index >= List().Count()) return;
    ScrollView& view = List().View();
    const float start = view.Offset();
    // The list itself works out the goal: jump there, read the offset, then put the old one back,
    // so the tween gets both its ends.
    List().ScrollTo(index);
    const float goal = view.Offset();
    view.SetOffset(start);

    // An earlier scroll still under way would write its own offsets against the new one.
    scroll.Kill();
    scroll = Tweens::Progress(this, duration, [&view, start, goal](float t) { view.SetOffset(Lerp(start, goal, t)); });
}

void TowerUpgradeList::AppendEmptyRows(std::size_t count) {
    Tweens::Sequence(this).AppendInterval(kAppendDelay).OnComplete([this, count] {
        // The size is read when the delay ends, so rows added meanwhile stay ahead of the empty
        // ones.
        AddItemsAt(Data.size(), std::vector<TowerUpgradeItemData>(count));
    });
}

void TowerUpgradeList::Bind(Object& row, int index) {
    auto& button = FaceOf(row, "TowerUpgradeButton").Require<TowerUpgradeButton>();
    button.SetInteractable(true);
    button.Init(Data.at(index), onClick);
}

void TowerUpgradeItemList::SetData(std::vector<TowerUpgradeItemData>) {
    cell->SetActive(false);
    for (Object* row : cell->Parent()->Children()) {
        if (row != cell.Get()) row->Destroy();
    }
}

}  // namespace pellowin
