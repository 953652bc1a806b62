#include "game/contracts/i_game_service.h"
#include "game/contracts/i_product_service.h"
#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

/// The game's real offers, with an ad that is watched, skipped or fails.
class AdOffersTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override { Play("given tutorial-done\nwait-for screen BattleScreen\nads " + GetParam()); }

    static int Payouts() { return GetParam() == "watch" ? 1 : 0; }
};

INSTANTIATE_TEST_SUITE_P(Ads, AdOffersTest, testing::Values("watch", "skip", "fail"),
                         [](const auto& conduct) { return conduct.param; });

TEST_P(AdOffersTest, TheEndOfARunDoublesItsGold) {
    Play("tap PlayButton\nwait-for screen InGameScreen");
    Service<IGameService>().SetInGameCoin(100);
    Service<IGameService>().GameEnded(EndGameReason::HeroDead);
    Play(
        "wait-for popup EndGamePopup\nwait 3\ntap DoubleButton\nwait 7\ntap CollectButton\nwait-for screen "
        "BattleScreen");

    EXPECT_EQ(Profile<TowerStructureProfile>().Gold(), 100 + 100 * Payouts());
}

TEST_P(AdOffersTest, AGemProductAskedForTwiceAtOncePaysOnce) {
    Service<IProductService>().BuyWithAds("Soft Gem Ad");
    Service<IProductService>().BuyWithAds("Soft Gem Ad");
    tester.Wait(12);

    EXPECT_EQ(Profile<HeroProfile>().Gems(), 20 * Payouts());
}

TEST_P(AdOffersTest, ThePowerOfferIsSpentOnlyByAWatchedAd) {
    Play("tap PlayButton\nwait-for screen InGameScreen\nwait 1\ntap PowerForAd\nwait 6");
    EXPECT_EQ(FindActive("PowerForAd") ? 0 : 1, Payouts());
}

}  // namespace
}  // namespace pellowin
