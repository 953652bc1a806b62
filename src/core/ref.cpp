/*
 * Hands out and takes back the slot and generation pairs that tell whether an Owner is alive.
 */
#include "core/ref.h"

#include <stdexcept>
#include <string>

namespace pellowin {

Owner Owner::Acquire() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    return {slot, generations[slot]};
}

void Owner::Release() const {
    // The new generation makes existing Owner copies test dead before the slot is used again.
    ++generations[slot];
    freeSlots.push_back(slot);
}

void ThrowDeadRef(const char* accessor) {
    throw std::logic_error(std::string("A reference is empty or its target is gone: ") + accessor);
}

}  // namespace pellowin
