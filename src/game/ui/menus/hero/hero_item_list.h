#pragma once

#include <span>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace pellowin {

class HeroItemButton;
class IPoolSystem;

/// The items that the hero owns and does not wear.
class IHeroItemList {
public:
    /// One copy of an item.
    struct HeroItemData {
        int Id = 0;
        int grade = 0;
        Sprite icon;
    };

    virtual ~IHeroItemList() = default;

    /// The highest id first.
    virtual void SortByType() = 0;
    /// The highest grade first.
    virtual void SortByQuality() = 0;
    virtual void SetData(std::span<const HeroItemData> items, IPoolSystem& poolSystem) = 0;
};

/// Shows each item on a copy of `cell`, beside it, and `emptyHint` when there are none.
class HeroItemList final : public Component, public IHeroItemList {
public:
    void Fields(FieldList& fields) override;

    void SortByType() override;
    void SortByQuality() override;
    void SetData(std::span<const HeroItemData> items, IPoolSystem& poolSystem) override;

private:
    void OnDestroy() override;
    /// Among equals, the cell that was made last comes first.
    void SortDescending(int (HeroItemButton::*key)() const) const;

    Ref<HeroItemButton> cell;
    Ref<Object> emptyHint;

    /// In the order of the items.
    std::vector<Ref<HeroItemButton>> Data;
    /// Those that wait in the pool, where nobody else can use them.
    std::vector<Ref<Object>> spareCells;
};

}  // namespace pellowin
