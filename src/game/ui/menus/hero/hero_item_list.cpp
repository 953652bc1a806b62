/*
 * Makes one cell per item from a pattern and puts the cells in order by id or grade. SetData gives
 * the old cells back to the pool and makes the new ones in the order of the items. Sorting moves
 * only the scene objects and leaves Data alone, so it has to be asked for again after each
 * SetData.
 */
#include "game/ui/menus/hero/hero_item_list.h"

#include "core/stable_sort.h"
#include "game/frame/resources/i_pool_system.h"
#include "game/ui/menus/hero/hero_item_button.h"

namespace pellowin {

void HeroItemList::Fields(FieldList& fields) {
    fields.Add("cell", cell).Required();
    fields.Add("emptyHint", emptyHint).Required();
}

void HeroItemList::SortByType() {
    SortDescending(&HeroItemButton::Id);
}

void HeroItemList::SortByQuality() {
    SortDescending(&HeroItemButton::Grade);
}

void HeroItemList::SetData(std::span<const HeroItemData> items, IPoolSystem& poolSystem) {
    // The exchange empties Data before the loop, so the new cells are added to an empty list.
    for (const Ref<HeroItemButton>& old : std::exchange(Data, {})) {
        spareCells.emplace_back(&old->GetObject());
        poolSystem.Destroy(&old->GetObject());
    }

    const Object& pattern = cell->GetObject();
    for (const HeroItemData& item : items) {
        Object& copy = poolSystem.Instantiate(pattern, pattern.Parent());
        copy.SetLocalScale(pattern.LocalScale());
        copy.SetActive(true);
        Data.emplace_back(&copy.Require<HeroItemButton>())->Initialize(item.Id, item.icon, item.grade);
    }
    // A spare that is active again is in use as a cell, so it leaves this list, and OnDestroy
    // destroys just those still waiting.
    std::erase_if(spareCells, [](const Ref<Object>& spare) { return !spare || spare->IsActiveSelf(); });
    emptyHint->SetActive(items.empty());
}

void HeroItemList::OnDestroy() {
    for (const Ref<Object>& spare : spareCells) {
        if (spare) spare->Destroy();
    }
}

void HeroItemList::SortDescending(int (HeroItemButton::*key)() const) const {
    std::vector<Ref<HeroItemButton>> ascending = Data;
    StableSort(ascending, [key](const Ref<HeroItemButton>& item) { return std::invoke(key, *item); });
    // Each cell in turn moves to the front, so the last one ends up first: grades 1, 3, 2 are
    // sorted to 1, 2, 3 and shown as 3, 2, 1.
    for (const Ref<HeroItemButton>& item : ascending) item->GetObject().SetAsFirstSibling();
}

}  // namespace pellowin
