/*
 * Keeps the stats in a list searched from the front, where the writing calls share FindOrAdd, so a
 * name in another case changes the existing stat.
 */
#include "game/data/profiles/tower_field_collection.h"

#include "core/strings.h"

namespace pellowin {

void TowerField::Fields(FieldList& fields) {
    fields.Add("Name", Name);
    fields.Add("BaseValue", BaseValue);
    fields.Add("Multiplyer", Multiplyer);
}

void TowerFieldCollection::SetValue(std::string_view key, float value, float multiplyer) {
    TowerField& field = FindOrAdd(key, 0);
    field.BaseValue = value;
    field.Multiplyer = multiplyer;
}

void TowerFieldCollection::AddToField(std::string_view key, float value, bool isMultiplyer) {
    if (isMultiplyer) {
        // A new stat needs a base of 1, as 0 would stay 0 under any share. Shares add up and don't
        // compound: 0.5 and then 0.25 give 1 * (0.75 + 1) = 1.75.
        FindOrAdd(key, 1).Multiplyer += value;
    } else {
        FindOrAdd(key, 0).BaseValue += value;
    }
}

std::optional<float> TowerFieldCollection::TryGetValue(std::string_view key) const {
    for (const TowerField& field : fields) {
        if (EqualsIgnoringCase(field.Name, key)) return field.FinalValue();
    }
    return std::nullopt;
}

std::optional<int> TowerFieldCollection::TryGetInt(std::string_view key) const {
    const std::optional<float> value = TryGetValue(key);
    return value ? std::optional(TruncateToInt(*value)) : std::nullopt;
}

TowerField& TowerFieldCollection::FindOrAdd(std::string_view key, float baseValue) {
    for (TowerField& field : fields) {
        if (EqualsIgnoringCase(field.Name, key)) return field;
    }
    // The reference holds until the next stat is added, which may move the list.
    return fields.emplace_back(std::string(key), baseValue);
}

}  // namespace pellowin
