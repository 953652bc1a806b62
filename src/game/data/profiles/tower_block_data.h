#pragma once

#include "game/data/enums.h"
#include "game/data/profiles/tower_field_collection.h"

namespace pellowin {

/// The weapon on a block, with its computed stats.
struct TowerWeaponData : TowerFieldCollection {
    static constexpr int kLevelsPerEvolution = 6;
    static constexpr int kTopLevel = 24;

    pellowin::WeaponName WeaponName = WeaponName::Empty;
    int Level = 0;
    std::vector<int> PerkList;

    /// Whether the upgrade from that level is an evolution.
    static constexpr bool CheckIsEvo(int level) { return level % kLevelsPerEvolution == kLevelsPerEvolution - 1; }
    bool IsEvo() const { return CheckIsEvo(Level); }

    using TowerFieldCollection::Fields;
    void Fields(FieldList& list);
};

/// One block of the built tower, with its computed stats.
struct TowerBlockData : TowerFieldCollection {
    static constexpr int kTopLevel = 4;
    static constexpr int kNoPerk = -1;

    int Level = 0;
    int PerkID = kNoPerk;
    TowerWeaponData WeaponData;

    using TowerFieldCollection::Fields;
    void Fields(FieldList& list);
};

/// From the bottom up. The scene and the screens share the records, which keep their identity when they are reordered.
using TowerBlockList = std::vector<std::shared_ptr<TowerBlockData>>;

}  // namespace pellowin
