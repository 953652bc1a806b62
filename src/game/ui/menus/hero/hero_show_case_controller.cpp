/*
 * Dresses a rig in the hero's equipped items and gives the picture to its own camera while it
 * lives. Creation records the object as the live showcase, and once the profiles are ready it
 * switches the cameras and subscribes Refresh to the hero profile. Refresh only asks the hero
 * service for the items; the answers do the work, the gun in TakeUpGun and the rest in PutOn.
 */
#include "game/ui/menus/hero/hero_show_case_controller.h"

#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "game/contracts/i_follow_camera.h"
#include "game/contracts/i_hero_service.h"
#include "game/data/definitions/hero_item_so.h"
#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/frame/bootstrapper.h"

namespace pellowin {
namespace {

struct LiveShowcase {
    Ref<HeroShowCaseController> instance;
};

}  // namespace

HeroShowCaseController* HeroShowCaseController::Instance() {
    return Shared<LiveShowcase>().instance.Get();
}

void HeroShowCaseController::Fields(FieldList& fields) {
    fields.Add("rig", rig).Required();
    fields.Add("gunHolder", gunHolder).Required();
    fields.Add("showcaseCamera", showcaseCamera).Required();
    outfit.Fields(fields);
}

void HeroShowCaseController::OnCreate() {
    Shared<LiveShowcase>().instance = this;
    Bootstrapper::Inject(this, heroService, followCamera);
    Bootstrapper::OnReadyAddListener(this, &HeroShowCaseController::OnReady);
}

void HeroShowCaseController::OnDestroy() {
    // Only the showcase made last gives the picture back. When a newer one has taken its place,
    // Instance() is no longer this object and the run's camera has to stay off for the newcomer.
    if (Instance() == this && followCamera && !Scene::Current().IsClosing()) followCamera->GetCamera().SetEnabled(true);
}

void HeroShowCaseController::OnReady(IPlayerProfileManager& profiles) {
    heroProfile = profiles.Get<HeroProfile>();
    heroProfile->OnChanged.Add(this, &HeroShowCaseController::Refresh);
    // The follow camera is optional, so a scene without one still gets its showcase.
    if (followCamera) followCamera->GetCamera().SetEnabled(false);
    showcaseCamera->SetEnabled(true);
}

void HeroShowCaseController::Refresh() {
    heroService->GetItem(heroProfile->WeaponSlot().itemID, {this, &HeroShowCaseController::TakeUpGun});
    for (const int id :
         {heroProfile->HeadSlot().itemID, heroProfile->ArmorSlot().itemID, heroProfile->GrenadeSlot().itemID}) {
        heroService->GetItem(id, {this, &HeroShowCaseController::PutOn});
    }
}

void HeroShowCaseController::PutOn(const HeroItemSO& item) {
    // The item's dynamic type picks the outfit's overload. An item of none of the three types
    // leaves the outfit as it is.
    if (const auto* head = dynamic_cast<const HeroHeadItemSO*>(&item)) outfit.PutOn(*head);
    if (const auto* armor = dynamic_cast<const HeroArmorItemSO*>(&item)) outfit.PutOn(*armor);
    if (const auto* grenade = dynamic_cast<const HeroGrenadeItemSO*>(&item)) outfit.PutOn(*grenade);
}

void HeroShowCaseController::TakeUpGun(const HeroItemSO& item) {
    for (Object* oldGun : gunHolder->Children()) oldGun->Destroy();
    // The gun takes over the holder's layer, whatever layer its prefab was given.
    Instantiate(*item.Prefab, gunHolder.Get()).SetLayer(gunHolder->Layer());
    outfit.SortRenderers(*rig);
}

}  // namespace pellowin
