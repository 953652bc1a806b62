#pragma once

#include "engine/animation/tween.h"
#include "game/contracts/i_tower_service.h"
#include "game/ui/menus/scrolling/recycled_rows.h"

namespace pellowin {

/// Shows the tower's levels, lowest first.
class ITowerUpgradeItemList {
public:
    virtual void SetData(std::vector<TowerUpgradeItemData> rows) = 0;

protected:
    ~ITowerUpgradeItemList() = default;
};

/// The tower's levels on the recycling list of its object.
class TowerUpgradeList final : public RecycledRows<TowerUpgradeItemData>, public ITowerUpgradeItemList {
public:
    TowerUpgradeList() : RecycledRows(kTickStep) {}

    void SetData(std::vector<TowerUpgradeItemData> rows) override { RecycledRows::SetData(std::move(rows)); }
    /// Does nothing when there is no such row.
    void SmoothScrollTo(int index, Seconds duration);
    /// They join the end of the list half a second later.
    void AppendEmptyRows(std::size_t count);

    /// What a tap on a row that is on offer does.
    std::function<void()> onClick;

private:
    static constexpr float kTickStep = 0.01f;
    static constexpr Seconds kAppendDelay = 0.5f;

    void Bind(Object& row, int index) override;

    Tween scroll;
};

/// A plain list that only ever empties itself: it hides its pattern row and drops the rows beside it.
class TowerUpgradeItemList final : public Component, public ITowerUpgradeItemList {
public:
    void Fields(FieldList& fields) override { fields.Add("cell", cell).Required(); }
    void SetData(std::vector<TowerUpgradeItemData>) override;

private:
    Ref<Object> cell;
};

}  // namespace pellowin
