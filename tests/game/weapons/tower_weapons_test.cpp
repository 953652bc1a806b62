/*
 * Puts one weapon at a time on a one-block tower and measures what it does to dummies placed close
 * by, far down the road or behind. Arm opens the range with the shipped weapon, applies the test's
 * stats and mounts the weapon anew so that they count. Tests then let time pass or fire the
 * ability, and read damage, charge, looping sounds and leftover objects. The parameterized tests
 * hold six weapons to the same rules, while the others cover what is special to one of them.
 */
#include "app/type_list.h"
#include "core/lists.h"
#include "engine/animation/animator.h"
#include "game/contracts/i_tower_structure_service.h"
#include "game/data/definitions/weapon_so.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/bootstrapper.h"
#include "game/weapons/rocket/rocket_projectile.h"
#include "game/weapons/saw/danger_area.h"
#include "game/weapons/shocker/electric_wave.h"
#include "support/scene_test.h"
#include "support/shooting_range.h"

namespace pellowin {
namespace {

using enum WeaponName;

/// Within every weapon's reach from the lowest block.
constexpr Vec2 kClose{3.6f, 1.5f};
/// Within the reach of every ability, and of no contact or burst of flame.
constexpr Vec2 kFar{10.5f, 1};
constexpr Vec2 kBehind{-9, 1};
constexpr Vec2 kBodySize{1, 2};

/// One block with a shipped weapon, and no hero to spoil the count.
class TowerWeaponTest : public ShootingRange {
protected:
    // The subscriptions come before the range opens, so that a loop started with the run is
    // counted. The overrides come last, after the tower's stats were refreshed, and need the
    // remount to reach a weapon that is already set up.
    void Arm(WeaponName name, std::initializer_list<std::pair<std::string_view, float>> stats = {}) {
        block->WeaponData.WeaponName = name;
        Profile<TowerStructureProfile>().Blocks = {block};
        Service<ITowerStructureService>().RefreshTowerStats();
        tester.Wait(0.1);
        Service<IGameService>().OnWeaponAbilityCoolDown.Add(&tester, [this](WeaponName, float now) { charge = now; });
        for (const auto& key :
             {BusKeys::TWSawLoop, BusKeys::TWShockerLoop, BusKeys::TWLaserLoop, BusKeys::TWFlameThrowerLoop}) {
            Service<IEventBus>().Subscribe(key, &tester, [this](Object&) { ++loops; });
        }
        // A stop without a start does not go below zero. Otherwise it would hide a later loop that
        // nobody stopped: -1 + 1 would read as 0.
        Service<IEventBus>().Subscribe(BusKeys::StopLoop, &tester, [this](Object&) { loops = std::max(loops - 1, 0); });
        OpenRange();
        FindActive("Hero_Instance")->SetActive(false);
        tester.Wait(1);  // Her last shots land.

        for (const auto& [key, value] : stats) block->WeaponData.SetValue(key, value, 0);
        Remount(*AssetRef<WeaponSO>(fmt::format("Weapons/{}", NameOf(name))));
    }

    /// Puts a new weapon in the old one's place, which reads the stats as they are now.
    void Remount(const WeaponSO& definition, int blockIndex = 0) {
        // The parent must be read before the old weapon is destroyed.
        Object& mount = *Weapon().Parent();
        Weapon().Destroy();
        IWeapon& weapon = Instantiate(*definition.GetPrefab(0).Prefab, &mount).Require<IWeapon>();
        // The new weapon does not come from the tower, so the helper registers it itself.
        Service<ITowerWeaponRegistry>().Add(&weapon);
        weapon.Setup(blockIndex, 0, definition);
        tester.Step();
    }

    // Needs a mounted weapon, so it cannot be used once the block is gone.
    Object& Weapon() { return Find<IWeapon>()->WeaponObject(); }
    void FireAbility() { Service<IGameService>().OnWeaponAbility.Invoke(block->WeaponData.WeaponName); }
    void DestroyBlock() { Weapon().GetInParents<IDamageable>()->Dead(); }
    float Stat(std::string_view key) const { return block->WeaponData.TryGetValue(key).value(); }
    // The part of the time that the weapon is firing: 3 seconds on and 1 off would give 0.75.
    float OnShare() const { return Stat("FireDuration") / (Stat("FireDuration") + Stat("FireCooldown")); }

    /// A dummy that can be pushed and stunned.
    DummyTarget& PlaceWalker() {
        DummyTarget& walker = PlaceDummy(kClose, kBodySize);
        walker.canBeEffected = true;
        // A stun shows as a disabled Animator, which is how the tests detect it.
        walker.GetObject().Add<Animator>();
        return walker;
    }

