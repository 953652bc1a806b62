/*
 * Turns the fields of a record into rows, walking nested records depth first and giving a row only
 * to plain values that `Offers` lets through. An edit in a row comes back through `OnEdited`,
 * which raises the notice of a `UserProfile` and does nothing for other records.
 */
#include "game/devtools/cheats/cheat_panel.h"

#include "engine/assets/template.h"
#include "game/data/profiles/user_profile.h"
#include "game/devtools/cheats/cheat_field_ui.h"

namespace pellowin {

void CheatPanel::Fields(FieldList& fields) {
    fields.Add("profiles", profiles);
    fields.Add("rowTemplate", rowTemplate).Required();
}

void CheatPanel::GenerateFields(Asset& record, Object& parent) {
    if (visited.insert(&record).second) AddRows(FieldsOf(record), "", record, parent);
}

void CheatPanel::OnEdited(Asset& record) {
    if (const auto* profile = dynamic_cast<const UserProfile*>(&record)) profile->StateHasChanged();
}

void CheatPanel::AddRows(const FieldList& fields, const std::string& prefix, Asset& record, Object& parent) {
    for (const Field& field : fields) {
        if (!Offers(field)) continue;
        const std::string name = prefix + std::string(field.name);
        const DataNode value = field.Write();
        // A nested field takes its parent's name as a prefix: `hp` inside `stats` becomes
        // `stats.hp`.
        if (value.IsMap()) AddRows(field.Children(), name + '.', record, parent);
        if (!value.IsScalar()) continue;

        Object& row = Instantiate(*rowTemplate, &parent);
        row.SetName(name);
        // The callback holds the panel and the record by reference, so both must outlive the row.
        row.Require<CheatFieldUI>().Setup(name, field, [this, &record] { OnEdited(record); });
    }
}

}  // namespace pellowin
