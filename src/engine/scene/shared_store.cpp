/*
 * Finds values through a table with one slot per type, and keeps a separate list in order of
 * creation, which `Clear` unwinds from the back.
 */
#include "engine/scene/shared_store.h"

#include <stdexcept>
#include <string>

namespace pellowin {

void SharedStore::Clear() {
    while (!entries.empty()) {
        // `last` is destroyed at the end of the loop body, after its slot is null, so a destructor
        // can still find older values but not its own.
        const Entry last = std::move(entries.back());
        entries.pop_back();
        values[last.index] = nullptr;
    }
}

std::size_t SharedStore::NextIndex() {
    static std::size_t count = 0;
    return count++;
}

void SharedStore::ThrowNotProvided(const std::type_info& type) {
    throw std::logic_error(std::string("The scene was not provided with ") + type.name());
}

void SharedStore::Put(std::size_t index, void* value, std::shared_ptr<void> owned) {
    // Types are numbered across all stores, so this one may skip some numbers; their slots are
    // null.
    if (values.size() <= index) values.resize(index + 1);
    values[index] = value;
    entries.push_back({index, std::move(owned)});
}

}  // namespace pellowin
