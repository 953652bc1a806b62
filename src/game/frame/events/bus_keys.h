/*
 * Pairs the text of a bus event with the types of its payload, and lists the game's keys as
 * constants. A key holds nothing but its text; the payload exists only as template arguments.
 * Those arguments fix number and type but not meaning, so two ints given in the wrong order still
 * compile, and the comments on the keys are what states the order.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pellowin {

// Declarations are enough here, because a BusKey stores none of its payload. Code that looks
// inside such a value needs the full definition.
class IWeapon;
class Object;
// Declared without an underlying type, these enums are int, and their full definitions must agree.
enum class ChestType;
enum class HapticFeedbackType;
enum class HeroSlotNames;
enum class WeaponName;
struct OnAdLoadFaildLog;
struct OnAdRevenuePaidLog;

/// The name of a bus event together with what it carries, so that the compiler holds publisher and listener to one
/// payload. A key that a designer wrote is made on the spot: `eventBus.Publish(BusKey<>{spawnSound})`.
template <class... Payload>
struct BusKey {
    // A view, not a copy: the constants point at literals, which last for the whole program, but a
    // key made from a string must not outlive that string.
    std::string_view text;
};

/// Every key that code publishes or hears.
namespace BusKeys {

// The run.
inline constexpr BusKey<> GameStarted{"GameStarted"};
// A key with an empty payload list only says that something happened; a listener that needs
// details has to get them elsewhere.
inline constexpr BusKey<> GameEnded{"GameEnded"};
inline constexpr BusKey<> Pause{"Pause"};
inline constexpr BusKey<> Play{"Play"};
inline constexpr BusKey<> TowerBlocksGenerated{"TowerBlocksGenerated"};
// The text is spelled like the constant, and a key written in data has to match it letter for
// letter.
inline constexpr BusKey<> OnLevelChaned{"OnLevelChaned"};
inline constexpr BusKey<> BlockDeath{"BlockDeath"};
inline constexpr BusKey<> PlayerDeath{"PlayerDeath"};
inline constexpr BusKey<> Coin{"Coin"};
/// Level id.
inline constexpr BusKey<int> ChapterStart{"ChapterStart"};
/// Level id.
inline constexpr BusKey<int> ChapterComplete{"ChapterComplete"};
/// Name of the reason, level id, run coins.
inline constexpr BusKey<std::string_view, int, int> ChapterFails{"ChapterFails"};
/// Coins.
inline constexpr BusKey<int> AddInGameCoin{"AddInGameCoin"};
/// Stage index, level id.
inline constexpr BusKey<int, int> CheckPointDestroy{"CheckPointDestroy"};
/// Stage, level id, distance.
inline constexpr BusKey<int, int, float> BlockDestroy{"BlockDestroy"};
/// Level id.
inline constexpr BusKey<int> HeroAbilityFired{"HeroAbilityFired"};
/// Weapon name, level id.
inline constexpr BusKey<std::string_view, int> WeaponAbilityFired{"WeaponAbilityFired"};
// The vector type fixes neither the number of values nor their meaning, so publisher and listener
// must agree on both.
inline constexpr BusKey<std::vector<float>> CameraShake{"CameraShake"};
inline constexpr BusKey<HapticFeedbackType> Haptic{"Haptic"};

// Enemies and bosses.
inline constexpr BusKey<> EnemyDamage{"Enemy-Damage"};
// EnemyDeath and OnEnemyKilled are separate keys: a listener to one does not hear the other.
inline constexpr BusKey<> EnemyDeath{"EnemyDeath"};
inline constexpr BusKey<> OnEnemyKilled{"OnEnemyKilled"};
inline constexpr BusKey<> SimpleEnemyAttack{"SimpleEnemyAttack"};
// The spawn and attack keys of the enemy kinds carry no payload, so a BusKey<> made from designer
// text such as "MonkSpawn" fits them.
inline constexpr BusKey<> ZombieSpawn{"ZombieSpawn"};
inline constexpr BusKey<> ZombieAttack{"ZombieAttack"};
inline constexpr BusKey<> MonkSpawn{"MonkSpawn"};
inline constexpr BusKey<> MonkAttack{"MonkAttack"};
inline constexpr BusKey<> CrocSpawn{"CrocSpawn"};
inline constexpr BusKey<> CrocAttack{"CrocAttack"};
inline constexpr BusKey<> AlienSpawn{"AlienSpawn"};
inline constexpr BusKey<> AlienAttack{"AlienAttack"};
inline constexpr BusKey<> BossEnter{"BossEnter"};
/// Shake intensity.
inline constexpr BusKey<float> BossAttack{"BossAttack"};
/// Shake intensity.
inline constexpr BusKey<float> BossDeath{"BossDeath"};
// One key serves both showing and hiding, told apart by the bool.
inline constexpr BusKey<bool> SetBossVisible{"SetBossVisible"};
inline constexpr BusKey<std::vector<float>> BossEnterCinematic{"BossEnterCinematic"};
inline constexpr BusKey<std::vector<float>> BossFinishEnterCinematic{"BossFinishEnterCinematic"};
// A pointer, where the loop keys below take a reference, so this payload can be null and a
// listener has to allow for it.
inline constexpr BusKey<Object*> BossShotToTarget{"BossShotToTarget"};
inline constexpr BusKey<Object*> BossAttackLazerTarget{"BossAttackLazerTarget"};

// The hero's guns and grenades.
inline constexpr BusKey<> OnHeroShot{"OnHeroShot"};
// Constant and text differ here: the text has a hyphen, which a C++ name cannot hold. Data must
// use the text, "Shoot-AR".
inline constexpr BusKey<> ShootAR{"Shoot-AR"};
inline constexpr BusKey<> ShootPistol{"Shoot-Pistol"};
inline constexpr BusKey<> ShootShotgun{"Shoot-Shotgun"};
inline constexpr BusKey<> ShootSniper{"Shoot-Sniper"};
inline constexpr BusKey<> GrenadeThrow{"GrenadeThrow"};
inline constexpr BusKey<> GrenadeBounce{"GrenadeBounce"};
inline constexpr BusKey<> CryoBounce{"CryoBounce"};
inline constexpr BusKey<> DynamiteBounce{"DynamiteBounce"};
inline constexpr BusKey<> ExplosionGrenade{"Explosion-Grenade"};
inline constexpr BusKey<> ExplosionCryo{"Explosion-Cryo"};
inline constexpr BusKey<> ExplosionDynamite{"Explosion-Dynamite"};
// The molotov has an explosion key but no bounce key, unlike the three kinds above.
inline constexpr BusKey<> ExplosionMolotov{"Explosion-Molotov"};

// Tower weapons. A loop sounds for the weapon's object until `StopLoop` names that object.
inline constexpr BusKey<IWeapon&> OnWeaponShot{"OnWeaponShot"};
// The reference tells apart weapons of one kind: with two lasers sounding, naming one object ends
// its loop and leaves the other.
inline constexpr BusKey<Object&> StopLoop{"StopLoop"};
inline constexpr BusKey<> TWFlameThrowerIni{"TW-FlameThrower-Ini"};
// Of the flamethrower's four keys only this one carries the object, since only a loop has to be
// ended by name.
inline constexpr BusKey<Object&> TWFlameThrowerLoop{"TW-FlameThrower-Loop"};
inline constexpr BusKey<> TWFlameThrowerTail{"TW-FlameThrower-Tail"};
inline constexpr BusKey<> TWFlameThrowerAbility{"TW-FlameThrower-Ability"};
inline constexpr BusKey<> TWLaserIni{"TW-Laser-Ini"};
inline constexpr BusKey<Object&> TWLaserLoop{"TW-Laser-Loop"};
inline constexpr BusKey<> TWLaserTail{"TW-Laser-Tail"};
// The machine gun has no loop key; its Stop key carries no object and is separate from StopLoop.
inline constexpr BusKey<> TWMachinegun{"TW-Machinegun"};
inline constexpr BusKey<> TWMachinegunRage{"TW-Machinegun-Rage"};
inline constexpr BusKey<> TWMachinegunRageHit{"TW-Machinegun-RageHit"};
inline constexpr BusKey<> TWMachinegunStop{"TW-Machinegun-Stop"};
inline constexpr BusKey<> TWRocket{"TW-Rocket"};
inline constexpr BusKey<> TWRocketHit{"TW-Rocket-Hit"};
inline constexpr BusKey<> TWRocketShot{"TW-Rocket-Shot"};
inline constexpr BusKey<> TWSawIni{"TW-Saw-Ini"};
inline constexpr BusKey<Object&> TWSawLoop{"TW-Saw-Loop"};
inline constexpr BusKey<> TWSawShot{"TW-Saw-Shot"};
inline constexpr BusKey<> TWSawTail{"TW-Saw-Tail"};
inline constexpr BusKey<> TWShockerIni{"TW-Shocker-Ini"};
inline constexpr BusKey<Object&> TWShockerLoop{"TW-Shocker-Loop"};
inline constexpr BusKey<> TWShockerShot{"TW-Shocker-Shot"};
inline constexpr BusKey<> TWShockerTail{"TW-Shocker-Tail"};

// Building the tower.
inline constexpr BusKey<> BuyBlock{"BuyBlock"};
// Sent together with TowerBlockUpgrade for a paid step below the top level. At the top neither is
// sent, and TowerBlockUpgradeWithPerk follows once a perk is set.
inline constexpr BusKey<> UpgradeBlock{"UpgradeBlock"};
inline constexpr BusKey<> MoveBlock{"MoveBlock"};
// Sent after the block has gone from the structure, and it does not say which one it was.
inline constexpr BusKey<> RemoveBlock{"RemoveBlock"};
// Follows SetTowerWeapon in the same purchase: that key carries the details, this one is bare.
inline constexpr BusKey<> TWGunSet{"TW-GunSet"};
// Not sent when the upgrade is an evolution; UpgradeTowerWeaponWithPerk reports that instead.
inline constexpr BusKey<> TWGunUpgrade{"TW-GunUpgrade"};
inline constexpr BusKey<> PowerUpgradeClicked{"PowerUpgradeClicked"};
/// Block index, level id.
inline constexpr BusKey<int, int> TowerBlockAdded{"TowerBlockAdded"};
/// Block index, level id, block level.
inline constexpr BusKey<int, int, int> TowerBlockUpgrade{"TowerBlockUpgrade"};
/// The same, perk id.
inline constexpr BusKey<int, int, int, int> TowerBlockUpgradeWithPerk{"TowerBlockUpgradeWithPerk"};
/// Block index, level id, weapon name.
inline constexpr BusKey<int, int, std::string_view> SetTowerWeapon{"SetTowerWeapon"};
/// Block index, level id, weapon level, weapon name.
inline constexpr BusKey<int, int, int, std::string_view> UpgradeTowerWeapon{"UpgradeTowerWeapon"};
/// The same, with the perk id before the name.
inline constexpr BusKey<int, int, int, int, std::string_view> UpgradeTowerWeaponWithPerk{"UpgradeTowerWeaponWithPerk"};
/// Level id, power level.
inline constexpr BusKey<int, int> UpgradeTowerPower{"UpgradeTowerPower"};

// Lasting upgrades and equipment.
inline constexpr BusKey<> TowerUpgradeClicked{"TowerUpgradeClicked"};
inline constexpr BusKey<> TowerScroll{"TowerScroll"};
inline constexpr BusKey<> WeaponWheel{"WeaponWheel"};
/// Tower level.
inline constexpr BusKey<int> TowerUpgrade{"TowerUpgrade"};
inline constexpr BusKey<WeaponName> OpenWeaponUpgradePopUp{"Open-WeaponUpgradePopUp"};
// Carries the enum, whereas SetWeaponLevel carries the weapon's name as text and is what
// WeaponService publishes after a sale.
inline constexpr BusKey<WeaponName> UpgradeWeapon{"Upgrade-Weapon"};
/// Weapon name, level.
inline constexpr BusKey<std::string_view, int> SetWeaponLevel{"SetWeaponLevel"};
// The same split as for weapons: this key carries the enum, SetHeroSlotLevel the name.
inline constexpr BusKey<HeroSlotNames> HeroSlotClicked{"HeroSlotClicked"};
/// Slot name, level.
inline constexpr BusKey<std::string_view, int> SetHeroSlotLevel{"SetHeroSlotLevel"};
/// Item names.
inline constexpr BusKey<std::vector<std::string>> MergeItems{"MergeItems"};
inline constexpr BusKey<> HeroSlotUpgrade{"HeroSlotUpgrade"};
inline constexpr BusKey<> UpgradeHeroSlotLevel{"UpgradeHeroSlotLevel"};
inline constexpr BusKey<> SetHeroItemInSlot{"SetHeroItemInSlot"};
inline constexpr BusKey<> EquipArmor{"EquipArmor"};
inline constexpr BusKey<> EquipGrenade{"EquipGrenade"};
inline constexpr BusKey<> EquipHead{"EquipHead"};
inline constexpr BusKey<> EquipWeapon{"EquipWeapon"};
inline constexpr BusKey<> EquipBestItems{"EquipBestItems"};
inline constexpr BusKey<> EquipBestItemsClicked{"EquipBestItemsClicked"};
inline constexpr BusKey<> MergeClicked{"MergeClicked"};
inline constexpr BusKey<> SortClicked{"SortClicked"};

// Chests, rewards and the shop.
/// Count; "Key", "Gem" or "Ad".
inline constexpr BusKey<ChestType, int, std::string_view> ChestOpenClicked{"ChestOpenClicked"};
/// Number of rewards.
inline constexpr BusKey<ChestType, int> ChestOpend{"Chest_Opend"};
// Text payloads are views, so a listener that keeps one past the call has to copy it.
inline constexpr BusKey<std::string_view> TryOpenChest{"TryOpenChest"};
inline constexpr BusKey<std::string_view, std::string_view> ChestRewardClaimed{"ChestRewardClaimed"};
inline constexpr BusKey<> ChestRewarded{"ChestRewarded"};
inline constexpr BusKey<> Rewarded{"Rewarded"};
inline constexpr BusKey<> RewardItem{"RewardItem"};
inline constexpr BusKey<> ShowGemScreen{"ShowGemScreen"};
inline constexpr BusKey<> OnGearClicked{"OnGearClicked"};
inline constexpr BusKey<> OnGemClicked{"OnGemClicked"};
inline constexpr BusKey<> OnTopupClicked{"OnTopupClicked"};
inline constexpr BusKey<> OnInfoClicked{"OnInfoClicked"};

// Screens, popups and settings.
inline constexpr BusKey<> GameStateChanged{"GameStateChanged"};
inline constexpr BusKey<> PopupShow{"PopupShow"};
inline constexpr BusKey<> PopupClosed{"PopupClosed"};
inline constexpr BusKey<> WindowClosed{"WindowClosed"};
inline constexpr BusKey<> ButtonClicked{"ButtonClicked"};
inline constexpr BusKey<> CloseButton{"CloseButton"};
inline constexpr BusKey<> PlayButtonClicked{"PlayButtonClicked"};
inline constexpr BusKey<> LevelScreenClicked{"LevelScreenClicked"};
inline constexpr BusKey<> HeroScreenOpened{"HeroScreenOpened"};
inline constexpr BusKey<> TowerScreenOpened{"TowerScreenOpened"};
inline constexpr BusKey<> WeaponScreenOpened{"WeaponScreenOpened"};
/// Screen name.
inline constexpr BusKey<std::string_view> NavBarClicked{"NavBarClicked"};
// For the three volumes and the vibration switch the text has separators that the constant's name
// lacks, so it cannot be derived from that name.
inline constexpr BusKey<float> SetMasterVolume{"Set-Master-Volume"};
inline constexpr BusKey<float> SetMusicVolume{"Set-Music-Volume"};
inline constexpr BusKey<float> SetSFXVolume{"Set-SFX-Volume"};
inline constexpr BusKey<bool> SetVibrationValue{"Set-Vibration_Value"};

// The tutorial.
inline constexpr BusKey<> CurrentObjectiveChanged{"CurrentObjectiveChanged"};
inline constexpr BusKey<> ObjectiveCompeleted{"ObjectiveCompeleted"};
/// False while a chest is being opened.
inline constexpr BusKey<bool> TutorialManagerState{"TutorialManagerState"};
/// Objective name.
inline constexpr BusKey<std::string_view> TutorialStart{"TutorialStart"};
/// Objective name, step.
inline constexpr BusKey<std::string_view, int> TutorialStep{"TutorialStep"};

// Ads and rating.
inline constexpr BusKey<pellowin::OnAdLoadFaildLog> OnAdLoadFaildLog{"OnAdLoadFaildLog"};
// Inside BusKeys the plain name means the key once that is declared, so the struct is written with
// its namespace.
inline constexpr BusKey<pellowin::OnAdRevenuePaidLog> OnAdRevenuePaidLog{"OnAdRevenuePaidLog"};
inline constexpr BusKey<> ShowRateUsButton{"ShowRateUsButton"};
inline constexpr BusKey<> RateUpPopupShowne{"RateUpPopupShowne"};
inline constexpr BusKey<> RateUpPopupDone{"RateUpPopupDone"};
inline constexpr BusKey<> RateUpPopupFeedback{"RateUpPopupFeedback"};

}  // namespace BusKeys
}  // namespace pellowin
