#pragma once

#include <functional>
#include <set>

#include "engine/assets/asset.h"

namespace pellowin {

/// One entry of the resource catalogue: where a piece of content is, and what callers pick it by. Names of entries and
/// parameters match in any letter case.
struct ResourcesAddress {
    struct Parameter {
        std::string Name;
        std::string Value;
    };

    /// Written as a map: `{Grade: 2, Level: "1,5,9"}`.
    struct Parameters : std::vector<Parameter> {
        void Read(const DataNode& node, FieldReader&);
    };

    std::string Name;
    int ID = 0;
    std::vector<std::string> Tags;
    std::string Lable;
    /// A plain path, so that reading the catalogue parses nothing that it lists.
    std::string Address;
    Parameters parameters;

    void Fields(FieldList& fields);

    bool IsName(std::string_view name) const { return EqualsIgnoringCase(Name, name); }
    bool ContainsParameter(std::string_view name) const { return FindParameter(name) != nullptr; }
    /// -1 when the parameter is missing or no integer.
    int GetInt(std::string_view name) const { return TryGetInt(name).value_or(-1); }
    std::optional<int> TryGetInt(std::string_view name) const;
    /// Nothing when the parameter is missing or any of its comma-separated items is no integer.
    std::optional<std::vector<int>> TryGetIntArray(std::string_view name) const;

private:
    const Parameter* FindParameter(std::string_view name) const;
};

using ResourcePredicate = std::function<bool(const ResourcesAddress&)>;

ResourcePredicate EntryNamed(std::string_view name);
ResourcePredicate EntryWithId(int id);
ResourcePredicate EntryWithAnyId(std::vector<int> ids);
ResourcePredicate AnyEntry();

/// The entries of one kind of content, in the designer's order.
class ResourcesSet final : public Asset {
public:
    void Fields(FieldList& fields) override { fields.Add("Addresses", Addresses); }

    /// Null when none matches.
    const ResourcesAddress* FirstOrDefault(const ResourcePredicate& predicate) const;
    std::vector<const ResourcesAddress*> Where(const ResourcePredicate& predicate) const;

    /// An entry whose content cannot be loaded is a fault of the content, not of what a saved game holds. It is
    /// logged as an error once for each address, however often it is asked for.
    void ReportUnloadable(const ResourcesAddress& entry, std::string_view why) const;

private:
    std::vector<ResourcesAddress> Addresses;
    mutable std::set<std::string, std::less<>> unloadable;
};

}  // namespace pellowin
