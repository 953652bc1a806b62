/*
 * Adds power to the game on each fixed step of play, at the rate in the tower structure profile,
 * after setting it to 0 once the services are ready.
 */
#include "game/run/tower/power_generator.h"

#include "game/contracts/i_game_service.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/bootstrapper.h"

namespace pellowin {

void PowerGenerator::OnCreate() {
    Bootstrapper::OnReadyAddListener(this, &PowerGenerator::Init);
}

void PowerGenerator::Init(IPlayerProfileManager& profiles, IGameService& game) {
    structure = profiles.Get<TowerStructureProfile>();
    gameService = &game;
    game.SetPower(0);
}

void PowerGenerator::OnFixedUpdate() {
    // gameService is null until Init has run, and Init sets structure first, so this test covers
    // both pointers.
    if (!gameService || !gameService->IsPlaying()) return;
    gameService->SetPower(gameService->Power() + structure->PowerData.Rate * Time::kFixedStep);
}

}  // namespace pellowin
