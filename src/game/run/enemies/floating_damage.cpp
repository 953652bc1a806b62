/*
 * Decides when a hit on an enemy becomes a number on screen. Add shows it at once or gathers it in
 * a pending sum, which a delayed call or a killing hit then shows and clears.
 */
#include "game/run/enemies/floating_damage.h"

#include "engine/scene/scene.h"
#include "game/contracts/i_pop_number.h"

namespace pellowin {

void FloatingDamage::AddFields(FieldList& fields) {
    fields.Add("showFloatingDamage", showFloatingDamage);
    fields.Add("floatingDamageCooldown", floatingDamageCooldown);
    fields.Add("floatingDamageOffset", floatingDamageOffset);
    fields.Add("floatingDamageZ", floatingDamageZ);
}

void FloatingDamage::Reset() {
    DropPending();
    lastFloatingDamageTime = kLongAgo;
}

void FloatingDamage::Add(float damage, bool isCritical, bool isKilling) {
    if (!showFloatingDamage || !popNumber) return;
    const int amount = std::max(RoundToInt(damage), 1);
    // After Reset this is far below zero, so the first hit shows at once.
    const auto cooldownLeft = static_cast<Seconds>(lastFloatingDamageTime + floatingDamageCooldown - Time::Now());
    if (!isKilling && cooldownLeft <= 0) return Show(amount, isCritical);

    // With a cooldown of 0.15, a hit at 0 shows alone; hits of 5 and 7 at 0.05 and 0.10 appear as
    // 12 at 0.15.
    pendingFloatingDamage = SaturatingAdd(pendingFloatingDamage, amount);
    pendingFloatingDamageCritical |= isCritical;
    if (isKilling) {
        ShowPending();
    } else if (!pendingFloatingDamageCoroutine.IsRunning()) {
        pendingFloatingDamageCoroutine = enemy.InvokeAfter(cooldownLeft, [this] { ShowPending(); });
    }
}

void FloatingDamage::ShowPending() {
    Show(pendingFloatingDamage, pendingFloatingDamageCritical);
    DropPending();
}

void FloatingDamage::Show(int amount, bool isCritical) {
    popNumber->Spawn(amount, {enemy.GetObject().Position().XY() + floatingDamageOffset, floatingDamageZ}, isCritical);
    lastFloatingDamageTime = Time::Now();
}

void FloatingDamage::DropPending() {
    // Without this, a killing hit would be followed by the delayed call showing a 0.
    pendingFloatingDamageCoroutine.Stop();
    pendingFloatingDamage = 0;
    pendingFloatingDamageCritical = false;
}

}  // namespace pellowin
