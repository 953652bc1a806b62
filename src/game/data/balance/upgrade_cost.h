#pragma once

#include "core/fields.h"
#include "game/data/enums.h"

namespace pellowin {

class IPlayerProfileManager;

/// A price.
struct CostValue {
    CurrencyType currency{};
    int value = 0;

    /// The currency's picture, then "owned/price". Empty for gold.
    std::string ToStringWithCurrencyIcon(const IPlayerProfileManager& profiles) const;
};

/// One currency of an `UpgradeCost`.
struct CostField {
    CurrencyType currency{};
    Curve Value;
    /// The places in the cycle at which it applies.
    std::vector<int> levels;

    void Fields(FieldList& fields);
};

/// A price that rises with the level and changes its currency in a cycle.
struct UpgradeCost {
    int cycleCount = 0;
    /// The first serves the levels that none lists.
    std::vector<CostField> costFields;

    CostValue GetPrice(int level) const;
    void Fields(FieldList& fields);
    void Validate() const;
};

/// The remainder with the level's sign; the level itself for a cycle of 0.
constexpr int LoopLevel(int level, int cycle) {
    return cycle == 0 ? level : static_cast<int>(std::int64_t{level} % cycle);
}

/// The curve at a level.
inline float ValueAt(const Curve& curve, std::int64_t level) {
    return curve.Evaluate(static_cast<float>(level));
}

/// The curve at a level, truncated: how every price is read.
inline int WholeAt(const Curve& curve, std::int64_t level) {
    return TruncateToInt(ValueAt(curve, level));
}

}  // namespace pellowin
