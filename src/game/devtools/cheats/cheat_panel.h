#pragma once

#include <set>

#include "engine/assets/asset_ref.h"
#include "engine/scene/component.h"

namespace pellowin {

/// What both kinds of cheat panel share: the records in `profiles`, and the making of a row for each plain value in
/// one. Lists get no rows, as the game may move their items while a row points at them.
class CheatPanel : public Component {
public:
    void Fields(FieldList& fields) override;

protected:
    /// Makes no rows for a record that is in `visited`.
    void GenerateFields(Asset& record, Object& parent);
    /// Raises the record's change notice, if it is a profile.
    virtual void OnEdited(Asset& record);

    std::vector<AssetRef<Asset>> profiles;
    std::set<const Asset*> visited;

private:
    virtual bool Offers(const Field& field) const = 0;

    /// `prefix` names the nested record that `fields` belong to.
    void AddRows(const FieldList& fields, const std::string& prefix, Asset& record, Object& parent);

    TemplateRef rowTemplate;
};

}  // namespace pellowin
