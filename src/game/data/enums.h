#pragma once

// The enumerations of the player's data and the designer's tables. Their values are stored: never reorder them.

namespace pellowin {

enum class Language { English, Persian };

/// Flags, so that a table row can name several worlds.
enum class WorldType { None = 0, ZombieCity = 1, StitchLand = 2, Crocodiland = 4, Monks = 8, StoneAge = 16 };

enum class CheckpointType { CheckPoint1, CheckPoint2, CheckPoint3, CheckPoint4, CheckPoint5 };

/// `Empty` is the weapon of a block that has none.
enum class WeaponName { Saw, FlameThrower, MachineGun, Shocker, Laser, Rocket, Boomerang, Freezer, Plasma, Empty };

/// A weapon's id in the catalogue and in the list of unlocked weapons.
constexpr int WeaponIdOf(WeaponName weapon) {
    return static_cast<int>(weapon) + 1;
}

enum class WeaponType { CloseRange, MidRange, LongRange };

enum class ChipType {
    SawChips,
    FlameChips,
    BulletChips,
    ShockChips,
    LaserChips,
    RocketChips,
    BoomerangChips,
    FreezerChips,
    PlasmaChips,
};

enum class WeaponField {
    AttackDamage,
    PushChance,
    StunTime,
    AbilityDMG,
    Duration,
    Radius,
    InstantKillChance,
    AttackCooldown,
    FMJBulletsIncreaseDMG,
    ExplosionDMG,
};

/// Flags: which weapons one slot of a level's offer may hold.
enum class SelectWeaponType {
    All = -1,
    None = 0,
    Saw = 1,
    FlameThrower = 2,
    MachineGun = 4,
    Shocker = 8,
    Laser = 16,
    Rocket = 32,
    Boomerang = 64,
    Freezer = 128,
    Plasma = 256,
    CloseRange = 512,
    MidRange = 1024,
    LongRange = 2048,
};

enum class PerkType { Arsenal, Battery, Bomb, Discounter, Friend, Golden, Repair, Respawner, Shield, Throne };
enum class EvoPerkIconType { Block, Saw, Flame, MachineGun, Shocker, Laser, Rocket, Boomerang, Freezer, Plasma };
enum class PerkTargetScope { Self, Nearby, All, Hero, Tower };
enum class TowerProfileField { Perk, blocks, hp, atk, def, crit_dmg, crit_chance, chance_to_block_dmg, hero_def };

enum class HeroSlotNames { HeroBackpack, HeroWeaponSlot, HeroGrenadeSlot, HeroHeadSlot, HeroArmorSlot };
enum class HeroWeaponName { Pistol, Shotgun, AR, Sniper };
enum class HeroGrenadeName { Grenade, Molotov, Dynamite, Cryo };
enum class HeroHeadName { Head_Basic_1, Head_Basic_2, Head_Basic_3 };
enum class HeroArmorName { Armor_Basic_1, Armor_Basic_2, Armor_Basic_3 };

enum class CurrencyType { Gold, Dust, Design, Gems, Gear };
enum class ChestKeyType { None, Silver, Gold, Legendary };
enum class ChestRewardType { Dust, Design, Common, Great, Excellent, Rare };

enum class RewardType {
    Energy,
    Gold,
    Gems,
    Designs,
    Dust,
    XP,
    Keys_Silver,
    Keys_Gold,
    Keys_Legendry,
    Runes,
    Chips_Saw,
    Chips_Flame,
    Chips_Machine,
    Chips_Shocker,
    Chips_Laser,
    Chips_Rocket,
    Gears,
    AdSkippingTickets,
    Item_Common,
    Item_Rare,
    Item_Excellent,
    Item_Great,
    Item_S_Grade,
    Chips_Random,
    /// The coins of the current run.
    InGameGold,
    GrenadeMolotovRare,
};

}  // namespace pellowin
