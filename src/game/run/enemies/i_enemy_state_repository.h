#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pellowin {

enum class CheckpointType;

struct EnemyFieldSnapshot {
    std::string Name;
    float Value = 0;
};

/// The statistics of one kind of enemy at one level. Their names match ignoring case.
class EnemyStateSnapshot {
public:
    /// Throws when it has that name already.
    void Add(std::string_view name, float value);
    /// 0 when it has no such statistic.
    float GetValue(std::string_view name) const;

private:
    const EnemyFieldSnapshot* Find(std::string_view name) const;

    std::vector<EnemyFieldSnapshot> Fields;
};

/// How strong enemies and checkpoints are at the player's current level.
class IEnemyStateRepository {
public:
    virtual ~IEnemyStateRepository() = default;

    /// An unknown name gives the first kind.
    virtual EnemyStateSnapshot GetEnemyState(std::string_view enemyName) const = 0;
    virtual float GetCheckPointHp(CheckpointType type) const = 0;
    /// Run coins for each hit that a checkpoint survives.
    virtual int AddCoinOnCheckPointDamage() const = 0;
    /// Run coins for a destroyed checkpoint, to be multiplied by its stage index.
    virtual int AddCoinOnCheckPointDestroy() const = 0;
};

}  // namespace pellowin
