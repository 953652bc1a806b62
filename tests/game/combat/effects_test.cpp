/*
 * Runs the visual effects of combat in a small scene and reads their state back from materials,
 * particles and transforms. Objects are spawned from short text descriptions, which is why the
 * fixture first registers the combat, particle, render and UI types. Time is then advanced by
 * hand, and the expected values depend on the moments at which the tests look.
 */
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_types.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_types.h"
#include "game/combat/coins/coin_burst.h"
#include "game/combat/combat_types.h"
#include "game/combat/effects/floating_dmg_view.h"
#include "game/combat/effects/starburst_flare_controller.h"
#include "game/combat/flashes/damage_flash.h"
#include "game/combat/flashes/sprite_damage_flash.h"
#include "support/scene_test.h"

namespace pellowin {
namespace {

class EffectsTest : public SceneTest {
protected:
    EffectsTest() {
        AddCombatTypes(Types());
        AddParticleTypes(Types());
        AddRenderTypes(Types());
        AddUiTypes(Types());
    }
};

TEST_F(EffectsTest, HitsDoNotFlashDuringTheCooldownOrATint) {
    Object& enemy = Spawn("{DamageFlash: {renderers: [Model]}, children: {Model: {SpriteRenderer: {}}}}");
    DamageFlash& flash = enemy.Require<DamageFlash>();
    const Material& material = enemy.GetInChildren<SpriteRenderer>()->material;
    // Samples the flash 0.1 seconds after a hit, so each call also moves the clock on. The
    // material is held by reference and shows the current amount.
    const auto amountAfterHit = [&] {
        flash.Flash();
        RunSeconds(0.1);
        return material.flashAmount;
    };
    EXPECT_NEAR(amountAfterHit(), 0.6f, 0.05f);
    // The second hit comes 0.24 seconds after the first, still within the cooldown. It starts no
    // new flash, and the first has faded by the time of the look.
    RunSeconds(0.14);
    EXPECT_EQ(amountAfterHit(), 0);

    flash.FlashColor(kBlack, 0.3f);
    RunSeconds(1);
    // A hit must leave the tint at its own 0.3. After BackToNormal hits flash white again.
    EXPECT_EQ(amountAfterHit(), 0.3f);
    flash.BackToNormal();
    RunSeconds(0.2);
    EXPECT_EQ(material.flashColor, kWhite);
    EXPECT_NEAR(amountAfterHit(), 0.6f, 0.05f);
}

TEST_F(EffectsTest, AGlowEndsInRealTime) {
    Object& part = Spawn("{SpriteRenderer: {}, SpriteDamageFlash: {}}");
    part.Require<SpriteDamageFlash>().Flash(1);
    RunSeconds(0.3);
    // Scaled time stands still from here on, so the glow can only fade if it counts real time.
    Time::SetScale(0);
    EXPECT_GT(part.Require<SpriteRenderer>().material.flashAmount, 0.5f);
    RunSeconds(0.8);
    EXPECT_EQ(part.Require<SpriteRenderer>().material.flashAmount, 0);
}

TEST_F(EffectsTest, CoinsPulseTheCounterAndGoEvenWhenItIsHidden) {
    Spawn("Camera: {main: true}");
    Object& canvas = Spawn(
        "{Canvas: {}, children: {Icon: {RectTransform: {anchor: top-right, size: [90, 90]}, "
        "ParticleAttractor: {onAttracted: [{call: OnAttract}]}, UIParticleRegister: {type: GoldDeposite}}}}");
    Object& icon = canvas.Child(0);
    for (const bool isShown : {true, false}) {
        icon.SetActive(isShown);
        SendCoinBurst(&Shared<Assets>().Load<Template>("CoinUIParticle"), {});
        float largest = 1;
        for (int frame = 0; frame < 75; ++frame) {
            RunFrames();
            largest = std::max(largest, icon.LocalScale().x);
        }
        EXPECT_EQ(largest > 1.1f, isShown);
        EXPECT_EQ(icon.LocalScale().x, 1);
        // The icon is the one child left, so the burst has cleared itself away even with no
        // visible counter to fly to.
        EXPECT_EQ(canvas.ChildCount(), 1);
    }
}

TEST_F(EffectsTest, SharedEffectsLeaveNothingBehind) {
    // Goes by the contents of the shelf, so a template added under Effects/ must also remove
    // itself within 2 seconds.
    for (const std::string& path : Shared<Assets>().Documents(Shelf::Templates).List("Effects/")) {
        const Ref<Object> effect = &Instantiate(Shared<Assets>().Load<Template>(path));
        RunSeconds(2);
        EXPECT_FALSE(effect) << path;
    }
}

TEST_F(EffectsTest, DamageIsRoundedToAFrameOfTheSheet) {
    AddTemplate("Number", "ParticleSystem: {size: [1, 2], sprites: [fx/particles/star, fx/particles/dot]}");
    const auto& view = Spawn("FloatingDmgView: {damageTextEmitterReference: Number}").Require<FloatingDmgView>();
    // Up to 1000 each damage has its own frame, one less than its value. Above that a frame covers
    // ten: 1234 rounds to 123 tens, which is 23 past frame 999. Halves go to the even ten, so 1235
    // and 1245 both become 124 tens and share 1023. Frame 1899 is reached at 10000, and 99999 gets
    // no higher one.
    const std::pair<int, int> frames[] = {{1, 0},       {999, 998},   {1000, 999},  {1234, 1022},
                                          {1235, 1023}, {1245, 1023}, {99999, 1899}};
    for (const auto& [damage, frame] : frames) EXPECT_EQ(view.DamageToFrameIndex(damage), frame) << damage;

    for (const int damage : {0, 10000, 20000}) view.ShowDamageText({}, damage, true);
    const auto emitters = scene->Root().GetAllInChildren<ParticleSystem>();
    // The three numbers share one emitter instead of creating one each.
    ASSERT_EQ(emitters.size(), 1u);
    EXPECT_EQ(emitters[0]->settings.sprites.at(0)->name, "fx/particles/dot");
    EXPECT_FLOAT_EQ(emitters[0]->Particles().back().size, 2.8f);
}

TEST_F(EffectsTest, HelpersPlayByThemselves) {
    Object& sweeping = Spawn("{Sweep: {}, FireTrail: {bones: [{bone: Tail}]}, children: {Tail: {}}}");
    Object& sequence = Spawn(
        "{ParticleSequenceController: {startSequence: true, loopParticle: A, endParticle: B, loopDuration: 0.5}, "
        "children: {A: {ParticleSystem: {playOnEnable: false, looping: true}}, "
        "B: {ParticleSystem: {playOnEnable: false}}}}");
    Object& flare = Spawn("{Image: {material: {floats: {_SpikeLength: 0.8}}}, StarburstFlareController: {}}");
    flare.Require<StarburstFlareController>().Play();
    sweeping.SetAngle(90);
    RunFrames();
    EXPECT_NEAR(sweeping.Child(0).Angle(), 14.4f, 0.1f);

    // Together with the frame before, about a second has passed. The loop of 0.5 seconds has
    // handed over to the end particle, and the flare is back at the spike length it was given.
    RunSeconds(0.98);
    EXPECT_NEAR(sweeping.Position().y, 2, 0.01f);
    EXPECT_FALSE(sequence.Child(0).Require<ParticleSystem>().IsEmitting());
    EXPECT_TRUE(sequence.Child(1).Require<ParticleSystem>().IsEmitting());
    EXPECT_EQ(flare.Require<Image>().material.GetFloat("_SpikeLength"), 0.8f);
    RunSeconds(3);
    EXPECT_NEAR(sweeping.Position().y, 0, 0.01f);
}

}  // namespace
}  // namespace pellowin
