/*
 * Keeps a factory for each added type under both its name and its runtime type, so objects can be
 * created from a name, named, or cloned by copying their fields into a new one.
 */
#include "core/type_registry.h"

namespace pellowin {

void TypeRegistry::Add(std::string_view name, std::type_index type, Factory create) {
    byName.insert_or_assign(std::string(name), create);
    byType.insert_or_assign(type, Entry{std::string(name), create});
}

std::string_view TypeRegistry::NameOf(const Reflected& object) const {
    const auto found = byType.find(typeid(object));
    // The view points into the stored entry, so it must not outlive that entry or its replacement.
    return found == byType.end() ? std::string_view() : found->second.name;
}

std::unique_ptr<Reflected> TypeRegistry::CreateAny(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second();
}

std::unique_ptr<Reflected> TypeRegistry::CloneAny(const Reflected& original) const {
    const auto found = byType.find(typeid(original));
    // Unlike an unknown name in CreateAny, which gives null, an unlisted type throws here.
    if (found == byType.end()) throw std::logic_error(std::string("Not in the type list: ") + typeid(original).name());
    std::unique_ptr<Reflected> clone = found->second.create();
    // Listing fields changes nothing; it is only non-const because the same list also serves writing.
    FieldsOf(*clone).CopyFrom(FieldsOf(const_cast<Reflected&>(original)));
    return clone;
}

}  // namespace pellowin
