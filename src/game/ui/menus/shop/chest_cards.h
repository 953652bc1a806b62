#pragma once

#include <string>

#include "engine/scene/object.h"
#include "game/contracts/chest_type.h"
#include "game/contracts/i_chest_service.h"

namespace pellowin {

class Button;
class IEventBus;
class IPlayerProfileManager;
class IScreenManager;
class Text;

/// A chest in the shop. Keys pay for it while the player has enough of them, and gems otherwise.
class ChestCard : public Component {
public:
    void Fields(FieldList& fields) override;

protected:
    /// A button that opens `count` chests, and the price on it.
    struct BuyRow {
        int count = 1;
        Ref<Button> button;
        /// Covers the button's colour while nothing can pay.
        Ref<Object> disabled;
        Ref<Text> price;
        Ref<Object> keyIcon;
        Ref<Object> gemIcon;
        std::string gemPrice;
        std::string keyPrice;

        void SetPrices(std::string_view inGems, std::string_view inKeys, bool isGem);
    };

    ChestCard(ChestType kind, std::string_view chestId) : kind(kind), chestId(chestId) {}

    /// Both texts are keys.
    void Describe(std::string_view titleText, std::string_view infoText);
    /// From when start-up is ready, the row sells and its price follows what the player owns.
    void OpenForSale(BuyRow& row);

    BuyRow single;

private:
    void RefreshLook(const BuyRow& row) const;
    void Buy(int count);

    ChestType kind;
    std::string_view chestId;
    Ref<Text> title;
    Ref<Text> info;

    IChestService* chestService = nullptr;
    IEventBus* eventBus = nullptr;
    IScreenManager* screenManager = nullptr;
};

/// A chest that is sold one at a time. It does nothing until `Init`.
class SingleChestCard : public ChestCard {
public:
    void Init(std::string_view titleText, std::string_view infoText, std::string_view priceGemValue,
              std::string_view priceKeyValue, bool isGem);

protected:
    using ChestCard::ChestCard;
};

/// The card of the chest that silver keys open.
class CommonChest final : public SingleChestCard {
public:
    CommonChest() : SingleChestCard(ChestType::Common, ChestIds::kCommon) {}
};

/// The card of the chest that gold keys open.
class RareChest final : public SingleChestCard {
public:
    RareChest() : SingleChestCard(ChestType::Rare, ChestIds::kRare) {}
};

/// The card of the best chest, which is also sold by ten.
class LegendaryChest final : public ChestCard {
public:
    LegendaryChest() : ChestCard(ChestType::Legendary, ChestIds::kLegendary) {}

    void Fields(FieldList& fields) override;
    void Init(std::string_view titleText, std::string_view infoText, std::string_view offerText,
              std::string_view priceValue, std::string_view priceOfferValue, std::string_view priceKeyValue,
              std::string_view priceKeyOfferValue, bool isGem);

private:
    static constexpr int kChestsInOffer = 10;

    void OnCreate() override;

    Ref<Text> offer;
    BuyRow batch;
};

}  // namespace pellowin
