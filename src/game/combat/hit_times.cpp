/*
 * Keeps one time per target: NoteHit drops the target's earlier entry, and those whose target is
 * gone, before adding the new one, so SinceLastHit can stop at the first match.
 */
#include "game/combat/hit_times.h"

#include "engine/scene/scene.h"

namespace pellowin {

std::optional<Seconds> HitTimes::SinceLastHit(const IDamageable& target) const {
    for (const Entry& entry : entries) {
        if (entry.target.Get() == &target) return static_cast<Seconds>(Time::Now() - entry.time);
    }
    return std::nullopt;
}

void HitTimes::NoteHit(IDamageable& target, Seconds ago) {
    std::erase_if(entries, [&](const Entry& entry) { return !entry.target || entry.target.Get() == &target; });
    entries.push_back({&target, Time::Now() - ago});
}

}  // namespace pellowin
