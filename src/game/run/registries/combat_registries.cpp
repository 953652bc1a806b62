/*
 * Keeps the lists of enemies, tower parts and weapons for a run. Each constructor ties the list's
 * own `Clear` to the change of playing state, while the tower's two lists also signal each `Add`
 * and `Remove`.
 */
#include "game/run/registries/combat_registries.h"

#include "game/contracts/i_game_service.h"

namespace pellowin {
namespace {

template <class Registry>
void ClearWithEachRun(Registry& registry, IGameService& gameService) {
    // The flag is ignored, so both directions clear. This raises no `OnRegistryChanged`.
    gameService.OnIsPlayingChanged.Add(&registry, [&registry](bool) { registry.Clear(); });
}

}  // namespace

EnemyRegistry::EnemyRegistry(IGameService& gameService) {
    ClearWithEachRun(*this, gameService);
}

void EnemyRegistry::Add(Ref<IDamageable> enemy) {
    if (enemy && std::ranges::count(Values(), enemy) == 0) RunRegistry::Add(enemy);
}

TowerDamagebleRegistry::TowerDamagebleRegistry(IGameService& gameService) {
    ClearWithEachRun(*this, gameService);
}

void TowerDamagebleRegistry::Add(Ref<IDamageable> part) {
    // The list changes before the signal, so that listeners read the new content.
    RunRegistry::Add(part);
    OnRegistryChanged.Invoke();
}

void TowerDamagebleRegistry::Remove(Ref<IDamageable> part) {
    RunRegistry::Remove(part);
    OnRegistryChanged.Invoke();
}

TowerWeaponRegistery::TowerWeaponRegistery(IGameService& gameService) {
    ClearWithEachRun(*this, gameService);
}

void TowerWeaponRegistery::Add(Ref<IWeapon> weapon) {
    RunRegistry::Add(weapon);
    OnRegistryChanged.Invoke();
}

void TowerWeaponRegistery::Remove(Ref<IWeapon> weapon) {
    RunRegistry::Remove(weapon);
    OnRegistryChanged.Invoke();
}

}  // namespace pellowin
