#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "game/data/enums.h"
#include "game/frame/screens/popup.h"

namespace pellowin {

class Button;
class IPlayerProfileManager;
class IResourceManager;
class ITowerStructureService;
class Image;
class Text;
class TowerPerkSO;
class WeaponPerkSO;

/// One perk to choose.
class Perkcard final : public Component {
public:
    void Fields(FieldList& fields) override;
    void Init(const TowerPerkSO& perk, EvoPerkIconType iconType, std::function<void()> onChosen);
    void Init(const WeaponPerkSO& perk, std::function<void()> onChosen);

private:
    void Fill(std::string_view nameKey, std::string_view descriptionKey, Sprite picture,
              std::function<void()> onChosen);

    Ref<Text> title;
    Ref<Text> Description;
    Ref<Image> icon;
    Ref<Button> button;
};

/// Offers two perks, drawn from those that are unlocked, and answers with the chosen one. It cannot be left without
/// choosing: so a lone perk is offered alone, and with none it closes. Its first parameter is the block's index.
class SelectPerkPopup : public Popup {
public:
    void Fields(FieldList& fields) override;
    void Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters) override;

protected:
    ITowerStructureService* towerService = nullptr;
    int blockIndex = 0;

private:
    virtual std::vector<int> Candidates() const = 0;
    virtual EvoPerkIconType IconType() const = 0;
    virtual void Grant(int perkId) = 0;

    void OnReady(ITowerStructureService& service, IResourceManager& resources);
    void Offer(Perkcard& card, int perkId, const TowerPerkSO& perk);

    Ref<Perkcard> card1;
    Ref<Perkcard> card2;
};

/// The choice that a block earns with its last level.
class SelectBlockPerkPopup final : public SelectPerkPopup {
public:
    std::string_view Name() const override { return "SelectBlockPerkPopup"; }

private:
    std::vector<int> Candidates() const override;
    EvoPerkIconType IconType() const override { return EvoPerkIconType::Block; }
    void Grant(int perkId) override;
};

/// The choice that a weapon, the second parameter, earns with each evolution. A perk counts once however often it is
/// taken, so those that the weapon has are not offered while there is another.
class SelectWeaponPerkPopup final : public SelectPerkPopup {
public:
    std::string_view Name() const override { return "SelectWeaponPerkPopup"; }
    void Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters) override;

private:
    std::vector<int> Candidates() const override;
    EvoPerkIconType IconType() const override;
    void Grant(int perkId) override;

    WeaponName weaponName = WeaponName::Empty;
    IPlayerProfileManager* profiles = nullptr;
};

}  // namespace pellowin
