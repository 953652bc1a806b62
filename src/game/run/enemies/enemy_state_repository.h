#pragma once

#include <array>

#include "engine/assets/asset.h"
#include "game/run/enemies/i_enemy_state_repository.h"

namespace pellowin {

class IPlayerProfileManager;

/// A further statistic of a kind of enemy.
struct EnemyField {
    std::string Name;
    Curve ValueBaseOnLevel;

    void Fields(FieldList& fields);
};

/// One kind of enemy: its statistics as curves over the level id.
struct EnemyState {
    std::string Name;
    Curve Health;
    /// Seconds between two attacks.
    Curve DamageRate;
    Curve Speed;
    Curve Damage;
    Curve Defence;
    Curve KillPrize;
    /// "Fields" in a file.
    std::vector<EnemyField> extraFields;

    EnemyStateSnapshot At(float levelId) const;
    void Fields(FieldList& fields);
    /// Refuses two statistics of one name.
    void Validate() const { At(0); }
};

/// The designer's curves of enemy and checkpoint strength. They are read at the level id, which never wraps.
class EnemyStateRepository final : public Asset, public IEnemyStateRepository {
public:
    void Fields(FieldList& fields) override;
    void Validate() override;
    void Init(IPlayerProfileManager& profiles) { playerProfile = &profiles; }

    EnemyStateSnapshot GetEnemyState(std::string_view enemyName) const override;
    float GetCheckPointHp(CheckpointType type) const override;
    int AddCoinOnCheckPointDamage() const override { return addCoinOnCheckPointDamage; }
    int AddCoinOnCheckPointDestroy() const override { return addCoinOnCheckPointDestroy; }

private:
    float LevelId() const;

    /// By `CheckpointType`.
    std::array<Curve, 5> checkPointHp;
    int addCoinOnCheckPointDamage = 0;
    int addCoinOnCheckPointDestroy = 0;
    std::vector<EnemyState> enemyStates;
    IPlayerProfileManager* playerProfile = nullptr;
};

}  // namespace pellowin
