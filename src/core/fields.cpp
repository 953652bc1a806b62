/*
 * Applies an operation to a whole record by calling the type table of each of its fields. Reading
 * follows the document's keys and then looks for required ones, while writing and relinking follow
 * the list. The fields point into the live record and own nothing.
 */
#include "core/fields.h"

#include <algorithm>

namespace pellowin {

// This reader has no objects to search, so a link that is not null fails here unless a subclass
// overrides it.
Tracked& FieldReader::FindLink(const DataNode& path, Fits) {
    path.Fail("only a template can refer to a scene object");
}

FieldList Field::Children() const {
    FieldList children;
    type->listChildren(value, children);
    return children;
}

Field& FieldList::Add(const Field& field) {
    constexpr std::size_t kUsualSize = 16;
    if (fields.empty()) fields.reserve(kUsualSize);
    // The next Add may move the fields, so use the returned reference before then.
    return fields.emplace_back(field);
}

const Field* FieldList::Find(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

void FieldList::Read(const DataNode& map, FieldReader& reader) const {
    for (const DataNode& member : map.Members()) {
        const Field* field = Find(member.key);
        // In a stored text, a NotStored field is passed over silently, just like an unknown key.
        if (field && (field->isStored || !reader.IsStored())) {
            field->Read(member, reader);
        } else if (!reader.IsStored()) {
            std::string known;
            for (const Field& other : fields) known.append(known.empty() ? "" : ", ").append(other.name);
            member.Fail("unknown key; expected one of: " + known);
        }
    }
    // A stored text may lack required keys; those fields keep the values they had.
    if (reader.IsStored()) return;
    for (const Field& field : fields) {
        if (!field.isRequired) continue;
        const DataNode* member = map.Find(field.name);
        // A key with nothing after it counts as missing.
        if (!member || member->IsNull()) map.Fail("missing key " + std::string(field.name));
    }
}

DataNode FieldList::Write() const {
    DataNode map{DataNode::Kind::Map};
    for (const Field& field : fields) {
        if (field.isStored) map.children.emplace_back(field.Write()).key = field.name;
    }
    return map;
}

void FieldList::CopyFrom(const FieldList& source) const {
    // Fields pair up by position, not by name, so both lists need the same order. A shorter source
    // makes `at` throw.
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i].type->copy(fields[i].value, source.fields.at(i).value);
}

void FieldList::Relink(const Relinker& relinker) const {
    for (const Field& field : fields) field.type->relink(field.value, relinker);
}

}  // namespace pellowin
