/*
 * Tests the hero with her real items: guns by their damage over time, grenades by whom they hurt
 * and when, and her death by what it stops. Tests equip an item through the hero service and then
 * open the shooting range. Stat() reads the resulting figures from the profile, so expectations
 * follow the balance data instead of fixed numbers. Grenade tests that throw wait out the
 * ability's cooldown first, because Throw() only fills up the power.
 */
#include "engine/physics/rigidbody.h"
#include "game/combat/damage_utility.h"
#include "game/contracts/i_hero_service.h"
#include "game/data/definitions/hero_item_so.h"
#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/run/enemies/enemy_controller.h"
#include "game/run/hero/grenade_projectile.h"
#include "game/run/hero/guns/i_hero_weapon.h"
#include "game/run/hero/hero_controller.h"
#include "game/run/hero/hero_state.h"
#include "support/shooting_range.h"

namespace pellowin {
namespace {

class HeroTest : public ShootingRange {
protected:
    /// Equips the first grade of the item whose `member` is `kind`.
    template <class Item, class Kind>
    void Equip(Kind Item::* member, Kind kind) {
        for (const Item* item : Shared<Assets>().template LoadAll<Item>("HeroItems")) {
            if (item->*member != kind || item->Grade != 1) continue;
            Profile<HeroProfile>().inventoryItemIDs.push_back(item->Id);
            Service<IHeroService>().SetHeroItemInSlot(item->DesiredSlotName, item->Id);
        }
        // Gives the new equipment time to reach the hero and her stats before the test goes on.
        tester.Wait(0.2);
    }

    // The value is looked up at each call, so it has to be read after Equip to belong to the new
    // item.
    float Stat(std::string_view key) { return Profile<TowerStructureProfile>().HeroData.TryGetValue(key).value(); }
    static HeroController& Hero() { return Shared<HeroState>().Instance->Require<HeroController>(); }

