/*
 * Kills the whole tower once the boss has entered and expects it to return and win the chapter.
 * The profile given before the battle screen holds five identical blocks, and the rest of the
 * script runs only after the respawn has been checked.
 */
#include "game/combat/damage_utility.h"
#include "game/contracts/i_game_service.h"
#include "game/contracts/run_registries.h"
#include "game/data/profiles/tower_profile.h"
#include "game/run/hero/hero_state.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

using RespawnTest = GameTest;

// The blow is dealt from here, because a tower that is sure to win does not fall by itself.
TEST_F(RespawnTest, ATowerThatFellAtTheBossComesBackAndWins) {
    const std::string block = R"({"Level":4,"PerkID":10,"WeaponData":{"WeaponName":2,"Level":5}})";
    Play(fmt::format(R"(
given tutorial-done
given RecordProfile {{"isFirstTime":false,"isRateUsDone":true}}
given TowerStructureProfile {{"Blocks":[{0},{0},{0},{0},{0}]}}
wait-for screen BattleScreen)",
                     block));
    Profile<TowerProfile>().SetCRIT_CHANCE(1);
    Play("tap PlayButton\nwait-for event BossEnter within 300");

    const Ref<Object> fallenHero = Shared<HeroState>().Instance;
    // Every registered part is hit, not only the hero, so the count of five weapons below shows
    // that the blocks came back too.
    for (const Ref<IDamageable>& part : Service<ITowerDamagebleRegistry>().Values()) {
        DamageUtility::Damage(*part, SimpleDamage(Team::Enemy, 1e9f));
    }
    // Must be read before any time passes, since the respawn follows within the next half second.
    EXPECT_TRUE(Service<IGameService>().IsGameFinished());
    tester.Wait(0.5);
    // The reference was taken before the blow. That it is now empty shows that the old hero object
    // is gone and was not merely healed.
    EXPECT_FALSE(fallenHero);
    EXPECT_EQ(Service<ITowerWeaponRegistry>().Count(), 5);

    Play(R"(
wait-for event ChapterComplete within 120
wait-for popup RewardPopUp)");
}

}  // namespace
}  // namespace pellowin
