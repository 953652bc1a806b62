/*
 * Mounts a machine gun on a one-block tower and counts its shots through the event bus. One test
 * never starts a run and expects silence. The other swaps the shipped gun for one with short,
 * known timings, so that the ability's end falls inside a burst.
 */
#include "game/data/definitions/weapon_so.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/weapons/machinegun/machine_gun_weapon.h"
#include "support/shooting_range.h"

namespace pellowin {
namespace {

class MachineGunTest : public ShootingRange {
protected:
    void SetUp() override {
        block->WeaponData.WeaponName = WeaponName::MachineGun;
        Profile<TowerStructureProfile>().Blocks = {block};
        Profile<TowerStructureProfile>().TowerVisualChanged();
        Service<IGameService>().OnWeaponAbilityCoolDown.Add(&tester, [this](WeaponName, float now) { charge = now; });
    }

    /// Leaves the machine gun as the only thing that shoots, once the hero's first blast has flown by.
    void OpenRangeWithoutHero() {
        OpenRange();
        FindActive("Hero_Instance")->SetActive(false);
        tester.Wait(0.5);
    }

    std::shared_ptr<TowerBlockData> block = std::make_shared<TowerBlockData>();
    // Starts at -1, a value no test expects, so a missing report cannot pass for an empty charge.
    float charge = -1;
};

TEST_F(MachineGunTest, HoldsItsFireUntilARun) {
    // Held by reference because the counter goes on rising; a copy would stay at its first value.
    const int& shots = Count(BusKeys::OnWeaponShot);
    tester.Wait(3);
    // Without a gun on the tower, the zero below would prove nothing.
    ASSERT_NE(Find<MachineGunWeapon>(), nullptr);
    EXPECT_EQ(shots, 0);
}

TEST_F(MachineGunTest, GoesOnFiringAfterAnAbilityThatEndedMidBurst) {
    OpenRangeWithoutHero();
    Find<MachineGunWeapon>()->GetObject().Destroy();
    tester.Step();
    EXPECT_EQ(Service<ITowerWeaponRegistry>().Count(), 0);

    WeaponSO definition;
    definition.weaponEvolotionPrefabs = {
        {TemplateRef("Weapons/MachineGun/3"), TemplateRef("Weapons/MachineGun/RageBullet")}};
    definition.PowerDuration = 0.5f;
    definition.PowerCoolDown = 4;
    // The stats are in place before Setup. A burst is set to last 1 second and the power 0.5, so
    // the ability runs out mid-burst.
    block->WeaponData.SetValue("BulletsPerBurst", 2, 0);
    block->WeaponData.SetValue("AbilityBulletsPerBurst", 20, 0);
    block->WeaponData.SetValue("BurstDuration", 1, 0);
    Object& gun = Instantiate(*definition.GetPrefab(0).Prefab);
    gun.Require<IWeapon>().Setup(0, 0, definition);
    const int& rageShots = Count(BusKeys::TWMachinegunRage);
    const int& plainShots = Count(BusKeys::TWMachinegun);

    Service<IGameService>().OnWeaponAbility.Invoke(WeaponName::MachineGun);
    tester.Wait(0.45);
    EXPECT_GT(rageShots, 2);
    EXPECT_EQ(plainShots, 0);
    EXPECT_EQ(charge, 0);
    tester.Wait(2.05);
    EXPECT_GT(plainShots, 0);
    // 2.5 seconds after the ability began, its 0.5 seconds of power are over and 2 of the 4
    // seconds of cooldown have passed, hence 0.5.
    EXPECT_NEAR(charge, 0.5, 0.02);
    // Ends the game while `definition`, a local of this test, still exists.
    tester.Quit();
}

}  // namespace
}  // namespace pellowin
