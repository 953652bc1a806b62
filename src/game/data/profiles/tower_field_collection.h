#pragma once

#include "core/fields.h"

namespace pellowin {

/// One computed stat.
struct TowerField {
    std::string Name;
    float BaseValue = 0;
    /// The share that is added on top: 0.5 makes it half as much again.
    float Multiplyer = 0;

    float FinalValue() const { return BaseValue * (Multiplyer + 1); }
    void Fields(FieldList& fields);
};

/// The computed stats of the hero, a block or a weapon, by name. Names match ignoring case.
class TowerFieldCollection {
public:
    void Fields(FieldList& list) { list.Add("fields", fields); }
    const std::vector<TowerField>& Fields() const { return fields; }

    void Clear() { fields.clear(); }
    void SetValue(std::string_view key, float value, float multiplyer);
    /// A missing stat starts from 1 when it is multiplied, and else from 0.
    void AddToField(std::string_view key, float value, bool isMultiplyer);

    std::optional<float> TryGetValue(std::string_view key) const;
    /// Truncated toward zero.
    std::optional<int> TryGetInt(std::string_view key) const;

private:
    TowerField& FindOrAdd(std::string_view key, float baseValue);

    std::vector<TowerField> fields;
};

/// The hero's computed stats.
class HeroData : public TowerFieldCollection {};

}  // namespace pellowin
