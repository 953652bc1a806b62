/*
 * Places dummies on a shooting range and checks where the hero and a mounted gun point after some
 * time. The hero's tests read one shared aim point, which follows an enemy or a finger on the
 * touchpad. The gun's tests read the angle of its turret while it tracks, scans or sweeps. Aiming
 * moves over time, so each check waits first and allows a small tolerance.
 */
#include "engine/ui/canvas.h"
#include "game/contracts/i_follow_camera.h"
#include "game/run/aim/hero_aim_target.h"
#include "game/run/aim/weapon_aim_controller.h"
#include "game/run/aim/weapon_aim_touchpad.h"
#include "support/shooting_range.h"

namespace pellowin {
namespace {

class AimTest : public ShootingRange {
protected:
    void SetUp() override { OpenRange(); }

    static Vec2 AimPoint() { return HeroAimTarget::Instance()->Position().XY(); }

    /// A machine gun that is never set up, so that it only aims.
    WeaponAimController& PlaceTurret() {
        Object& gun = Instantiate(Shared<Assets>().Load<Template>("Weapons/MachineGun/1"), Vec3{0, 5});
        // Kept for AngleAfter, which reads this turret, so a test has to place the gun before it
        // measures an angle.
        turret = gun.FindChild("Turret");
        return gun.Require<WeaponAimController>();
    }

    Degrees AngleAfter(double seconds) {
        tester.Wait(seconds);
        return turret->Angle();
    }

    Ref<Object> turret;
};

TEST_F(AimTest, TheHeroKeepsHerTargetUntilItDiesAndTurnsHerGunToIt) {
    DummyTarget& first = PlaceDummy({6, 9});
    // Gives her time to settle on the first dummy; the second is placed only then and must not
    // draw her away while the first lives.
    tester.Wait(0.1);
    PlaceDummy({6, 8});
    tester.Wait(0.3);
    EXPECT_LT(Distance(AimPoint(), {6, 9}), 0.01);
    const Object& shoulders = *FindActive("Shoulders");
    EXPECT_NEAR(shoulders.Angle(), (AimPoint() - shoulders.Position().XY()).Angle(), 3);

    first.hp = 0;
    tester.Wait(0.1);
    EXPECT_LT(Distance(AimPoint(), {6, 8}), 0.01);
}

TEST_F(AimTest, AnUrgentEnemyIsPreferredFromUpToTenTimesAsFar) {
    // Taken before there is a target, as the point the distances are counted from. The plain enemy
    // is at 1, so ten times as far is 10: the urgent one at 9 is within that and the one at 11 is
    // not.
    const Vec2 rest = AimPoint();
    PlaceDummy(rest + Vec2{0, 1});
    PlaceDummy(rest + Vec2{0, 11}).shouldAimFirst = true;
    DummyTarget& urgent = PlaceDummy(rest + Vec2{0, 9});
    urgent.shouldAimFirst = true;
    tester.Wait(0.1);
    EXPECT_LT(Distance(AimPoint(), urgent.Position().XY()), 0.01);
}

TEST_F(AimTest, AFingerTakesOverUntilItsPadIsGone) {
    PlaceDummy({6, 9});
    Object& pad = Instantiate(Shared<Assets>().Load<Template>("Ui/AimPad"), &Find<Canvas>()->GetObject());
    tester.Step();
    tester.Send(PointerEvent{.phase = PointerPhase::Down, .x = 300, .y = 400});
    tester.Step();
    // Far to the left of where the finger went down. The aim point does not follow all the way but
    // stays 1 to the right of the tower.
    tester.Send(PointerEvent{.phase = PointerPhase::Move, .x = 5, .y = 400});
    tester.Wait(0.1);
    EXPECT_NEAR(AimPoint().x, Service<ITower>().TowerObject().Position().x + 1, 0.01);
    EXPECT_NEAR(AimPoint().y, WeaponAimTouchpad::AimedPoint(Service<IfollowCamera>()).y, 0.2);
    EXPECT_NE(FindActive("AimIndicator"), nullptr);

    // The finger was never lifted. Switching off the pad alone hands the aim back to the enemy and
    // removes the indicator.
    pad.SetActive(false);
    tester.Wait(0.1);
    EXPECT_LT(Distance(AimPoint(), {6, 9}), 0.01);
    EXPECT_EQ(FindActive("AimIndicator"), nullptr);
}

TEST_F(AimTest, AScanAlternatesBetweenTheEndsOfWhatIsInRange) {
    WeaponAimController& aim = PlaceTurret();
    aim.UseSinusMovement = aim.UseRange = true;
    aim.Range = 9;
    aim.AdetiveAngle = Curve::Constant(80);
    // 20 away from the gun at {0, 5} and so outside the range of 9.
    PlaceDummy({20, 5});
    EXPECT_NEAR(AngleAfter(0.5), 80, 0.5) << "nothing in range: the curve, past the limits";

    PlaceDummy({3, 8});
    PlaceDummy({5, 5});
    // Seen from the gun, the three lie at 45, 0 and -20 degrees, the last about 8.5 away and still
    // in range. The scan goes between 45 and -20 and does not stop at the middle one.
    PlaceDummy({8, 5 - 8 * std::tan(20 * kDegToRad)});
    const Degrees now = AngleAfter(0.7);
    const Degrees next = AngleAfter(1.4);
    // Which end comes first is left open, so the two readings are compared as the larger and the
    // smaller.
    EXPECT_NEAR(std::max(now, next), 45, 0.5);
    EXPECT_NEAR(std::min(now, next), -20, 0.5);
}

TEST_F(AimTest, ASweepInterruptsTrackingAndBothKeepToTheLimits) {
    WeaponAimController& aim = PlaceTurret();
    DummyTarget& overhead = PlaceDummy({0.5f, 12});
    // The dummy stands at about 86 degrees, and the turret stops at its limit of 60.
    EXPECT_NEAR(AngleAfter(0.5), 60, 0.5);

    aim.StartAimNearToFar(2);
    EXPECT_NEAR(AngleAfter(0.1), -75, 0.5);
    // 1.9 s into the sweep of 2 s, at about -14 degrees. Half a second later the sweep is over and
    // the turret is back on the dummy.
    EXPECT_NEAR(AngleAfter(1.8), (Vec2{14.25f, -3.5f}.Angle()), 0.5);
    EXPECT_NEAR(AngleAfter(0.5), 60, 0.5);

    overhead.hp = 0;
    EXPECT_NEAR(AngleAfter(0.5), 0, 0.5);
}

}  // namespace
}  // namespace pellowin
