/*
 * Creates the hero under this object once the hero service is ready, or logs a warning and leaves
 * the place empty when there is no template.
 */
#include "game/run/tower/tower_hero_block.h"

#include "core/log.h"
#include "engine/assets/template.h"
#include "game/contracts/i_hero_service.h"
#include "game/frame/bootstrapper.h"

namespace pellowin {

void TowerHeroBlock::OnCreate() {
    Bootstrapper::OnReadyAddListener(this, &TowerHeroBlock::CreateHero);
}

void TowerHeroBlock::CreateHero(IHeroService& heroService) {
    const Template* source = heroService.HeroTemplate();
    if (!source) return Log::Warning("Hero prefab is null. Cannot instantiate hero.");
    Object& place = GetObject();
    Object& hero = Instantiate(*source, place.Position(), place.WorldRotation(), &place);
    // Clears any local offset, so that the hero stands exactly on this object's origin.
    hero.SetLocalPosition({});
    hero.SetName(source->Root().Name() + "_Instance");
}

}  // namespace pellowin
