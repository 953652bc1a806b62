#pragma once

#include <optional>
#include <vector>

#include "core/ref.h"
#include "game/contracts/i_damageable.h"

namespace pellowin {

/// When a source of lasting damage last hit each of its targets.
class HitTimes {
public:
    /// In game time; nothing for a target that was never hit.
    std::optional<Seconds> SinceLastHit(const IDamageable& target) const;
    /// A hit that counts as made `ago` seconds back keeps a cadence that is no multiple of the step.
    void NoteHit(IDamageable& target, Seconds ago = 0);
    void Clear() { entries.clear(); }

private:
    struct Entry {
        Ref<IDamageable> target;
        double time = 0;
    };

    std::vector<Entry> entries;
};

}  // namespace pellowin
