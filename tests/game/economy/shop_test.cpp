/*
 * Checks how often ad products can be bought, what the chest cards show and when the badges light
 * up. Daily limits and the shop badge depend on trusted time, which a test grants with Sync and
 * moves with the device clock. Badge tests subscribe a callback that records what it hears, then
 * change profiles, ads or time.
 */
#include "game/economy/economy_test.h"

namespace pellowin {
namespace {

using namespace std::chrono_literals;
using Shop = EconomyTest;
using testing::ElementsAre;

TEST_F(Shop, ADailyProductRunsOutUntilTheNextWindowWhateverIsRestarted) {
    const SoftProduct product = *game->productCatalog.Get(ProductIds::kDailyGems);
    const auto watchAllAds = [&] {
        // Tries twice as many ads as one window allows, so the surplus must be refused: with 3 ads
        // at 5 gems, six tries still earn 15.
        for (int i = 0; i < 2 * product.adsRequired; ++i) game->products.BuyWithAds(product.productId);
        return game->player.hero.Gems();
    };
    const int perWindow = product.adsRequired * product.Reward;
    EXPECT_EQ(watchAllAds(), 0) << "the time is not trusted yet";
    Sync();
    EXPECT_EQ(watchAllAds(), perWindow);

    KillAndRestart();
    device.clock->Advance(6h + 59min);  // 15:59
    Sync();
    EXPECT_EQ(watchAllAds(), perWindow);
    // Each daily product has its own count, so using up the gems leaves the energy available.
    EXPECT_TRUE(game->products.CanBuyWithAds(ProductIds::kDailyEnergy));
    // This minute reaches 16:00, where the next window opens.
    device.clock->Advance(1min);
    EXPECT_EQ(watchAllAds(), 2 * perWindow);
}

TEST_F(Shop, AnyOtherProductRunsOutForGood) {
    UseData("IAP/ProductCatalog",
            "{type: SoftProductCatalog, products: [{productId: Soft Energy 2, adsRequired: 2, Reward: 5}]}");
    // Three launches try one ad each, but only two are allowed, so the energy grows by 2 x 5. The
    // count is saved between launches, and no trusted time is needed.
    for (int launch = 0; launch < 3; ++launch) {
        game->products.BuyWithAds("Soft Energy 2");
        KillAndRestart();
    }
    EXPECT_EQ(game->player.structure.Energy, 16 + 10);
    EXPECT_EQ(device.preferences->GetString("SOFT_AD_PROGRESS"), R"({"keys":["Soft Energy 2"],"values":[2]})");
}

TEST_F(Shop, DamagedUseCountsStartAfresh) {
    device.preferences->SetString("SOFT_AD_PROGRESS", R"({"keys":7)");
    // The stored counts are read by the constructor, so a second service is built after the damage
    // is in place. It also writes the empty record back.
    const ProductService products(game->store, game->ads, game->productCatalog);
    EXPECT_EQ(device.preferences->GetString("SOFT_AD_PROGRESS"), R"({"keys":[],"values":[]})");
}

TEST_F(Shop, AChestCardAsksForGemsUntilItsOwnKeyIsHeld) {
    UseData("IAP/ChestCatalog", R"({type: ChestCatalog, products: [
        {productId: Common Chest, gemCost: 10, requiredKeyAmount: 2},
        {productId: Legendary Chest, gemCost: 30, gemOfferCost: 250, requiredKeyAmount: 3}]})");
    game->player.hero.SetSilverKey(1);
    game->player.hero.SetLegendaryKey(0);

    const ChestData common = game->shop.GetCommonChestData().value();
    // One silver key is enough to switch the card to keys, although opening takes two.
    EXPECT_EQ(std::tie(common.priceGemValue, common.priceKeyValue, common.IsGem), std::tuple("10", "2", false));
    const LegendaryChestData card = game->shop.GetLegendaryChestData().value();
    // The offer in gems is a price of its own, 250, while the offer in keys is ten times the
    // single amount, 3 x 10.
    EXPECT_THAT((std::array{card.priceValue, card.priceOfferValue, card.priceKeyValue, card.priceKeyOfferValue}),
                ElementsAre("30", "250", "3", "30"));
    EXPECT_TRUE(card.isGem);

