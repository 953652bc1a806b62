#pragma once

#include "game/run/perks/modifier.h"

namespace pellowin {

class IEnemyRegistry;
class IGameService;

/// Battery: adds its value to the ability power every ten seconds of a run.
class PowerModifier final : public Modifier {
    void Begin(TowerStructureProfile&) override;
    void Step() override;

    IGameService* gameService = nullptr;
    Seconds timer = 0;
};

/// Bomb: hits every enemy when its block dies. The bar is the fuse, which burns down with the block's health.
class ExplodeModifier final : public Modifier, public IDamage {
public:
    Team GetTeam() const override { return Team::Player; }
    float Damage() const override { return 1000; }

private:
    void Begin(TowerStructureProfile&) override;
    void Step() override { ShowHealth(PerkType::Bomb); }

    void Explode() const;

    IEnemyRegistry* enemyRegistry = nullptr;
};

/// Golden: adds its value, as a share, to every gain of run coins. Kills fill the bar.
class GoldModifier final : public Modifier {
    void Begin(TowerStructureProfile&) override;
    void Step() override;
    void OnEnable() override;
    void OnDisable() override;

    float barValue = 0;
};

/// Repair: every five seconds its block gets back its value, as a share of full health, for each of them.
class HealModifier final : public Modifier {
    void Step() override;

    Seconds timer = 0;
};

/// Respawner: gives the run one more life, after which the whole tower has its value as a share of full health.
class RespawnerModifier final : public Modifier {
    void Begin(TowerStructureProfile&) override;
    void OnFrameEnd() override;

    bool IsRespawnInited = false;
};

/// Discounter: changes the cost of the ability of its block's weapon by its value.
class DiscountModifier final : public Modifier {
    void Begin(TowerStructureProfile& structure) override;
    void OnEnable() override;
    void OnDisable() override;

    int discount = 0;
    WeaponName weapon = WeaponName::Empty;
};

}  // namespace pellowin
