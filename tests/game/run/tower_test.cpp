/*
 * Exercises the tower as a whole: its movement, the stacking of its blocks, rebuilds, perks,
 * respawn and the camera that follows it. The fixture edits the structure profile, announces the
 * change and lets a few frames pass, after which the tests look at the scene objects and
 * registries that result. Blocks are addressed by their index in the profile, which stays the same
 * when they are sorted or die. Changes to the profile reach the scene only through a rebuild or
 * the start of play, except for perks set up directly on a standing block.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/combat/damage_utility.h"
#include "game/contracts/i_follow_camera.h"
#include "game/contracts/i_game_service.h"
#include "game/contracts/i_tower_structure_service.h"
#include "game/contracts/run_registries.h"
#include "game/data/balance/i_tower_upgrade_data.h"
#include "game/data/perk_counters.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/resources/i_resource_manager.h"
#include "game/run/perks/acting_perks.h"
#include "game/run/perks/tower_perk_service.h"
#include "game/run/tower/tower_block_generator.h"
#include "game/run/tower/tower_movement_controller.h"
#include "support/dummy_target.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

// Far more than a part's health, so that one hit is enough to kill.
const SimpleDamage kDeadlyHit(Team::Enemy, 1e9f);

class TowerTest : public GameTest {
protected:
    // Gives the tower three blocks, of which only the first is assigned a weapon. This is why the
    // weapon registry is expected to hold one entry, and none once block 0 is dead.
    TowerTest() {
        for (int i = 0; i < 3; ++i) structure.Blocks.push_back(std::make_shared<TowerBlockData>());
        structure.Blocks[0]->WeaponData.WeaponName = WeaponName::MachineGun;
        Rebuild();
    }

    void Rebuild() {
        structure.TowerVisualChanged();
        tester.Wait(0.1);
    }
    void SetPlaying(bool isPlaying) {
        game.OnIsPlayingChanged.Invoke(isPlaying);
        tester.Wait(0.1);
    }
    // Indexes 0 to 2 are the blocks and 3 is the hero on top. The index does not change with the
    // floor, and `at` throws when it is out of range.
    Object& Holder(int index) const { return *tower.Require<TowerBlockGenerator>().GetTowerBlocks().at(index); }
    TowerBlockController& Block(int index) const { return *Holder(index).GetInChildren<TowerBlockController>(); }
    void Kill(int index) const { DamageUtility::Damage(Block(index), kDeadlyHit); }

    // The name must exist among the perks, because the result of the search is dereferenced
    // unchecked.
    int PerkNamed(std::string_view name) {
        return Service<IResourceManager>().EvoPerks().FirstOrDefault(EntryNamed(name))->ID;
    }

    /// Gives a standing block a perk, by way of its stats.
    void GivePerk(int index, std::string_view name, float value) {
        // Old stats are cleared first, so that the block carries this one value alone. The perks
        // are then set up on the block as it stands, without a rebuild that would replace it.
        structure.Blocks[index]->Clear();
        structure.Blocks[index]->SetValue(name, value, 0);
        Service<ITowerPerkService>().SetupBlockPerks(Block(index), index);
    }

    TowerStructureProfile& structure = Profile<TowerStructureProfile>();
    IGameService& game = Service<IGameService>();
    Object& tower = Service<ITower>().TowerObject();
    PerkCounters& perks = Shared<PerkCounters>();
};

TEST_F(TowerTest, ItBrakesByTheWeightAheadAndReturnsAfterTheRun) {
    Object& obstacle = Scene::Current().Create("Obstacle");
    obstacle.SetLayer(Layers::Current().IndexOf("Boss"));
    obstacle.Add<BoxCollider>();
    DummyTarget& ahead = obstacle.Add<DummyTarget>();
    SetPlaying(true);
    const float speed = Service<ITowerUpgradeData>().TowerSpeed();
    // The expected share of full speed is 1 - weight, held between 0 and 1: a weight of -1 leaves
    // full speed, 0.35 leaves 0.65, and 2 stops the tower.
    for (const auto& [weight, share] : {std::pair{-1.0f, 1.0f}, {0.35f, 0.65f}, {2.0f, 0.0f}}) {
        ahead.weight = weight;
        for (double waited = 0; waited < 0.34; waited += Playtester::kFrameSeconds) {
            // The tower moves on with each step, so the obstacle is put back 3 units ahead of it
            // every time. Left standing, it would be reached or would fall out of step with the
            // tower.
            obstacle.SetPosition({tower.Position().x + 3, 0});
            tester.Step();
        }
        EXPECT_FLOAT_EQ(TowerMovementController::TargetSpeed(), speed * share);
    }
    EXPECT_GT(tower.Position().x, 0.2f * speed);
    SetPlaying(false);
    // Ending the run puts the tower back at its starting place, whatever distance it had covered.
    EXPECT_EQ(tower.Position(), Vec3(0, 2));
}

TEST_F(TowerTest, TheDistanceTraveledIsWhereTheLastStepTookIt) {
    SetPlaying(true);
    tester.Wait(1);
    const auto& movement = tower.Require<TowerMovementController>();
    EXPECT_GT(movement.MaxDistanceTraveled(), 1);
    // Compared for exact equality with the rigidbody, so a distance recorded one physics step late
    // would fail.
    EXPECT_EQ(movement.MaxDistanceTraveled(), movement.TowerRB().Position().x);
}

TEST_F(TowerTest, TheStackFollowsSortingAndClosesTheGapOfADeadBlock) {
    const float bottom = Holder(0).Position().y;
    // Floors are 2 units apart, so a height 4 units above the first block's original place gives
    // floor 2. Rounding absorbs small errors while the blocks settle.
    const auto floorOf = [&](int index) { return RoundToInt((Holder(index).Position().y - bottom) / 2); };
    const TowerBlockList& blocks = structure.Blocks;
    Service<ITowerStructureService>().BlockSortChanged({blocks[2], blocks[0], blocks[1]});
    // Block 2 was sorted to the bottom, followed by 0 and 1. The hero, index 3, is not in the
    // sorted list and stays on top.
    EXPECT_EQ((std::array{floorOf(2), floorOf(0), floorOf(1), floorOf(3)}), (std::array{0, 1, 2, 3}));

    EXPECT_EQ(Service<ITowerWeaponRegistry>().Count(), 1);
    const int parts = Service<ITowerDamagebleRegistry>().Count();
    Kill(0);
    tester.Wait(1);
    // Block 0 stood on floor 1, so block 1 drops from 2 to 1 and the hero from 3 to 2, while block
    // 2 below the gap stays put.
    EXPECT_EQ((std::array{floorOf(2), floorOf(1), floorOf(3)}), (std::array{0, 1, 2}));
    EXPECT_EQ(Service<ITowerDamagebleRegistry>().Count(), parts - 1);
    EXPECT_EQ(Service<ITowerWeaponRegistry>().Count(), 0);
}

TEST_F(TowerTest, AFailedRebuildDoesNotBlockTheNext) {
    tester.AllowError("Weapon Not Found");
    const Ref<Object> old = &Holder(0);
    // A value for which no weapon is found, which makes the rebuild fail with the error allowed
    // above.
    structure.Blocks[1]->WeaponData.WeaponName = static_cast<WeaponName>(63);
    Rebuild();
    // The old holder is still there after the failure. It goes only when a later rebuild succeeds.
    EXPECT_TRUE(old);

    structure.Blocks[1]->WeaponData.WeaponName = WeaponName::Empty;
    Rebuild();
    tester.Wait(1);
    EXPECT_FALSE(old);
}

TEST_F(TowerTest, GoldPerksCountWhileTheirBlocksLive) {
    GivePerk(1, "Gold", 0.1f);
    GivePerk(2, "Gold", 0.2f);
    // Equal perks on several blocks add up: 0.1 + 0.2 = 0.3. The death of block 2 takes away its
    // own share and leaves 0.1.
    EXPECT_FLOAT_EQ(perks.AddGoldMultiplier(), 0.3f);
    Kill(2);
    tester.Step();
    EXPECT_FLOAT_EQ(perks.AddGoldMultiplier(), 0.1f);
}

TEST_F(TowerTest, ADiscountSurvivesTheRebuildAtTheStartOfARun) {
    structure.Blocks[0]->PerkID = PerkNamed("Discounter");
    Rebuild();
    const int discount = perks.Discount(WeaponName::MachineGun);
    EXPECT_LT(discount, 0);
    // Clears the discounts by hand and rebuilds. The result must equal the first discount, neither
    // lost nor counted twice.
    perks.ClearDiscounts();
    Rebuild();
    EXPECT_EQ(perks.Discount(WeaponName::MachineGun), discount);
    Kill(0);
    tester.Step();
    EXPECT_EQ(perks.Discount(WeaponName::MachineGun), 0);
}

TEST_F(TowerTest, RepairHealsItsBlockAndABombHitsEachEnemyOnce) {
    GivePerk(0, "Heal", 0.02f);
    // From half health, five heals of 0.02 of the maximum give 0.5 + 0.1 = 0.6. The extra 0.1 s of
    // waiting lets the fifth one land without reaching a sixth.
    Block(0).SetHP(Block(0).MaxHealth() / 2);
    tester.Wait(5.1);
    EXPECT_FLOAT_EQ(Block(0).HP(), Block(0).MaxHealth() * 0.6f);

    DummyTarget& enemy = Scene::Current().Create("Enemy").Add<DummyTarget>();
    Service<IEnemyRegistry>().Add(&enemy);
    // The enemy is deliberately registered twice. A bomb that hit once per registration would
    // leave 3000 of the 5000 health instead of 4000.
    Service<IEnemyRegistry>().Add(&enemy);
    enemy.hp = 5000;
    GivePerk(1, "Explode", 1);
    Kill(1);
    EXPECT_EQ(enemy.hp, 4000);
    Service<IEnemyRegistry>().Remove(&enemy);
}

TEST_F(TowerTest, ABatteryAddsItsPowerEveryTenSecondsOfARun) {
    structure.Blocks[1]->PerkID = PerkNamed("Battery");
    Rebuild();
    // Time spent before the run must not count. If the ten seconds had begun here, the battery
    // would pay about five seconds into the run and break the zero check below.
    tester.Wait(5);
    SetPlaying(true);
    // Without its regular income, any power the game gains here comes from the battery.
    structure.PowerData.Rate = 0;
    game.SetPower(0);
    tester.Wait(9.5);
    EXPECT_EQ(game.Power(), 0);
    // The two waits add up to 10.5 s, enough for one payment but not for two.
    tester.Wait(1);
    EXPECT_EQ(game.Power(), structure.Blocks[1]->TryGetValue("Power"));
}

TEST_F(TowerTest, ARespawnerBringsTheTowerBackOnceAndWeakened) {
    structure.Blocks[2]->PerkID = PerkNamed("Respawner");
    // The hero is the part whose death ends the game, even while blocks are still standing.
    const auto killHero = [&] { DamageUtility::Damage(*Holder(3).GetInChildren<IDamageable>(), kDeadlyHit); };
    game.StartPlay();
    tester.Wait(1);
    // A block dies before the hero does, so the count of 4 below proves that the respawn restores
    // lost blocks as well: three blocks and the hero.
    Kill(1);
    killHero();
    EXPECT_TRUE(game.IsGameFinished());
    tester.Wait(0.5);
    EXPECT_FALSE(game.IsGameFinished());
    EXPECT_EQ(Service<ITowerDamagebleRegistry>().Count(), 4);
    const float share = *structure.Blocks[2]->TryGetValue("Respawner");
    for (const auto& part : Service<ITowerDamagebleRegistry>().Values()) {
        // Each part returns with the perk's share of its full health, not with the health it had.
        EXPECT_FLOAT_EQ(part->HP(), part->MaxHealth() * share);
    }

    killHero();
    // Twice as long as the first respawn needed, so a second one would have shown by now.
    tester.Wait(1);
    EXPECT_TRUE(game.IsGameFinished());
}

TEST_F(TowerTest, TheCameraFramesItAndAShakeEndsWithTheRun) {
    IfollowCamera& camera = Service<IfollowCamera>();
    // The lower corner of the view measured from the tower, so that the tower's own movement
    // cancels out.
    const auto corner = [&] { return camera.GetCamera().WorldView().min - tower.Position().XY(); };
    tester.Wait(2);
    const Vec2 betweenRuns = corner();
    SetPlaying(true);
    tester.Wait(2);
    EXPECT_LT(Distance(corner(), Vec2{-3, -10.5f}), 0.01f);

    camera.Shake(20, 0);
    tester.Wait(0.2);
    EXPECT_GT(Distance(corner(), Vec2{-3, -10.5f}), 0.01f);
    SetPlaying(false);
    // A shake still running after the end of the run would keep the corner away from the place it
    // had before the run.
    tester.Wait(2);
    EXPECT_LT(Distance(corner(), betweenRuns), 0.01f);
}

}  // namespace
}  // namespace pellowin