    EXPECT_FALSE(game->shop.GetRareChestData());
    EXPECT_THAT(TakeErrors(), ElementsAre("Chest not found: Rare Chest"));
}

TEST_F(Shop, TheShopBadgeFollowsTrustedTimeAndComesBackWithTheNextWindow) {
    bool shows = false;
    game->ads.isLoaded = true;
    game->badges.ShouldShowBadge(InfoBadgeType::Shop, Owner::Forever(), [&](bool value, BadgeType) { shows = value; });
    RunSeconds(1.1);
    EXPECT_FALSE(shows);
    Sync();
    RunSeconds(1.1);
    EXPECT_TRUE(shows);

    // The badge stays lit while any of its offers is left, so both daily products and the common
    // chest's ad are used up before it must go out.
    for (const auto product : {ProductIds::kDailyEnergy, ProductIds::kDailyGems}) {
        while (game->products.CanBuyWithAds(product)) game->products.BuyWithAds(product);
    }
    game->player.record.TryAddNowForCommonChest();
    EXPECT_FALSE(shows);
    device.clock->Advance(8h);
    RunSeconds(1.1);
    EXPECT_TRUE(shows);
}

TEST_F(Shop, AnAdBadgeHearsOnlyChanges) {
    Sync();
    std::vector<bool> heard;
    game->badges.ShouldShowCanBuyWithAdsBadge(CanBuyWithAdsBadgeType::CommonChestAd, Owner::Forever(),
                                              [&](bool shows) { heard.push_back(shows); });
    game->ads.isLoaded = true;
    // Setting isLoaded tells nobody, so the event is raised by hand. The record change that
    // follows leaves the answer at true and must not be reported again.
    game->ads.OnAdAvailabilityChanged.Invoke(AdLocations::Rewarded, true);
    game->player.record.StateHasChanged();
    game->player.record.TryAddNowForCommonChest();
    EXPECT_THAT(heard, ElementsAre(false, true, false));
}

TEST_F(Shop, TheHeroAndWeaponBadgesShowWhatCanBeDoneNow) {
    std::pair<bool, BadgeType> tab;
    game->badges.ShouldShowBadge(InfoBadgeType::Hero, Owner::Forever(),
                                 [&](bool shows, BadgeType look) { tab = {shows, look}; });
    HeroProfile& hero = game->player.hero;
    hero.SetGems(0);
    game->player.weapons.SetGears(0);
    // Applies materials and inventory together and announces the change once; the badge callback
    // has filled `tab` by the time it is returned.
    const auto tabWith = [&](int materials, std::vector<int> inventory) {
        hero.SetDust(materials);
        hero.SetDesign(materials);
        hero.inventoryItemIDs = std::move(inventory);
        hero.StateHasChanged();
        return tab;
    };
    // Three equal items light the badge and two do not. When an upgrade is affordable as well,
    // Upgrade takes precedence over Info.
    EXPECT_EQ(tabWith(10'000, {9, 9, 9}), std::pair(true, BadgeType::Upgrade));
    EXPECT_EQ(tabWith(0, {9, 9, 9}), std::pair(true, BadgeType::Info));
    EXPECT_EQ(tabWith(0, {10}), std::pair(true, BadgeType::Info));
    EXPECT_FALSE(tabWith(0, {9, 9}).first);

    game->player.weapons.SetGears(10'000);
    game->player.weapons.StateHasChanged();
    std::vector<bool> cards;
    for (const WeaponName weapon : {WeaponName::Saw, WeaponName::Rocket, WeaponName::Empty}) {
        game->badges.ShouldShowWeaponBadge(weapon, Owner::Forever(), [&](bool shows) { cards.push_back(shows); });
    }
    EXPECT_THAT(cards, ElementsAre(true, false, false));
}

}  // namespace
}  // namespace pellowin
