/*
 * Reads catalogue entries, picks them by predicate and parses their parameters. The `Entry...`
 * functions build the predicates that `FirstOrDefault` and `Where` run over a set in list order.
 * Both give pointers into the set's own vector, so a result lasts no longer than the set and its
 * list.
 */
#include "game/frame/resources/resources_address.h"

#include <algorithm>

#include "core/lists.h"
#include "core/log.h"

namespace pellowin {

void ResourcesAddress::Parameters::Read(const DataNode& node, FieldReader&) {
    // Without this, a second read would add to the old parameters instead of replacing them.
    clear();
    for (const DataNode& member : node.Members()) push_back({member.key, member.Scalar()});
}

void ResourcesAddress::Fields(FieldList& fields) {
    fields.Add("Name", Name);
    fields.Add("ID", ID);
    fields.Add("Tags", Tags);
    fields.Add("Lable", Lable);
    fields.Add("Address", Address).Required();
    fields.Add("parameters", parameters);
}

std::optional<int> ResourcesAddress::TryGetInt(std::string_view name) const {
    const Parameter* parameter = FindParameter(name);
    // A missing parameter and a value that does not parse give the same empty result, which
    // `GetInt` turns into -1.
    return parameter ? ParseNumber<int>(parameter->Value) : std::nullopt;
}

std::optional<std::vector<int>> ResourcesAddress::TryGetIntArray(std::string_view name) const {
    const Parameter* parameter = FindParameter(name);
    if (!parameter) return std::nullopt;

    std::vector<int> values;
    // One bad item voids the whole list: "1,5,9" gives 1, 5 and 9, while "1,x,9" gives nothing
    // rather than 1 and 9.
    for (const std::string_view item : Split(parameter->Value, ',')) {
        const std::optional<int> value = ParseNumber<int>(item);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

const ResourcesAddress::Parameter* ResourcesAddress::FindParameter(std::string_view name) const {
    // The first match wins when two parameters differ only in letter case.
    const auto found = std::ranges::find_if(
        parameters, [name](const Parameter& parameter) { return EqualsIgnoringCase(parameter.Name, name); });
    return found == parameters.end() ? nullptr : &*found;
}

ResourcePredicate EntryNamed(std::string_view name) {
    // The predicate keeps its own copy of the name, because it may run after the caller's string
    // is gone.
    return [name = std::string(name)](const ResourcesAddress& entry) { return entry.IsName(name); };
}

ResourcePredicate EntryWithId(int id) {
    return [id](const ResourcesAddress& entry) { return entry.ID == id; };
}

ResourcePredicate EntryWithAnyId(std::vector<int> ids) {
    return [ids = std::move(ids)](const ResourcesAddress& entry) { return Contains(ids, entry.ID); };
}

ResourcePredicate AnyEntry() {
    return [](const ResourcesAddress&) { return true; };
}

const ResourcesAddress* ResourcesSet::FirstOrDefault(const ResourcePredicate& predicate) const {
    // Passed by reference so that the algorithm does not copy the `std::function` and what it
    // captured.
    const auto found = std::ranges::find_if(Addresses, std::cref(predicate));
    return found == Addresses.end() ? nullptr : &*found;
}

std::vector<const ResourcesAddress*> ResourcesSet::Where(const ResourcePredicate& predicate) const {
    std::vector<const ResourcesAddress*> matches;
    for (const ResourcesAddress& entry : Addresses) {
        if (predicate(entry)) matches.push_back(&entry);
    }
    return matches;
}

void ResourcesSet::ReportUnloadable(const ResourcesAddress& entry, std::string_view why) const {
    // `emplace` reports whether the address was new, so a repeated address ends here without a
    // second log line.
    if (!unloadable.emplace(entry.Address).second) return;
    Log::Error("The catalogue {} lists '{}', which cannot be loaded: {}", AssetPath(), entry.Address, why);
}

}  // namespace pellowin
