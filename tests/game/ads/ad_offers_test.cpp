/*
 * Plays each offer that pays for watching an ad through the real screens, once for each way the ad
 * can go. A test notes the balance, opens the page, takes the offer and compares the gain with the
 * reward times Payouts(), which is 1 for a watched ad and 0 otherwise. One body thus proves both
 * that a watched ad pays exactly once, despite a double tap, and that the other outcomes pay
 * nothing. Where the game keeps a daily count, that is checked the same way.
 */
#include "game/contracts/i_chest_service.h"
#include "game/contracts/i_game_service.h"
#include "game/contracts/i_product_service.h"
#include "game/data/balance/catalogs.h"
#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/record_profile.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/screens/i_screen_manager.h"
#include "platform/sdk/sdks.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

/// Each of the game's offers, with an ad that is watched, is skipped, fails or never comes on screen.
class AdOffersTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        Play("given tutorial-done");
        tester.WaitForStartUp();
        if (GetParam() == "timeout") {
            // With no handler left, a request for an ad is never answered, so only the game's own
            // time-out can end it.
            Shared<Sdks>().adStage.OnAdRequested.Clear();
        } else {
            Play("ads " + GetParam());
        }
    }

    // Used as a factor in expected values, so a second payout for one ad fails the test just as a
    // missing one does.
    static int Payouts() { return GetParam() == "watch" ? 1 : 0; }

    /// Taps twice, as an impatient player does, and waits for longer than two ads or a time-out take.
    void TakeOffer(std::string_view button) {
        tester.Tap(button);
        // Aims at the place instead of the name, so the tap lands on whatever covers the button by
        // then.
        tester.Tap(CenterOf(button));
        tester.Wait(12);
    }

    // Read from the catalog so that the tests follow a change of its rewards. The product must be
    // listed there, as the result of Get is used unchecked.
    static int RewardOf(std::string_view productId) {
        return Shared<Assets>().Load<SoftProductCatalog>("IAP/ProductCatalog").Get(productId)->Reward;
    }
};

// The lambda names each run after its conduct, as in Ads/AdOffersTest.Power/skip, instead of by
// number.
INSTANTIATE_TEST_SUITE_P(Ads, AdOffersTest, testing::Values("watch", "skip", "fail", "timeout"),
                         [](const auto& conduct) { return conduct.param; });

TEST_P(AdOffersTest, DoubleGold) {
    Play("tap PlayButton\nwait-for screen InGameScreen");
    Service<IGameService>().SetInGameCoin(40);
    Service<IGameService>().GameEnded(EndGameReason::HeroDead);
    Play("wait-for popup EndGamePopup\nwait 3");
    TakeOffer("DoubleButton");
    Play("tap CollectButton\nwait-for screen BattleScreen");

    // The 40 coins of the run are paid in any case and the ad adds them again: 80 when watched, 40
    // otherwise.
    EXPECT_EQ(Profile<TowerStructureProfile>().Gold(), 40 + 40 * Payouts());
}

TEST_P(AdOffersTest, Power) {
    constexpr float kSecondsOfPower = 30;
    Play("tap PlayButton\nwait-for screen InGameScreen\nwait 1");
    // With game time stopped, the generator adds nothing of its own.
    Time::SetScale(0);
    Service<IGameService>().SetPower(0);
    TakeOffer("PowerForAd");

    // The ad is worth 30 seconds of the generator at the profile's rate, so a rate of 2 would give
    // 60. Power was set to 0, so the total is the gain.
    const float offered = kSecondsOfPower * Profile<TowerStructureProfile>().PowerData.Rate;
    EXPECT_FLOAT_EQ(Service<IGameService>().Power(), offered * Payouts());
    // The offer leaves the screen once it has paid and stays when it has not.
    EXPECT_EQ(FindActive("PowerForAd") ? 0 : 1, Payouts());
}

TEST_P(AdOffersTest, Gems) {
    const int before = Profile<HeroProfile>().Gems();
    Play("tap Gems/Plus\nwait-for object GemsPage\nwait 1");
    TakeOffer("GemsPage/Counter/BuyButton");

    EXPECT_EQ(Profile<HeroProfile>().Gems() - before, RewardOf(ProductIds::kDailyGems) * Payouts());
    // The bundle must be counted along with the payment, and a failed ad must not use up the day's
    // count.
    EXPECT_EQ(Profile<RecordProfile>().GetTodayGemBundleCountAndCleanup(), Payouts());
}

TEST_P(AdOffersTest, Energy) {
    const int before = Profile<TowerStructureProfile>().Energy;
    Play("tap Energy/Counter/Plus\nwait-for object TopUpPage\nwait 1");
    TakeOffer("TopUpPage/Counter/BuyButton");

    EXPECT_EQ(Profile<TowerStructureProfile>().Energy - before, RewardOf(ProductIds::kDailyEnergy) * Payouts());
    // As with gems, the count moves only together with the payment.
    EXPECT_EQ(Profile<RecordProfile>().GetTodayEnergyBundleCountAndCleanup(), Payouts());
}

TEST_P(AdOffersTest, DailyChest) {
    // Replaces the products with known ones, so the common chest can yield nothing but 7 dust. It
    // keeps a gem price so that the check on gems below means something: opening it for an ad must
    // not charge the 60.
    Shared<Assets>().Load<ChestCatalog>("IAP/ChestCatalog").products = {
        {.productId = std::string(ChestIds::kCommon), .gemCost = 60, .rewards = {{ChestRewardType::Dust, 1, 7}}},
        {.productId = std::string(ChestIds::kRare)},
        {.productId = std::string(ChestIds::kLegendary)},
    };
    // A reference, so the reads after the ad see the current balance, while dust and gems keep
    // copies of the old one.
    const HeroProfile& hero = Profile<HeroProfile>();
    const int dust = hero.Dust();
    const int gems = hero.Gems();
    // The error is allowed beforehand because all four conducts share this script, including those
    // where no ad gets shown.
    Play("allow-error Cant Show Ad Right Now!\ntap Footer/Shop\nwait-for screen ShopScreen\nwait 1");
    TakeOffer("FreeChest/Buttons/BuyButton");

    EXPECT_EQ(hero.Dust() - dust, 7 * Payouts());
    EXPECT_EQ(hero.Gems(), gems);
    EXPECT_EQ(Profile<RecordProfile>().GetTodayCommonChestCountAndCleanup(), Payouts());
    EXPECT_FALSE(IsShowingPopup("LoadingSpinnerPopup"));
}

// A screen that was asked for before the tap can replace the shop while its ad is on: its spinner goes with it.
TEST_P(AdOffersTest, DailyChestOfAShopThatIsGone) {
    Play("allow-error Cant Show Ad Right Now!\ntap Footer/Shop\nwait-for screen ShopScreen\nwait 1");
    tester.Tap("FreeChest/Buttons/BuyButton");
    Service<IScreenManager>().ShowScreen("WeaponScreen", true);
    tester.Wait(12);

    EXPECT_FALSE(IsShowingPopup("LoadingSpinnerPopup"));
    // Reaching another screen through the footer shows that nothing left over from the shop still
    // takes the taps.
    Play("tap Footer/Battle\nwait-for screen BattleScreen");
}

}  // namespace
}  // namespace pellowin
