/*
 * Turns the designer's curves into plain numbers for the player's current level. A request finds
 * the kind of enemy by name, reads the level from the profile and evaluates each curve of that
 * kind into a snapshot. The snapshot is a copy, so a later level change does not alter it. Init
 * must have supplied the profiles before enemy or checkpoint strength is asked for.
 */
#include "game/run/enemies/enemy_state_repository.h"

#include <algorithm>

#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/level_profile.h"

namespace pellowin {

void EnemyStateSnapshot::Add(std::string_view name, float value) {
    // Names are compared ignoring case, so "Speed" and "speed" collide.
    if (Find(name)) throw std::invalid_argument("an enemy has two statistics named " + std::string(name));
    Fields.push_back({std::string(name), value});
}

float EnemyStateSnapshot::GetValue(std::string_view name) const {
    const EnemyFieldSnapshot* field = Find(name);
    return field ? field->Value : 0;
}

const EnemyFieldSnapshot* EnemyStateSnapshot::Find(std::string_view name) const {
    // The pointer leads into the vector and is good only until the next Add, which may move the
    // elements.
    const auto found = std::ranges::find_if(Fields, [&](auto& field) { return EqualsIgnoringCase(field.Name, name); });
    return found == Fields.end() ? nullptr : &*found;
}

void EnemyField::Fields(FieldList& fields) {
    fields.Add("Name", Name).Required();
    fields.Add("ValueBaseOnLevel", ValueBaseOnLevel).Required();
}

EnemyStateSnapshot EnemyState::At(float levelId) const {
    EnemyStateSnapshot snapshot;
    snapshot.Add("Health", Health.Evaluate(levelId));
    snapshot.Add("DamageRate", DamageRate.Evaluate(levelId));
    snapshot.Add("Speed", Speed.Evaluate(levelId));
    snapshot.Add("Damage", Damage.Evaluate(levelId));
    snapshot.Add("Defence", Defence.Evaluate(levelId));
    snapshot.Add("KillPrize", KillPrize.Evaluate(levelId));
    // The extras come after the built-in statistics, so an extra called "health" throws here.
    // Validate runs this same code at level 0 to find such clashes.
    for (const EnemyField& field : extraFields) snapshot.Add(field.Name, field.ValueBaseOnLevel.Evaluate(levelId));
    return snapshot;
}

void EnemyState::Fields(FieldList& fields) {
    fields.Add("Name", Name).Required();
    fields.Add("Health", Health).Required();
    fields.Add("DamageRate", DamageRate);
    fields.Add("Speed", Speed);
    fields.Add("Damage", Damage);
    fields.Add("Defence", Defence);
    fields.Add("KillPrize", KillPrize);
    fields.Add("Fields", extraFields);
}

void EnemyStateRepository::Fields(FieldList& fields) {
    fields.Add("CheckPoint1HP", checkPointHp[0]).Required();
    fields.Add("CheckPoint2HP", checkPointHp[1]).Required();
    fields.Add("CheckPoint3HP", checkPointHp[2]).Required();
    fields.Add("CheckPoint4HP", checkPointHp[3]).Required();
    fields.Add("CheckPoint5HP", checkPointHp[4]).Required();
    fields.Add("addCoinOnCheckPointDamage", addCoinOnCheckPointDamage);
    fields.Add("addCoinOnCheckPointDestroy", addCoinOnCheckPointDestroy);
    fields.Add("enemyStates", enemyStates);
}

void EnemyStateRepository::Validate() {
    if (enemyStates.empty()) throw std::invalid_argument("there must be at least one kind of enemy");
}

EnemyStateSnapshot EnemyStateRepository::GetEnemyState(std::string_view enemyName) const {
    const auto isWanted = [&](const EnemyState& kind) { return EqualsIgnoringCase(kind.Name, enemyName); };
    const auto found = std::ranges::find_if(enemyStates, isWanted);
    // Taking front() relies on Validate having refused an empty list.
    return (found == enemyStates.end() ? enemyStates.front() : *found).At(LevelId());
}

float EnemyStateRepository::GetCheckPointHp(CheckpointType type) const {
    const auto index = static_cast<std::size_t>(type);
    // A negative type becomes a huge index in the cast, so this one comparison covers both ends: 0
    // to 4 pick a curve, and 5 or -1 give 0.
    return index < checkPointHp.size() ? checkPointHp[index].Evaluate(LevelId()) : 0;
}

float EnemyStateRepository::LevelId() const {
    return static_cast<float>(playerProfile->Get<LevelProfile>()->CurrentLevel());
}

}  // namespace pellowin