    std::shared_ptr<TowerBlockData> block = std::make_shared<TowerBlockData>();
    float charge = -1;
    /// Started and not stopped.
    int loops = 0;
};

class EachWeaponTest : public TowerWeaponTest, public testing::WithParamInterface<WeaponName> {
protected:
    float HitsPerSecond() const {
        // `Rate` is the time between two hits, so 0.5 means 2 hits a second. The flamethrower and
        // the laser hit only during their share of firing time, and the machine gun spreads a
        // burst over the burst and its pause.
        switch (GetParam()) {
            case FlameThrower: return OnShare() / Stat("Rate");
            case MachineGun: return Stat("BulletsPerBurst") / (Stat("BurstDuration") + Stat("BurstCooldown"));
            case Laser: return OnShare() * 10;
            case Rocket: return 1 / 1.4f;
            default: return 1 / Stat("Rate");
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Shipped, EachWeaponTest,
                         testing::Values(Saw, FlameThrower, MachineGun, Shocker, Laser, Rocket),
                         [](const auto& test) { return std::string(NameOf(test.param)); });

TEST_P(EachWeaponTest, DamageAndCadenceMatchItsStats) {
    constexpr float kSeconds = 60;
    Arm(GetParam());
    const DummyTarget& target = PlaceDummy(kClose, kBodySize);
    DummyTarget& behind = PlaceDummy(kBehind, kBodySize);
    // The machine gun would share its time between the two.
    if (GetParam() == MachineGun) Service<IEnemyRegistry>().Remove(&behind);
    const int& shots = Count(BusKeys::OnWeaponShot);
    tester.Wait(kSeconds);

    // The margin is 4% of the shots. A rocket every 1.4 seconds makes about 43 in a minute, give
    // or take 1.7.
    EXPECT_NEAR(shots, kSeconds * HitsPerSecond(), shots * 0.04);
    const float whole = static_cast<float>(shots) * Stat("Damage");
    // Up to three bullets may have been counted as shots without having landed yet.
    const float inFlight = GetParam() == MachineGun ? 3 * Stat("Damage") : 0;
    // A rocket bursts on the body's edge, a little way from its centre.
    EXPECT_GE(DamageTaken(target), GetParam() == Rocket ? 0.7f * whole : whole - inFlight);
    EXPECT_LE(DamageTaken(target), whole);
    EXPECT_EQ(DamageTaken(behind), 0);
    EXPECT_EQ(charge, 1);
}

TEST_P(EachWeaponTest, AbilityEmptiesTheChargeAtOnceAndHitsFarDownTheRoad) {
    // With ordinary damage at 0, what the far dummy takes comes from the ability.
    Arm(GetParam(), {{"Damage", 0}});
    tester.Wait(15);
    const DummyTarget& far = PlaceDummy(kFar, kBodySize);
    const DummyTarget& behind = PlaceDummy(kBehind, kBodySize);
    FireAbility();
    // Read before any step runs: the charge must drop within the call itself.
    EXPECT_EQ(charge, 0);
    tester.Wait(7);
    const float dealt = DamageTaken(far);
    EXPECT_GE(dealt, Stat("AbilityDamage"));
    EXPECT_EQ(DamageTaken(behind), 0);

    tester.Wait(15);
    EXPECT_EQ(DamageTaken(far), dealt) << "the ability's damage outlasted it";
    EXPECT_EQ(charge, 1);
}

TEST_P(EachWeaponTest, LosingItsBlockMidAbilityLeavesNothingBehind) {
    // The stun would last 60 seconds, far longer than the test, so a walker that moves again was
    // freed by the loss of the block.
    Arm(GetParam(), {{"StunChance", 1}, {"StunDuration", 60}});
    tester.Wait(15);
    const Object& root = Scene::Current().Root();
    const DummyTarget& walker = PlaceWalker();
    const Animator& machine = walker.GetObject().Require<Animator>();
    // Taken after the walker is placed, so that it counts as known. What the weapon adds to the
    // scene from here on must be gone at the end.
    const std::vector<Ref<Object>> before(root.Children().begin(), root.Children().end());
    tester.Wait(1);
    FireAbility();
    tester.Wait(0.4);
    // The rocket and the machine gun have no looping sound among those counted.
    EXPECT_EQ(loops, GetParam() == Rocket || GetParam() == MachineGun ? 0 : 1);
    EXPECT_EQ(machine.IsEnabled(), GetParam() != Saw && GetParam() != Shocker);

    DestroyBlock();
    tester.Wait(6);
    EXPECT_EQ(loops, 0);
    EXPECT_TRUE(machine.IsEnabled());
    EXPECT_EQ(Service<ITowerWeaponRegistry>().Count(), 0);
    for (Object* left : root.Children()) EXPECT_TRUE(Contains(before, Ref<Object>(left))) << left->Name();
    EXPECT_EQ(root.FindDescendant("RocketTargets"), nullptr);
}

TEST_P(EachWeaponTest, AbilityWithoutGroundOrTemplateLeavesItUsable) {
    Arm(GetParam());
    WeaponSO bare;
    // The second template, the one for the ability, is left empty on purpose.
    bare.weaponEvolotionPrefabs = {{TemplateRef(fmt::format("Weapons/{}/1", NameOf(GetParam()))), {}}};
    bare.PowerCoolDown = bare.PowerDuration = 1;
    Remount(bare);
    FindActive("Grounds")->SetActive(false);
    tester.Wait(0.1);

    FireAbility();
    // One second of power and one of cooldown fit into 2.5, so the charge must be full again.
    tester.Wait(2.5);
    EXPECT_EQ(Weapon().LocalAngle(), 0);
    EXPECT_EQ(charge, 1);
    const DummyTarget& target = PlaceDummy(kClose, kBodySize);
    tester.WaitUntil([&] { return DamageTaken(target) > 0; }, "a hit");
    // A higher blow would mean that the ability's damage had stayed on the weapon.
    EXPECT_LE(target.lastHitValue, Stat("Damage"));
    tester.Quit();
}

TEST_F(TowerWeaponTest, ABadIndexMeansTheNearestBlockAndWithoutBlocksOnlyTheSawWorks) {
    Arm(Shocker);
    // Mounts the weapon at the given block index and returns the last blow to a fresh dummy, or 0
    // if none landed.
    const auto blowOf = [this](std::string_view definition, int blockIndex) {
        Remount(*AssetRef<WeaponSO>(std::string(definition)), blockIndex);
        const DummyTarget& target = PlaceDummy(kClose, kBodySize);
        tester.Wait(1);
        return target.lastHitValue;
    };
    EXPECT_EQ(blowOf("Weapons/Shocker", 7), Stat("Damage"));
    // The saw sits on the shocker's block here, so it is that block's damage that it must deal.
    EXPECT_EQ(blowOf("Weapons/Saw", -1), Stat("Damage"));

    // `block` still holds its stats, but the profile no longer lists it. The shocker then does
    // nothing, while the saw goes on with a damage of 9.
    Profile<TowerStructureProfile>().Blocks.clear();
    EXPECT_EQ(blowOf("Weapons/Shocker", 0), 0);
    EXPECT_EQ(blowOf("Weapons/Saw", 0), 9);
}

TEST_F(TowerWeaponTest, SawThrowsEachExtraBladeAndGetsItBackFromAGoalThatIsTooNear) {
    Arm(Saw, {{"AdditionalAbility", 2}});
    // At half scale, a blade that came back with the wrong local scale would show in the last
    // check.
    Weapon().SetLocalScale(Vec3::Uniform(0.5f));
    const int& throws = Count(BusKeys::TWSawShot);
    FireAbility();
    // The charge starts to rise only once the last blade is back. Two extra blades make three
    // throws.
    tester.WaitUntil([&] { return charge > 0; }, "the last blade's return");
    EXPECT_EQ(throws, 3);
    EXPECT_EQ(Find<DangerArea>(), nullptr);
    EXPECT_EQ(FindActive("Boom/Blade")->LocalScale(), Vec3::Uniform(1));
}

TEST_F(TowerWeaponTest, SawPushesWhatCanBeAffectedInPlaceOfStunningIt) {
    // Both chances are certain, so the outcome shows which effect wins. The push moves the walker
    // by 2, and the rock, which cannot be affected, stays put.
    Arm(Saw, {{"PushChance", 1}, {"StunChance", 1}});
    const DummyTarget& walker = PlaceWalker();
    const DummyTarget& rock = PlaceDummy(kClose, kBodySize);
    tester.Wait(0.5);
    EXPECT_FLOAT_EQ(walker.Position().x, kClose.x + 2);
    EXPECT_TRUE(walker.GetObject().Require<Animator>().IsEnabled());
    EXPECT_EQ(rock.Position().x, kClose.x);
}

TEST_F(TowerWeaponTest, EachShockerWaveHitsEachEnemyOnce) {
    Arm(Shocker, {{"AdditionalAbility", 1}});
    // The body is 4 wide, so that a passing wave overlaps it for a while. One extra wave makes
    // two, and the damage must be exactly two blows.
    const DummyTarget& wide = PlaceDummy(kFar, {4, 2});
    FireAbility();
    tester.Wait(2);
    EXPECT_EQ(DamageTaken(wide), 2 * Stat("AbilityDamage"));
    EXPECT_EQ(Find<ElectricWave>(), nullptr);
}

TEST_F(TowerWeaponTest, AnAbilityThatCannotHitHurtsNobodyAndLeavesTheWeaponUsable) {
    // A wave without a collider, and a blade without the area that cuts.
    for (const auto& [weapon, ability, complaint] :
         {std::tuple{Shocker, "ElectricWave: {}", "lacks a 2D collider"}, {Saw, "SpriteRenderer: {}", ""}}) {
        SCOPED_TRACE(NameOf(weapon));
        tester.Quit();
        Arm(weapon);
        AddTemplate("Hollow", ability);
        WeaponSO hollow;
        hollow.weaponEvolotionPrefabs = {
            {TemplateRef(fmt::format("Weapons/{}/1", NameOf(weapon))), TemplateRef("Hollow")}};
        hollow.PowerCoolDown = 1;
        Remount(hollow);
        const DummyTarget& far = PlaceDummy(kFar, kBodySize);

        // An empty complaint means that no error is expected. The permission comes before the
        // ability, as the error is logged during that call.
        if (*complaint) tester.AllowError(complaint);
        FireAbility();
        EXPECT_EQ(tester.HeardLog("lacks a 2D collider"), *complaint != 0);
        tester.Wait(5.5);
        EXPECT_EQ(DamageTaken(far), 0);
        EXPECT_EQ(Find<ElectricWave>(), nullptr);
        EXPECT_EQ(charge, 1);
        if (weapon == Saw) EXPECT_NE(FindActive("Boom/Blade"), nullptr) << "the saw lost its blade";
        tester.Quit();
    }
}

TEST_F(TowerWeaponTest, ShockerFallsSilentWhenTheRunFinishes) {
    Arm(Shocker);
    PlaceDummy(kClose, kBodySize);
    tester.Wait(1);
    ASSERT_EQ(loops, 1);
    Service<IGameService>().GameEnded(EndGameReason::HeroDead);
    tester.Wait(0.1);
    // The weapon must still be there, or the silence could come from its removal.
    ASSERT_NE(Find<IWeapon>(), nullptr);
    EXPECT_EQ(loops, 0);
}

TEST_F(TowerWeaponTest, LaserBeamStopsAtTheFirstBodyInItsWay) {
    Arm(Laser);
    const DummyTarget& target = PlaceDummy({9, 2.5f}, kBodySize);
    DummyTarget& shield = PlaceDummy({6, 2.5f}, kBodySize);
    // Out of the registry, the shield is no longer something to aim at, but its body still stands
    // between the laser and the target.
    Service<IEnemyRegistry>().Remove(&shield);
    tester.Wait(4);
    EXPECT_GT(DamageTaken(shield), 0);
    EXPECT_EQ(DamageTaken(target), 0);
}

TEST_F(TowerWeaponTest, RocketBlastWeakensWithDistanceAndComesSoonWithoutATarget) {
    Arm(Saw);
    constexpr Vec2 kBurst{20, 8};
    constexpr float kRadius = 4.4f;
    const DummyTarget& centre = PlaceDummy(kBurst);
    // The damage falls off evenly from the centre: 2.2 of a radius of 4.4 leaves 50 of 100, and
    // the rim gets nothing.
    const DummyTarget& halfWay = PlaceDummy(kBurst + Vec2{0, kRadius / 2});
    const DummyTarget& rim = PlaceDummy(kBurst + Vec2{kRadius, 0});
    Object& rocket = Instantiate(*TemplateRef("Weapons/Rocket/Rocket1"), kBurst);
    rocket.Require<RocketProjectile>().Initialize(0, 100, nullptr, false, Service<IEventBus>());
    tester.Wait(0.4);
    EXPECT_NEAR(DamageTaken(centre), 100, 0.1);
    EXPECT_NEAR(DamageTaken(halfWay), 50, 0.1);
    EXPECT_NEAR(DamageTaken(rim), 0, 0.1);
}

using LoneSaw = SceneTest;

TEST_F(LoneSaw, SaysWhatItLacks) {
    AddAllTypes(Types());
    // The installer brings in nothing, so the game becomes ready without a profile manager.
    Bootstrapper::SetInstaller([] { return Delayed(0, {}); });
    const WeaponSO definition;
    // The first saw has no blade and stops at that error. The second has one, and so gets as far
    // as the missing manager.
    for (const char* saw : {"SawWeapon: {}", "{SawWeapon: {sawBlade: Blade}, children: {Blade: {}}}"}) {
        Spawn(saw).Require<IWeapon>().Setup(0, 0, definition);
    }
    Bootstrapper::BecomeReady();
    RunSeconds(0.1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("SawWeapon: sawBlade is not assigned.",
                                                   "SawWeapon: PlayerProfileManager is missing."));
}

}  // namespace
}  // namespace pellowin
