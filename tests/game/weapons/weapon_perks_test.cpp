/*
 * Shows for six weapons that each perk improves at least one thing: damage, push or stun. The test
 * unlocks the perks by upgrading the weapon in the menu, then plays the same scripted walk-up once
 * per perk and compares it with a run without perks. The comparison holds only because trials
 * repeat: the game restarts, the block is new and the random numbers begin from the same seed.
 */
#include "engine/animation/animator.h"
#include "game/contracts/i_tower_structure_service.h"
#include "game/contracts/i_weapon_service.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/data/profiles/weapon_profile.h"
#include "support/shooting_range.h"

namespace pellowin {
namespace {

using enum WeaponName;

/// What a weapon did to those who walked up to it.
struct Outcome {
    float damage = 0;
    float pushed = 0;
    int framesStunned = 0;

    /// Two like trials differ in their last digits, hence the margin.
    bool Beats(const Outcome& other) const {
        // With a plain damage of 100, 100.05 does not count as better and 100.2 does. Push and
        // stun are compared without a margin.
        constexpr float kMargin = 1.001f;
        return damage > other.damage * kMargin || pushed > other.pushed || framesStunned > other.framesStunned;
    }
};

class WeaponPerks : public ShootingRange, public testing::WithParamInterface<WeaponName> {
protected:
    /// Those that it starts with, and those that its levels in the menu unlock.
    std::vector<int> EveryPerkOnSale() {
        constexpr int kMenuLevels = 30;
        constexpr int kPlenty = 100000;
        auto& weapons = Profile<WeaponProfile>();
        // Plenty of gears and chips keep an upgrade from failing for want of money. The level
        // check below would reveal one that was refused.
        weapons.SetGears(kPlenty);
        for (const WeaponChipCounter& chips : weapons.Chips) weapons.AddChips(chips.ChipType, kPlenty);
        for (int level = 0; level < kMenuLevels; ++level) Service<IWeaponService>().UpgradeWeapon(GetParam(), {});
        EXPECT_EQ(weapons.GetWeapon(GetParam())->Level, kMenuLevels);
        return Service<ITowerStructureService>().GetUnlockedWeaponPerks(GetParam());
    }

    /// In a fresh start of the game, two enemies walk up from beyond every weapon's reach and then meet the ability.
    Outcome Trial(std::vector<int> perks) {
        constexpr float kStart = 20, kStop = 3.6f, kStride = 0.03f;
        // At 0.03 a frame, the 16.4 from start to stop take 547 frames, so both enemies stand
        // still when the ability comes at frame 700.
        constexpr int kAbilityFrame = 700, kFrames = 1400;
        Arm(std::move(perks));
        const std::array pair{&PlaceWalker(kStart), &PlaceWalker(kStart + 1)};

        Outcome outcome;
        for (int frame = 0; frame < kFrames; ++frame) {
            if (frame == kAbilityFrame) Service<IGameService>().OnWeaponAbility.Invoke(GetParam());
            const float front = std::max(kStop, kStart - kStride * static_cast<float>(frame));
            // The positions are set anew in each frame, so a push does not add up. What is summed
            // is how far the front enemy was moved in that one step.
            pair[0]->GetObject().SetPosition({front, kHeight});
            pair[1]->GetObject().SetPosition({front + 1, kHeight});
            tester.Step();
            outcome.pushed += pair[0]->Position().x - front;
            // Stun and push are taken from the front enemy alone, damage from both.
            outcome.framesStunned += !pair[0]->GetObject().Require<Animator>().IsEnabled();
        }
        outcome.damage = DamageTaken(*pair[0]) + DamageTaken(*pair[1]);
        return outcome;
    }

private:
    static constexpr float kHeight = 1.5f;

    // Quits the previous trial first. The perks go into a fresh block before the range opens, so
    // nothing is left of the perks tried before.
    void Arm(std::vector<int> perks) {
        tester.Quit();
        const auto block = std::make_shared<TowerBlockData>();
        block->WeaponData.WeaponName = GetParam();
        block->WeaponData.PerkList = std::move(perks);
        Profile<TowerStructureProfile>().Blocks = {block};
        OpenRange();
        FindActive("Hero_Instance")->SetActive(false);
        tester.Wait(1);  // Her last shots land.
        // Seeded last, so that the random numbers used up while the range opened do not shift the
        // trial's own.
        Random() = Rng(1);
    }

    DummyTarget& PlaceWalker(float x) {
        DummyTarget& walker = PlaceDummy({x, kHeight}, {1, 3});
        walker.canBeEffected = true;
        walker.GetObject().Add<Animator>();
        return walker;
    }
};

INSTANTIATE_TEST_SUITE_P(Shipped, WeaponPerks, testing::Values(Saw, FlameThrower, MachineGun, Shocker, Laser, Rocket),
                         [](const auto& test) { return std::string(NameOf(test.param)); });

TEST_P(WeaponPerks, EachMakesItsWeaponStronger) {
    Play("given tutorial-done");
    // The upgrades come before the first trial, so they make no difference between the plain run
    // and the others.
    const std::vector<int> perks = EveryPerkOnSale();
    ASSERT_GE(perks.size(), 3);
    const Outcome plain = Trial({});
    const Outcome again = Trial({});
    // Two runs without perks must not beat each other in either direction, or a perk's gain could
    // be mere noise.
    ASSERT_FALSE(again.Beats(plain) || plain.Beats(again)) << "chance alone could pass for a perk";
    for (const int perk : perks) EXPECT_TRUE(Trial({perk}).Beats(plain)) << "perk " << perk;
}

}  // namespace
}  // namespace pellowin
