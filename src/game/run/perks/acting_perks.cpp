/*
 * Holds the perks that change the run: ability power, damage to enemies, coin gains, healing, an
 * extra life and ability costs. Begin connects a perk to what it needs, Step advances its timer or
 * bar, and effects that last only while the perk is active are entered in the shared PerkCounters
 * by OnEnable and withdrawn by OnDisable.
 */
#include "game/run/perks/acting_perks.h"

#include "game/combat/damage_utility.h"
#include "game/contracts/i_game_service.h"
#include "game/contracts/run_registries.h"
#include "game/data/perk_counters.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/run/tower/tower_block_generator.h"

namespace pellowin {
namespace {

constexpr Seconds kBatteryPeriod = 10;
constexpr Seconds kRepairPeriod = 5;
constexpr float kGoldBarPerKill = 0.1f;
constexpr float kGoldBarDrain = 0.05f;

}  // namespace

void PowerModifier::Begin(TowerStructureProfile&) {
    Bootstrapper::Inject(this, gameService);
}

void PowerModifier::Step() {
    if (!gameService->IsPlaying()) return;
    timer += Time::kFixedStep;
    block->SetPowerBar(timer / kBatteryPeriod, PerkType::Battery);
    if (timer < kBatteryPeriod) return;
    // Keeps the remainder instead of starting from zero, so the period does not drift.
    timer -= kBatteryPeriod;
    gameService->SetPower(gameService->Power() + value);
}

void ExplodeModifier::Begin(TowerStructureProfile&) {
    Bootstrapper::Inject(this, enemyRegistry);
    block->OnDead().Add(this, &ExplodeModifier::Explode);
}

void ExplodeModifier::Explode() const {
    for (const Ref<IDamageable>& enemy : enemyRegistry->Values()) {
        // An entry may refer to an enemy that no longer exists.
        if (enemy) DamageUtility::Damage(*enemy, *this);
    }
}

void GoldModifier::Begin(TowerStructureProfile&) {
    if (IsRunning()) OnEnable();
    Bootstrapper::OnReadyAddListener(this, [this](IEventBus& eventBus) {
        eventBus.Subscribe(BusKeys::OnEnemyKilled, this, [this] { barValue += kGoldBarPerKill; });
    });
}

void GoldModifier::Step() {
    block->SetPowerBar(barValue, PerkType::Golden);
    // The 0.1 of one kill drains away in 2 seconds.
    barValue -= kGoldBarDrain * Time::kFixedStep;
}

void GoldModifier::OnEnable() {
    Shared<PerkCounters>().SetGoldPerk(this, value);
}

void GoldModifier::OnDisable() {
    Shared<PerkCounters>().RemoveGoldPerk(this);
}

void HealModifier::Step() {
    timer += Time::kFixedStep;
    block->SetPowerBar(timer / kRepairPeriod, PerkType::Repair);
    if (timer < kRepairPeriod) return;
    timer -= kRepairPeriod;
    // The value is a share for each second: 0.02 over 5 seconds is a tenth, so a block with 200
    // full health gets 20.
    block->SetHP(block->HP() + block->MaxHealth() * (value * kRepairPeriod));
}

void RespawnerModifier::Begin(TowerStructureProfile&) {
    PerkCounters& counters = Shared<PerkCounters>();
    IsRespawnInited = counters.IsRespawn;
    // Counted only outside a respawn, or else each respawn would grant yet another life.
    if (!counters.IsRespawn) ++counters.RespawnCount;
}

void RespawnerModifier::OnFrameEnd() {
    // Reading the flag also clears it, so the tower's health is set once and not at every frame
    // end.
    if (!std::exchange(IsRespawnInited, false)) return;
    const Object& tower = GetObject().GetInParents<TowerBlockGenerator>()->GetObject();
    for (IDamageable* part : tower.GetAllInChildren<IDamageable>()) part->SetHP(part->MaxHealth() * value);
}

void DiscountModifier::Begin(TowerStructureProfile& structure) {
    // The fraction is cut off towards zero, so 1.9 becomes 1.
    discount = TruncateToInt(value);
    weapon = structure.Blocks.at(block->BlockIndex())->WeaponData.WeaponName;
    // Needs the weapon and the discount set above.
    if (IsRunning()) OnEnable();
}

void DiscountModifier::OnEnable() {
    // The weapon is still Empty until Begin has run, so an earlier call adds nothing and Begin
    // makes up for it.
    if (weapon != WeaponName::Empty) Shared<PerkCounters>().AddDiscount(weapon, discount);
}

void DiscountModifier::OnDisable() {
    Shared<PerkCounters>().SubtractDiscount(weapon, discount);
}

}  // namespace pellowin
