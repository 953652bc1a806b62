/*
 * Offers named actions that respawn a sample, fire a projectile, show damage numbers and step
 * through levels. The menu driver also fills its lists without a button, once the bootstrapper is
 * ready and hands over the weapon service.
 */
#include "game/devtools/scene/sample_drivers.h"

#include <fmt/core.h>

#include "game/combat/effects/floating_dmg_view.h"
#include "game/combat/projectile_base.h"
#include "game/devtools/testers/pop_number_testers.h"
#include "game/frame/bootstrapper.h"
#include "game/ui/menus/levels/level_lists.h"
#include "game/ui/menus/tower/tower_upgrade_list.h"
#include "game/ui/menus/weapons/weapon_upgrade_list.h"
#include "game/ui/widgets/level_widgets.h"

namespace pellowin {

void SampleSpawner::Actions(ActionList& actions) {
    actions.Add("Respawn", [this] { Respawn(); });
}

void SampleSpawner::Respawn() {
    // Every child goes, not just the previous copy, so nothing else should be placed under this
    // object.
    for (Object* previous : GetObject().Children()) previous->Destroy();
    Instantiate(*sample, &GetObject());
}

void CombatSampleDriver::Fields(FieldList& fields) {
    fields.Add("projectile", projectile).Required();
    fields.Add("speed", speed).Required();
    fields.Add("damage", damage).Required();
    fields.Add("popNumber", popNumber).Required();
    fields.Add("floatingNumber", floatingNumber).Required();
}

void CombatSampleDriver::Actions(ActionList& actions) {
    actions.Add("Shoot", [this] { Shoot(); });
    actions.Add("ShowNumbers", [this] { ShowNumbers(); });
}

void CombatSampleDriver::Shoot() {
    auto& shot = Instantiate(*projectile, &GetObject()).Require<ProjectileBase>();
    shot.Initialize({1, 0}, speed, static_cast<float>(damage), &GetObject());
}

void CombatSampleDriver::ShowNumbers() {
    popNumber->ApplyDamage(damage, isCritical);
    floatingNumber->ShowDamageText(floatingNumber->GetObject().Position(), damage, isCritical);
    // The flag flips only after both views have used it, so they show the same kind of hit. The
    // first call shows a plain one.
    isCritical = !isCritical;
}

void MenuSampleDriver::Fields(FieldList& fields) {
    fields.Add("levelButton", levelButton).Required();
    fields.Add("pips", pips).Required();
    fields.Add("levelList", levelList).Required();
    fields.Add("levelCell", levelCell).Required();
    fields.Add("weaponList", weaponList).Required();
    fields.Add("towerList", towerList).Required();
}

void MenuSampleDriver::Actions(ActionList& actions) {
    // The step wraps round at the number of pips: with three of them the levels run 0, 1, 2, 0.
    // With none, the level stays at 0.
    actions.Add("NextLevel", [this] { ShowLevel(level + 1 < std::ssize(pips) ? level + 1 : 0); });
}

void MenuSampleDriver::OnStart() {
    // Filling waits for the bootstrapper because `FillLists` needs the weapon service as its
    // argument.
    Bootstrapper::OnReadyAddListener(this, &MenuSampleDriver::FillLists);
}

void MenuSampleDriver::ShowLevel(int index) {
    // Levels count from 0 inside and from 1 on screen. Index 2 is shown as `Level 3`, and pips 0,
    // 1 and 2 are given true.
    level = index;
    const std::string name = fmt::format("Level {}", level + 1);
    levelButton->SetLevelName(name);
    for (int pip = 0; pip < std::ssize(pips); ++pip) pips[pip]->Init(pip <= level);
    // The list is given a single entry, the current level, in place of one for each level.
    levelList->SetData({{.cell = levelCell, .name = name, .levelIndex = level}});
}

void MenuSampleDriver::FillLists(IWeaponService& weapons) {
    ShowLevel(0);
    towerList->SetData({});
    // The rows arrive through a callback, so `weaponList` is filled when that is called, which
    // need not be before this method returns.
    weapons.GetUpgradeEffectDatas(WeaponName::FlameThrower, {this, [this](const std::vector<UpgradeEffectData>& rows) {
                                                                 weaponList->SetData(rows);
                                                             }});
}

}  // namespace pellowin