    // Sets the power outright, so the price can always be paid with 100; the cooldown is left
    // alone.
    void Throw() {
        Service<IGameService>().SetPower(100);
        Service<IGameService>().UseHeroAbility();
    }
};

class HeroGunTest : public HeroTest, public testing::WithParamInterface<HeroWeaponName> {};

TEST_P(HeroGunTest, DealsItsDamageASecondDuringARunOnly) {
    tester.WaitForStartUp();
    Equip(&HeroWeaponItemSO::WeaponName, GetParam());
    // Inactive children are searched too, so a previous gun that was merely hidden would make the
    // count two.
    const auto guns = Hero().GetObject().GetAllInChildren<IHeroWeapon>(Search::IncludeInactive);
    ASSERT_EQ(guns.size(), 1u);
    EXPECT_EQ(guns[0]->GetWeaponName(), GetParam());
    DummyTarget& target = PlaceDummy({5, 4}, {1, 6});
    // The target stands within reach, but no run is on, so the gun must stay quiet.
    tester.Wait(2);
    EXPECT_EQ(DamageTaken(target), 0);

    OpenRange();
    tester.Wait(30);
    // Damage is a rate per second. Thirty seconds average out the pauses between shots, and a
    // tenth either way is allowed: a stat of 20 would accept 540 to 660 in total.
    EXPECT_NEAR(DamageTaken(target) / 30, Stat("Damage"), Stat("Damage") * 0.1);
}

INSTANTIATE_TEST_SUITE_P(, HeroGunTest,
                         testing::Values(HeroWeaponName::Pistol, HeroWeaponName::Shotgun, HeroWeaponName::AR,
                                         HeroWeaponName::Sniper),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

TEST_F(HeroTest, AGrenadeIsPaidOnceAndBlastsOnlyTheOtherSideWhenItsFuseEnds) {
    OpenRange();
    FindActive("Grip")->SetActive(false);
    tester.Wait(Stat("PowerUpCoolDown"));
    // A reference to a running count, so the checks below read its current value without asking
    // again.
    const int& explosions = Count(BusKeys::ExplosionGrenade);
    Throw();
    // The second request comes before any time has passed and must not be charged: the power falls
    // by one EnergyCount.
    Service<IGameService>().UseHeroAbility();
    EXPECT_EQ(Service<IGameService>().Power(), 100 - Stat("EnergyCount"));

    // Stops just short of the explosion. The targets are then placed around the spot where the
    // grenade really lies, and the next 0.2 s carries it past the end of its fuse.
    tester.Wait(Stat("FuseTime") - 0.1);
    EXPECT_EQ(explosions, 0);
    const Vec2 landing = Find<GrenadeProjectile>()->GetObject().Position().XY();
    DummyTarget& enemy = PlaceDummy(landing + Vec2{1, 2});
    DummyTarget& ally = PlaceDummy(landing + Vec2{-1, 2});
    // Two units beyond the radius, so neither damage nor push should reach it.
    DummyTarget& distant = PlaceDummy(landing + Vec2{Stat("Radius") + 2, 0});
    ally.team = Team::Player;
    auto& enemyBody = enemy.GetObject().Add<Rigidbody>();
    auto& allyBody = ally.GetObject().Add<Rigidbody>();
    tester.Wait(0.2);

    EXPECT_EQ(explosions, 1);
    EXPECT_NEAR(DamageTaken(enemy), Stat("GrenadeDamage"), 0.01);
    // The enemy stands to the right of the blast, so being pushed away means a positive x. The
    // ally stands to the left and must not move at all.
    EXPECT_GT(enemyBody.Velocity().x, 0);
    EXPECT_EQ(allyBody.Velocity().x, 0);
    EXPECT_EQ(DamageTaken(ally) + DamageTaken(distant), 0);
}

TEST_F(HeroTest, AMolotovBurstsOnTheGroundAndLeavesItBurning) {
    tester.WaitForStartUp();
    Equip(&HeroGrenadeItemSO::GrenadeName, HeroGrenadeName::Molotov);
    OpenRange();
    FindActive("Grip")->SetActive(false);
    tester.Wait(Stat("PowerUpCoolDown"));
    Throw();
    tester.WaitUntil([this] { return tester.HeardEvent("Explosion-Molotov"); }, "the burst", 2);

    const Vec2 puddle = FindActive("Puddle")->Position().XY();
    EXPECT_LT(puddle.y, 0.6);
    // Placed only after the burst, so whatever damage it takes comes from the burning ground.
    DummyTarget& latecomer = PlaceDummy(puddle);
    // Without gravity the body stays in the puddle instead of falling out of it.
    latecomer.GetObject().Add<Rigidbody>().SetGravityScale(0);
    tester.Wait(1);
    EXPECT_GT(DamageTaken(latecomer), 0);
}

TEST_F(HeroTest, ACryoGrenadeChillsARealEnemy) {
    tester.WaitForStartUp();
    Equip(&HeroGrenadeItemSO::GrenadeName, HeroGrenadeName::Cryo);
    Service<IGameService>().OnIsPlayingChanged.Invoke(true);
    tester.WaitUntil([] { return Find<EnemyController>() && Find<EnemyController>()->IsReady(); }, "an enemy");
    EnemyController& enemy = *Find<EnemyController>();

    // The grenade is created on top of the enemy and set off by hand, which leaves throw, flight
    // and fuse out of the test.
    auto& grenade = Instantiate(Shared<Assets>().Load<Template>("Hero/Grenades/Cryo1"), enemy.Position())
                        .Require<GrenadeProjectile>();
    grenade.Initialize(Profile<TowerStructureProfile>().HeroData, {}, 1, 1, 2, 0, 0, {});
    grenade.Explode();
    tester.Wait(0.2);
    // Holds for both outcomes of a cryo hit, since a freeze gives 0 and a slow-down something
    // below 1.
    EXPECT_LT(enemy.TimeScale(), 1);
}

TEST_F(HeroTest, AnAbilityWithNoGrenadeLoadedCostsNothing) {
    tester.AllowError("Hero item with ID 9999 was not found.");
    OpenRange();
    Profile<HeroProfile>().GrenadeSlot().itemID = 9999;
    // The hero is built anew so that she loads her grenade from the slot that now names an unknown
    // item.
    Hero().GetObject().Destroy();
    Instantiate(*Service<IHeroService>().HeroTemplate(), Vec3{0, 3});
    // Waiting a second past the cooldown leaves the missing grenade as the only reason for the
    // throw to be refused.
    tester.Wait(Stat("PowerUpCoolDown") + 1);
    Throw();
    EXPECT_EQ(Service<IGameService>().Power(), 100);
}

TEST_F(HeroTest, HerDeathFinishesTheRunAndSilencesHerGun) {
    OpenRange();
    // She is the only target registered here, so her death must leave the registry empty.
    ASSERT_EQ(Service<ITowerDamagebleRegistry>().Count(), 1);
    DamageUtility::Damage(Hero(), SimpleDamage(Team::Enemy, 1e9f));
    const int& shots = Count(BusKeys::OnHeroShot);
    EXPECT_LE(Shared<HeroState>().HeroHP, 0);
    EXPECT_TRUE(Service<IGameService>().IsGameFinished());
    EXPECT_EQ(Service<ITowerDamagebleRegistry>().Count(), 0);
    tester.Wait(1.5);
    EXPECT_EQ(shots, 0);
}

}  // namespace
}  // namespace pellowin
