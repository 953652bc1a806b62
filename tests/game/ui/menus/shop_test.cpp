/*
 * Checks the shop's offers, their badges and what happens to them when the network, the clock or
 * an ad lets them down. Enter opens the shop, and the tests then steer network and time by script
 * commands. Offers depend on a time the game trusts: without it they are shut. What the player
 * sees is judged by IsSeen, which asks for an active object and a visible alpha.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "game/contracts/i_ads_manager.h"
#include "game/data/profiles/record_profile.h"
#include "game/frame/screens/i_screen_manager.h"
#include "platform/device.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

class Shop : public GameTest {
protected:
    Shop() { Play("given tutorial-done\ngiven SettingProfile {\"language\": 0}"); }

    // Kept out of the constructor so that a test can change the surroundings first, as the one
    // that begins without a network does.
    void Enter() { Play("wait-for screen BattleScreen\ntap Footer/Shop\nwait-for screen ShopScreen\nwait 2"); }

    // The second name searches below the first match. It is needed for names such as BuyButton,
    // which occur in several parts of the shop.
    Object& Find(std::string_view name, std::string_view below = {}) {
        const Ref<Object> found = Service<IScreenManager>().ScreenCanvas().FindDescendant(name);
        return below.empty() ? *found : *Ref<Object>(found->FindDescendant(below));
    }
    static bool IsSeen(const Object& object) { return object.IsActive() && object.Require<CanvasGroup>().Alpha() > 0; }
    bool HasBadge(std::string_view name) { return IsSeen(Find(name, "Badge")); }
};

TEST_F(Shop, BadgesMarkTheClosedTabsWhoseOfferIsOpen) {
    Enter();
    EXPECT_FALSE(HasBadge("GearButton"));
    EXPECT_TRUE(HasBadge("GemsButton"));

    Play("tap GemsButton");
    EXPECT_TRUE(HasBadge("GearButton"));
    EXPECT_FALSE(HasBadge("GemsButton"));

    // Three ads use up the offer; the seven seconds let each one finish.
    for (int i = 0; i < 3; ++i) Play("tap GemsPage/Counter/BuyButton\nwait 7");
    // An open tab shows no badge anyway, so the page has to be left before a missing badge proves
    // that the offer is spent.
    Play("tap TopUpButton");
    EXPECT_FALSE(HasBadge("GemsButton"));

    // After 28800 seconds, which is 8 hours, the offer is open again.
    Play("advance-clock 28800\nwait 2");
    EXPECT_TRUE(HasBadge("GemsButton"));
}

TEST_F(Shop, WithoutTrustedTimeTheOffersAreShutUntilItComes) {
    Play("network off");
    Enter();
    EXPECT_FALSE(IsSeen(Find("FreeChest")));
    EXPECT_FALSE(HasBadge("GemsButton"));
    Play("tap GemsButton\nwait 2\nwait-for text 0/3 within 1\nwait-for object GemsPage/Offline");
    EXPECT_FALSE(Find("GemsPage", "BuyButton").Require<Button>().Interactable());

    Play("network on\nwait-for text 3/3 within 60\ntap GearButton\nwait 30");
    EXPECT_TRUE(IsSeen(Find("FreeChest")));
}

TEST_F(Shop, TheTakenChestLeavesItsRowAndOneReminder) {
    Enter();
    // This reference follows the live collection, while the count on the next line is a copy, so
    // the two can be compared after the chest is taken.
    const auto& scheduled = Shared<Device>().notifications->Scheduled();
    const std::size_t before = scheduled.size();
    Play("tap FreeChest/Buttons/BuyButton\nwait-for object ContinueButton\ntap ContinueButton\nwait 2");
    EXPECT_FALSE(IsSeen(Find("FreeChest")));
    EXPECT_EQ(scheduled.size(), before + 1);
    EXPECT_TRUE(scheduled.contains(Profile<RecordProfile>().NotificationID));
}

TEST_F(Shop, AnAdThatOutlastsTrustedTimeOpensNoChest) {
    Enter();
    // The ad is running when the network goes and the clock jumps 25 hours. It ends during the
    // last wait, when the time can no longer be trusted.
    Play("tap FreeChest/Buttons/BuyButton\nwait 1\nnetwork off\nadvance-clock 90000\nwait 7");
    EXPECT_FALSE(Service<IScreenManager>().IsEnyPopupActive());
    EXPECT_FALSE(IsSeen(Find("FreeChest")));
}

TEST_F(Shop, TheSpinnerGoesWhenTheAdFailsAtOnce) {
    Enter();
    Play("allow-error Cant Show Ad Right Now!");
    auto& button = Find("FreeChest", "BuyButton").Require<Button>();
    // Another ad occupies the service first. The click follows in the same frame, so its own
    // request is refused at once and the spinner has to go without an ad having run.
    Service<IAdsManager>().ShowRewarded("Another show", Owner::Forever(), [] {});
    button.onClick.Invoke();
    Play("wait 1");
    EXPECT_FALSE(Service<IScreenManager>().IsEnyPopupActive());
}

}  // namespace
}  // namespace pellowin
