/*
 * Binds the hero's balance rows to their field names, and turns a level and a grade into one stat
 * value. Weapons pick one of five curves by grade, while the other equipment has a single curve
 * along which a grade counts as extra levels. The four equipment rows share the named parameters
 * and the check on them.
 */
#include "game/data/balance/hero_rows.h"

#include <fmt/format.h>

#include "core/strings.h"

namespace pellowin {
namespace {

/// A grade is worth this many levels.
constexpr std::int64_t kLevelsPerGrade = 3;

}  // namespace

void HeroSlotUpgradeData::Fields(FieldList& fields) {
    fields.Add("upgradeCost", upgradeCost).Required();
}

void HeroBackPackUpgradeData::Fields(FieldList& fields) {
    fields.Add("capacity", capacity);
    fields.Add("upgradeCost", upgradeCost).Required();
}

void HeroUpgradeData::Fields(FieldList& fields) {
    fields.Add("Parameters", Parameters);
}

// Compares each parameter with those before it, so an empty list passes, while `Speed` followed by
// `SPEED` throws `std::invalid_argument`.
void HeroUpgradeData::Validate() const {
    for (auto parameter = Parameters.begin(); parameter != Parameters.end(); ++parameter) {
        const auto isSame = [&](const HeroField& earlier) { return EqualsIgnoringCase(earlier.Name, parameter->Name); };
        if (std::any_of(Parameters.begin(), parameter, isSame)) {
            throw std::invalid_argument(fmt::format("the parameter {} is named twice", parameter->Name));
        }
    }
}

void HeroWeaponUpgradeData::Fields(FieldList& fields) {
    // This `Fields` hides the base's, which is not virtual, so `Parameters` would stay unbound
    // without this call.
    HeroUpgradeData::Fields(fields);
    fields.Add("weapon", weapon).Required();
    fields.Add("DamageGrade1", damageByGrade[0]);
    fields.Add("DamageGrade2", damageByGrade[1]);
    fields.Add("DamageGrade3", damageByGrade[2]);
    fields.Add("DamageGrade4", damageByGrade[3]);
    fields.Add("DamageGrade5", damageByGrade[4]);
}

// Grade 3 reads `damageByGrade[2]`. Grades 0 and 6 fall back to index 0, which keeps the index
// inside the array.
float HeroWeaponUpgradeData::GetDamage(int level, int grade) const {
    const bool isKnown = grade >= 1 && grade <= std::ssize(damageByGrade);
    return ValueAt(damageByGrade[isKnown ? grade - 1 : 0], level);
}

void HeroGrenadeUpgradeData::Fields(FieldList& fields) {
    HeroUpgradeData::Fields(fields);
    fields.Add("grenade", grenade).Required();
    fields.Add("Damage", Damage);
}

// Grade 1 adds nothing: level 4 reads the curve at 4, and with grade 2 at 4 + 6 - 3 = 7.
float HeroGrenadeUpgradeData::GetDamage(int level, int grade) const {
    return ValueAt(Damage, level + kLevelsPerGrade * grade - kLevelsPerGrade);
}

void HeroHeadUpgradeData::Fields(FieldList& fields) {
    HeroUpgradeData::Fields(fields);
    fields.Add("head", head).Required();
    fields.Add("Defence", Defence);
}

// Unlike the grenade's, grade 1 already adds three levels: level 4 reads the curve at 7, and with
// grade 2 at 10.
float HeroHeadUpgradeData::GetDefence(int level, int grade) const {
    return ValueAt(Defence, level + kLevelsPerGrade * grade);
}

void HeroArmorUpgradeData::Fields(FieldList& fields) {
    HeroUpgradeData::Fields(fields);
    fields.Add("armor", armor).Required();
    fields.Add("HP", HP);
}

float HeroArmorUpgradeData::GetHP(int level, int grade) const {
    return ValueAt(HP, level + kLevelsPerGrade * grade);
}

}  // namespace pellowin
