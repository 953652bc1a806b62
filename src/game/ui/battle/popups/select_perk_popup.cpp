/*
 * Draws up to two perks from a pool that a subclass supplies, loads their assets and offers each
 * on a card. A tap grants the perk through the subclass, answers with it and closes. The base
 * class keeps this flow, and the block and weapon variants differ in Candidates, IconType and
 * Grant. OnReady sets towerService before it asks for candidates, since both variants read it
 * there.
 */
#include "game/ui/battle/popups/select_perk_popup.h"

#include <fmt/ranges.h>

#include "core/lists.h"
#include "core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/contracts/i_tower_structure_service.h"
#include "game/data/definitions/tower_perk_so.h"
#include "game/data/definitions/weapon_so.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/resources/i_resource_manager.h"

namespace pellowin {
namespace {

/// Two different ones at random, or as many as there are.
std::vector<int> DrawTwo(std::vector<int> pool) {
    std::vector<int> drawn;
    while (drawn.size() < 2 && !pool.empty()) {
        drawn.push_back(pool[Random().Range(0, static_cast<int>(pool.size()))]);
        // Erases by value, so an id listed twice cannot be drawn twice: from {4, 4, 7}, drawing 4
        // leaves {7}. The pool is a copy, and the caller's list stays whole.
        std::erase(pool, drawn.back());
    }
    return drawn;
}

}  // namespace

void Perkcard::Fields(FieldList& fields) {
    fields.Add("title", title).Required();
    fields.Add("Description", Description).Required();
    fields.Add("icon", icon).Required();
    fields.Add("button", button).Required();
}

void Perkcard::Init(const TowerPerkSO& perk, EvoPerkIconType iconType, std::function<void()> onChosen) {
    Fill(perk.Name, perk.Description, perk.GetPerkUISprite(iconType), std::move(onChosen));
}

void Perkcard::Init(const WeaponPerkSO& perk, std::function<void()> onChosen) {
    Fill(perk.Name, perk.Description, perk.icon, std::move(onChosen));
}

void Perkcard::Fill(std::string_view nameKey, std::string_view descriptionKey, Sprite picture,
                    std::function<void()> onChosen) {
    title->SetKey(nameKey);
    Description->SetKey(descriptionKey);
    icon->SetSprite(picture);
    button->onClick.Add(this, std::move(onChosen));
}

void SelectPerkPopup::Fields(FieldList& fields) {
    fields.Add("card1", card1).Required();
    fields.Add("card2", card2).Required();
}

void SelectPerkPopup::Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters) {
    Popup::Show(std::move(onDone), std::move(onClosed), parameters);
    blockIndex = ParameterAt<int>(parameters, 0).value_or(0);
    // Both cards stay hidden until Offer fills them, so an unused one never shows.
    card1->GetObject().SetActive(false);
    card2->GetObject().SetActive(false);
    Bootstrapper::OnReadyAddListener(this, &SelectPerkPopup::OnReady);
}

void SelectPerkPopup::OnReady(ITowerStructureService& service, IResourceManager& resources) {
    towerService = &service;
    const std::vector<int> ids = DrawTwo(Candidates());
    Log::Info("perks:{}", fmt::join(ids, ", "));

    const auto isDrawn = [&ids](const ResourcesAddress& entry) { return Contains(ids, entry.ID); };
    // The callback copies the number of drawn ids, so it does not depend on the local list once
    // OnReady has returned.
    resources.EvoPerks().LoadWhereDictionary(this, isDrawn, [this, wanted = ids.size()](const auto& perks) {
        if (wanted == 0) Log::Warning("No Perk Exist For Player");
        if (perks.size() < wanted) Log::Error("Perk File not Found!");
        // With nothing to offer it closes without an answer or a grant. If only some of the drawn
        // perks were loaded, it goes on with those.
        if (perks.empty()) return Close();
        Offer(*card1, perks.front().first->ID, *perks.front().second);
        // With a single entry, front and back are the same perk, and without this check it would
        // be offered on both cards.
        if (perks.size() > 1) Offer(*card2, perks.back().first->ID, *perks.back().second);
    });
}

void SelectPerkPopup::Offer(Perkcard& card, int perkId, const TowerPerkSO& perk) {
    card.GetObject().SetActive(true);
    // The perk is granted before the answer, so the caller finds it already in place. The handler
    // keeps a reference to the perk, which must stay loaded while the card can be tapped.
    card.Init(perk, IconType(), [this, perkId, &perk] {
        Grant(perkId);
        Done(&perk);
        Close();
    });
}

std::vector<int> SelectBlockPerkPopup::Candidates() const {
    return towerService->GetUnlockedBlockPerks();
}

void SelectBlockPerkPopup::Grant(int perkId) {
    towerService->SetBlockPerk(blockIndex, perkId);
}

void SelectWeaponPerkPopup::Show(PopupCallback onDone, std::function<void()> onClosed,
                                 const PopupParameters& parameters) {
    // The name and the profiles must be set before the base Show registers OnReady, because that
    // leads to Candidates and IconType, which read them.
    weaponName = ParameterAt<WeaponName>(parameters, 1).value_or(WeaponName::Empty);
    Bootstrapper::Inject(this, profiles);
    SelectPerkPopup::Show(std::move(onDone), std::move(onClosed), parameters);
}

std::vector<int> SelectWeaponPerkPopup::Candidates() const {
    const TowerBlockList& blocks = profiles->Get<TowerStructureProfile>()->Blocks;
    // A block that is gone has nothing to choose for, and the popup closes.
    if (blockIndex < 0 || blockIndex >= std::ssize(blocks)) return {};
    const std::vector<int> unlocked = towerService->GetUnlockedWeaponPerks(weaponName);
    const std::vector<int>& taken = blocks[blockIndex]->WeaponData.PerkList;
    std::vector<int> fresh = unlocked;
    std::erase_if(fresh, [&taken](int id) { return Contains(taken, id); });
    // With {1, 2, 3} unlocked and {2} taken, the pool is {1, 3}. Once all three are taken it is
    // {1, 2, 3} again, so a weapon with every perk still gets a choice.
    return fresh.empty() ? unlocked : fresh;
}

EvoPerkIconType SelectWeaponPerkPopup::IconType() const {
    // The cast takes the weapon's id as the icon type, so the two numberings must stay in step. An
    // empty weapon name has no icon of its own and gets Saw.
    return weaponName == WeaponName::Empty ? EvoPerkIconType::Saw
                                           : static_cast<EvoPerkIconType>(WeaponIdOf(weaponName));
}

void SelectWeaponPerkPopup::Grant(int perkId) {
    towerService->AddWeaponPerk(blockIndex, perkId);
}

}  // namespace pellowin
