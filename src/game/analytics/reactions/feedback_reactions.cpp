/*
 * Turns bus keys into sounds, camera shakes and haptics. ListenForFeedback walks the tables and
 * the calls of give, and each handler made that way plays its sound, then shakes, then vibrates.
 * Events that bring their strength in the payload have handlers of their own. Loops are kept
 * apart, because LoopingSource must remember which source sounds for which emitter until it is
 * stopped. One-shot and looping sounds alike are noted in soundIds while subscribing, so that list
 * is complete once the constructor is done.
 */
#include "engine/audio/audio_source.h"
#include "game/analytics/reactions/event_listener.h"
#include "game/contracts/i_audio_manager.h"
#include "game/contracts/i_follow_camera.h"
#include "game/contracts/i_vibration_manager.h"

namespace pellowin {
namespace {

using namespace BusKeys;
using Pattern = HapticFeedbackType;

// The second argument of Shake wherever the event does not bring one; CameraShake does.
constexpr float kShakeSlowDown = 10;

/// What the player hears and feels of one event.
struct Feedback {
    /// By default the sound that has the key's name.
    std::string_view sound;
    // Zero means no shake, just as an empty haptic means no vibration.
    float shake = 0;
    std::optional<Pattern> haptic;
};

// These play the sound of their own name and do nothing else.

constexpr BusKey<> kEnemySounds[] = {
    SimpleEnemyAttack, EnemyDamage, ZombieSpawn, ZombieAttack, MonkSpawn,
    MonkAttack,        CrocSpawn,   CrocAttack,  AlienSpawn,   AlienAttack,
};

constexpr BusKey<> kHeroSounds[] = {
    ShootAR, ShootPistol, ShootShotgun, ShootSniper, GrenadeThrow, GrenadeBounce, CryoBounce, DynamiteBounce,
};

constexpr BusKey<> kWeaponSounds[] = {
    TWLaserIni,         TWLaserTail, TWRocket,  TWRocketShot, TWMachinegun,  TWFlameThrowerIni,
    TWFlameThrowerTail, TWSawIni,    TWSawTail, TWShockerIni, TWShockerTail,
};

// PowerUpgradeClicked also completes a tutorial objective in ListenToPurchases, through a separate
// subscription.
constexpr BusKey<> kBuildingSounds[] = {
    BuyBlock,     MoveBlock,           RemoveBlock,       UpgradeBlock, TWGunSet,
    TWGunUpgrade, PowerUpgradeClicked, PlayButtonClicked, WeaponWheel,
};

constexpr BusKey<> kEquipmentSounds[] = {
    HeroSlotUpgrade, MergeClicked, SortClicked, EquipWeapon, EquipGrenade, EquipHead, EquipArmor,
};

constexpr BusKey<> kMenuSounds[] = {
    ButtonClicked, CloseButton, OnGearClicked, OnTopupClicked, OnGemClicked,
    RewardItem,    Rewarded,    ChestRewarded, Coin,           TowerScroll,
};

}  // namespace

void EventListener::ListenForFeedback() {
    // The key is generic because keys differ in their payload types. The handler takes no
    // arguments, so On drops the payload. Sound names are kept as views, so their text must
    // outlive the listener.
    const auto give = [this](auto key, Feedback feedback = {}) {
        if (feedback.sound.empty()) feedback.sound = key.text;
        // A sound shared by several keys is listed once for each: the four clicks below that name
        // ButtonClicked add it four times.
        soundIds.push_back(feedback.sound);
        On(key, [this, feedback] {
            audioManager.PlaySFX(feedback.sound);
            if (feedback.shake > 0) camera.Shake(feedback.shake, kShakeSlowDown);
            if (feedback.haptic) vibrationManager.Haptic(*feedback.haptic);
        });
    };

    // Spans let arrays of different lengths stand in one list. The tables hold BusKey<>, so a key
    // with a payload needs a line of its own further down.
    const std::span<const BusKey<>> plainSounds[] = {kEnemySounds,    kHeroSounds,      kWeaponSounds,
                                                     kBuildingSounds, kEquipmentSounds, kMenuSounds};
    for (const auto topic : plainSounds) {
        for (const BusKey<> key : topic) give(key);
    }

    // Deaths and explosions.
    give(PlayerDeath, {.haptic = Pattern::HeroDeath});
    give(BlockDeath, {.haptic = Pattern::HeroDeath});
    // Plays the named sound instead of the key's own, then calls Shake(20, 10), then the haptic.
    give(CheckPointDestroy, {.sound = "Explosion-Checkpoint", .shake = 20, .haptic = Pattern::EnemyStationDestroyed});
    give(ExplosionGrenade, {.shake = 1, .haptic = Pattern::EnemyStationDestroyed});
    give(ExplosionDynamite, {.shake = 1, .haptic = Pattern::EnemyStationDestroyed});
    give(ExplosionCryo, {.shake = 1, .haptic = Pattern::EnemyStationDestroyed});
    give(ExplosionMolotov, {.shake = 0.5f, .haptic = Pattern::EnemyStationDestroyed});

    // Tower weapons.
    give(TWRocketHit, {.shake = 2});
    give(TWMachinegunRage, {.haptic = Pattern::Light});
    give(TWMachinegunRageHit, {.shake = 0.4f});
    give(TWFlameThrowerAbility, {.haptic = Pattern::EnemyStationDestroyed});
    give(TWSawShot, {.shake = 0.4f, .haptic = Pattern::EnemyStationDestroyed});
    give(TWShockerShot, {.haptic = Pattern::EnemyStationDestroyed});
    // Stops by name the sound that kWeaponSounds starts, so both places must go on using the same
    // key text.
    On(TWMachinegunStop, [this] { audioManager.StopSFX(TWMachinegun.text); });

    // Bosses.
    give(BossEnter, {.sound = "BossMetalIntro", .haptic = Pattern::BossKilled});
    // The payload is the strength of the shake. Neither this key nor BossDeath plays a sound here
    // or adds one to soundIds.
    On(BossAttack, [this](float shake) { camera.Shake(shake, kShakeSlowDown); });
    On(BossDeath, [this](float shake) {
        camera.Shake(shake, kShakeSlowDown);
        vibrationManager.Haptic(Pattern::BossKilled);
    });

    // Menus.
    give(PopupShow, {"WindowOpen"});
    give(PopupClosed, {"WindowClosed"});
    give(EquipBestItemsClicked, {"ButtonClicked"});
    give(OnInfoClicked, {"ButtonClicked"});
    give(LevelScreenClicked, {"ButtonClicked"});
    give(HeroSlotClicked, {"ButtonClicked"});
    give(WeaponScreenOpened, {"WeaponScreen"});
    give(TowerScreenOpened, {"TowerScreen"});
    give(TowerUpgradeClicked, {"TowerUpgrade"});
    give(UpgradeWeapon, {"WeaponUpgrade"});
    give(NavBarClicked);

    // Feedback that the publisher spells out.
    On(Haptic, [this](Pattern type) { vibrationManager.Haptic(type); });
    // The first value is the strength and the second the slow-down; further ones are ignored. A
    // shorter list gives neither a shake nor a haptic.
    On(CameraShake, [this](const std::vector<float>& values) {
        if (values.size() < 2) return;
        camera.Shake(values[0], values[1]);
        vibrationManager.Haptic(Pattern::Medium);
    });
}

void EventListener::ListenForLoops() {
    for (const auto key : {TWLaserLoop, TWFlameThrowerLoop, TWSawLoop, TWShockerLoop}) {
        soundIds.push_back(key.text);
        On(key, [this, key](Object& emitter) {
            // An emitter has one loop at most, even across different keys. Without this stop the
            // assignment below would overwrite the old entry, and the old source could no longer
            // be found to silence it.
            StopLoop(emitter);
            AudioSource& source = audioManager.CreateLoopingSource();
            LoopingSource[&emitter] = &source;
            audioManager.PlayLoop(&source, key.text);
        });
    }
    // The qualified name is needed: within the class a bare StopLoop finds the method, not the
    // key.
    On(BusKeys::StopLoop, [this](Object& emitter) { StopLoop(emitter); });
}

// Taking the entry out and reading it are one step. An emitter without a loop yields an empty
// node, so a repeated stop does nothing. The address serves only as a key and is not followed.
void EventListener::StopLoop(const Object& emitter) {
    if (const auto entry = LoopingSource.extract(&emitter)) audioManager.StopLoop(entry.mapped().Get());
}

}  // namespace pellowin
