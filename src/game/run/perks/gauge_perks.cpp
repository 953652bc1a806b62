/*
 * Drives perks whose work here is to fill a bar on their block. Two of them gain from shots,
 * reported over the event bus, and drain in every fixed step, while the third shows how many
 * neighbours its block has. That one looks for them lazily in Step, as the tower may still be
 * under construction.
 */
#include "game/run/perks/gauge_perks.h"

#include "game/contracts/i_weapon.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/run/tower/tower_block_generator.h"

namespace pellowin {
namespace {

constexpr float kBarPerShot = 0.05f;
constexpr float kThroneDrain = 0.025f;
constexpr float kArsenalDrain = 0.05f;
constexpr Seconds kFriendPeriod = 0.1f;
constexpr float kBarPerFriend = 0.5f;

}  // namespace

void ThroneModifier::Begin(TowerStructureProfile&) {
    Bootstrapper::OnReadyAddListener(this, [this](IEventBus& eventBus) {
        // One shot adds 0.05, which takes 2 seconds to drain.
        eventBus.Subscribe(BusKeys::OnHeroShot, this, [this] { valueShot += kBarPerShot; });
    });
}

void ThroneModifier::Step() {
    block->SetPowerBar(valueShot, PerkType::Throne);
    valueShot -= kThroneDrain * Time::kFixedStep;
}

void ArsenalModifier::Begin(TowerStructureProfile&) {
    Bootstrapper::OnReadyAddListener(this, [this](IEventBus& eventBus) {
        eventBus.Subscribe(BusKeys::OnWeaponShot, this, &ArsenalModifier::OnWeaponShot);
    });
}

void ArsenalModifier::OnWeaponShot(const IWeapon& weapon) {
    // The event reports other blocks' weapons too, so only those inside this object count.
    if (weapon.WeaponObject().IsInside(GetObject())) valueShot += kBarPerShot;
}

void ArsenalModifier::Step() {
    // Clamped before it is shown, so shots beyond a full bar are not saved up and the drain leaves
    // no debt.
    valueShot = Clamp01(valueShot);
    block->SetPowerBar(valueShot, PerkType::Arsenal);
    valueShot -= kArsenalDrain * Time::kFixedStep;
}

void FriendModifier::Step() {
    if (!hasLookedForNeighbours) FindNeighbours();
    timer += Time::kFixedStep;
    if (timer < kFriendPeriod) return;
    timer = 0;
    block->SetPowerBar((blockControllerUp ? kBarPerFriend : 0) + (blockControllerDown ? kBarPerFriend : 0),
                       PerkType::Friend);
}

void FriendModifier::FindNeighbours() {
    const auto* generator = GetObject().GetInParents<TowerBlockGenerator>();
    // The flag stays unset here, so the search is repeated in the next step.
    if (!generator || generator->IsGenerating()) return;
    hasLookedForNeighbours = true;
    const std::vector<Ref<Object>>& holders = generator->GetTowerBlocks();
    const int index = block->BlockIndex();
    const int heroIndex = static_cast<int>(holders.size()) - 1;
    // The last holder is the hero's and is no neighbour: of 5 holders, block 2 finds block 3 above
    // it, but block 3 finds none.
    if (index + 1 < heroIndex) blockControllerUp = holders.at(index + 1);
    if (index >= 1) blockControllerDown = holders.at(index - 1);
}

}  // namespace pellowin
