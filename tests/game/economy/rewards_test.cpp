/*
 * Opens chests, rolls the pity system directly and grants level rewards, then checks what was
 * shown, logged and stored. Chest results are read from two places: the parameters handed to the
 * popup, and the player's profiles, often after a restart to prove that they were saved. The pity
 * tests pass their own table and counters to Roll, which updates the counters in place.
 */
#include "game/economy/economy_test.h"
#include "game/economy/rewards/generic_pity_system.h"

namespace pellowin {
namespace {

using Rewards = EconomyTest;
using Pity = SceneTest;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kDraws = 100'000;

// The last reward of each chest is the guaranteed one. With a pityLimit of 10 at most 9 misses may
// come in a row. The check is for equality, so kDraws must be large enough for the longest
// permitted streak to occur.
TEST_F(Rewards, NoShopChestEverMissesLongerThanItsGuarantee) {
    for (const std::string_view id : {ChestIds::kCommon, ChestIds::kRare, ChestIds::kLegendary}) {
        const ChestRewardData& chest = *game->chestCatalog.Get(id);
        const ChestReward& guaranteed = chest.rewards.back();
        const auto isGuaranteed = [&](const ResourcesAddress& entry) {
            return entry.Lable == NameOf(guaranteed.rewardType);
        };
        // A cell is judged by its grade, so the grade of the guaranteed type is looked up from its
        // first hero item.
        const int grade = game->resources.HeroItems().Where(isGuaranteed).at(0)->GetInt("Grade");
        game->player.hero.Clear();
        game->chests.TryOpenMultipleMidGame(id, kDraws);

        const RewardCells cells = ParameterAt<RewardCells>(game->screens.parameters, 1).value();
        ASSERT_EQ(cells.size(), chest.SpecificRewards.size() + kDraws);
        int misses = 0;
        int longest = 0;
        // The chest's specific rewards come first in the list and are not draws, so only the last
        // kDraws cells count.
        for (const RewardItemData& cell : std::span(cells).last(kDraws)) {
            misses = cell.Grade == grade ? 0 : misses + 1;
            longest = std::max(longest, misses);
        }
        EXPECT_EQ(longest, guaranteed.pityLimit - 1) << id;
        game->player.hero.inventoryItemIDs.clear();
    }
}

TEST_F(Pity, WithoutGuaranteesTheSharesMatchTheWeights) {
    // The positive weights add up to 100, so a weight is also a percentage, and a negative one
    // counts as zero. Each reward doubles as its index in wins.
    const std::vector<PityRewardEntry<int>> table{
        {{"a", 70}, 0}, {{"b", -5}, 1}, {{"c", 29}, 2}, {{"d", 0}, 3}, {{"e", 1}, 4}};
    std::vector<PityCounter> counters;
    std::array<int, 5> wins{};
    for (int i = 0; i < kDraws; ++i) ++wins[GenericPitySystem::Roll(table, counters).Reward];

    for (const auto& entry : table) {
        const double share = std::max(entry.chance, 0) / 100.0;
        // For weight 70 the deviation is about 145, which allows 580 wins either way. For a share
        // of 0 it is 0, so such an entry must never win.
        const double deviation = std::sqrt(kDraws * share * (1 - share));
        EXPECT_NEAR(wins[entry.reward], kDraws * share, 4 * deviation) << entry.key;
    }
    EXPECT_THAT(counters, testing::IsEmpty());
}

TEST_F(Pity, TheMostOverdueWinsAndOnlyThoseWithAChanceCountAMiss) {
    const std::vector<PityRewardEntry<char>> table{
        {{"due", 1000, 3}, 'd'}, {{"overdue", 1, 2}, 'o'}, {{"out", 0, 1}, 'x'}};
    // Counting this draw, "due" stands at its limit of 3 and "overdue" at 3, one past its limit of
    // 2, so the latter wins despite a weight of 1 against 1000. The winner's counter returns to 0,
    // and "out", which has no chance, keeps its 9.
    std::vector<PityCounter> counters{{"due", 2}, {"overdue", 2}, {"out", 9}};
    EXPECT_THAT(GenericPitySystem::Roll(table, counters), testing::FieldsAre('o', true, "overdue"));
    EXPECT_THAT(counters, ElementsAre(testing::FieldsAre("due", 3), testing::FieldsAre("overdue", 0),
                                      testing::FieldsAre("out", 9)));
}

TEST_F(Rewards, AChestSkipsWhatItCannotGiveAndIsNotSoldWhenItCannotDraw) {
    UseData("IAP/ChestCatalog", R"(
type: ChestCatalog
products:
  - {productId: Broken, gemCost: 5, SpecificRewards: [{Type: Runes, Amount: 1}], rewards: [{rewardType: Dust, chance: 0}]}
  - productId: Odd
    gemOfferCost: 7
    SpecificRewards: [{Type: AdSkippingTickets, Amount: 1}, {Type: Runes, Amount: 2}]
    SpecificHeroItemNames: [Weapon-AR-2, Weapon-AR-2]
    rewards: [{rewardType: Dust, chance: 1, amount: 10}])");
    game->player.hero.SetGems(10);
    game->chests.TryOpenChest("Broken", false);
    game->chests.TryOpenMultiple("Odd", 3, false);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("All chances are zero"), HasSubstr("AdSkippingTickets")));
    // Three draws, the runes and one weapon make five cells: the tickets are skipped with an
    // error, and the weapon listed twice is given once. Specific rewards come once per purchase,
    // not once per chest, hence 2 runes and not 6.
    EXPECT_EQ(ParameterAt<RewardCells>(game->screens.parameters, 1)->size(), 5);
    EXPECT_EQ(ParameterAt<int>(game->screens.parameters, 3), 7);

    KillAndRestart();
    // Only Odd was charged, 7 of the 10 gems. Broken took neither its price nor gave its rune.
    EXPECT_EQ(game->player.hero.Gems(), 3);
    EXPECT_EQ(game->player.hero.Dust(), 50 + 30);
    EXPECT_EQ(game->player.tower.Runes(), 2);
    EXPECT_THAT(game->player.hero.inventoryItemIDs, ElementsAre(ItemId("Weapon-AR-2")));
}

TEST_F(Rewards, AForcedDrawIsToldAndItsCounterIsStoredUnderTheChestsScope) {
    // With these weights the first draw is all but certain to be Design, so the second reaches the
    // limit of 2 and is forced to Dust. The counter's key joins the reward's index, type and
    // amount.
    UseData("IAP/ChestCatalog", R"(
type: ChestCatalog
products:
  - productId: Fair
    rewards: [{rewardType: Dust, chance: 1, amount: 10, pityLimit: 2}, {rewardType: Design, chance: 1000000, amount: 5}])");
    const int dust = game->player.hero.Dust();
    game->chests.TryOpenMultipleMidGame("Fair", 2);
    EXPECT_THAT(logged, testing::Contains("Pity triggered. Chest: 'Fair', Reward: '0_Dust_10'").Times(1));

    KillAndRestart();
    EXPECT_EQ(game->player.hero.Dust(), dust + 10);
    EXPECT_EQ(ChestService::GetChestPityScopeKey(*game->chestCatalog.Get("Fair")), "Chest_Fair");
    EXPECT_THAT(device.preferences->GetString("RecordProfile"),
                HasSubstr(R"("pityScopes":[{"scopeKey":"Chest_Fair","counters":[{"key":"0_Dust_10","misses":0}]}])"));
}

TEST_F(Rewards, TheTutorialResumesAfterAChestEvenWithoutItsPopup) {
    std::vector<bool> states;
    game->bus.Subscribe(BusKeys::TutorialManagerState, Owner::Forever(), [&](bool isOn) { states.push_back(isOn); });
    game->chests.TryOpenChest(ChestIds::kCommon, true);
    RunFrames(10);
    EXPECT_THAT(states, ElementsAre(false));
    game->screens.answer({});
    game->screens.CloseCurrentPopup();
    RunFrames(10);
    EXPECT_THAT(states, ElementsAre(false, true));

    // With popups blocked there is nothing to close, so the tutorial must be switched on again
    // without an answer.
    game->screens.SetBlockShowingPopup(true);
    game->chests.TryOpenChest(ChestIds::kCommon, true);
    RunFrames(10);
    EXPECT_THAT(states, ElementsAre(false, true, false, true));
}

TEST_F(Rewards, ALevelRewardAlwaysAnswersOnce) {
    UseData("RewardRepository", R"(
type: RewardRepository
rewards: &rows
  - rewardQuery: {rewardQueryParameters: [{Nmae: level, Value: 0}]}
    rewardSO:
      type: RewardSO
      rewards: [{Type: Item_Great, Amount: 5}, {Type: AdSkippingTickets, Amount: 1}, {Type: Gems, Amount: 2000000000}]
skipToBossRewards: *rows)");
    std::vector<std::string> answers;
    const auto grant = [&](const RewardPredicate& predicate) {
        // A null pointer means that no reward matched the predicate; an exception in the predicate
        // goes to the second callback instead.
        const auto onDone = [&](const RewardCells* cells) {
            answers.push_back(cells ? fmt::format("{} cells, last of grade {}", cells->size(), cells->back().Grade)
                                    : "none");
        };
        game->rewards.AddReward(predicate, {Owner::Forever(), onDone},
                                {Owner::Forever(), [&](const std::exception&) { answers.push_back("failed"); }});
    };
    grant([](const RewardQuery& query) { return query.GetIntValue("Level") == 0; });
    grant([](const RewardQuery& query) { return query.GetIntValue("Level") == 1; });
    grant([](const RewardQuery&) -> bool { throw std::runtime_error("no such level"); });
    EXPECT_THAT(answers, ElementsAre("2 cells, last of grade 2", "none", "failed"));

    game->player.structure.Energy = 2;
    game->rewards.AddRewardSkipToBoss();
    EXPECT_EQ(TakeErrors().size(), 3);
    KillAndRestart();
    EXPECT_EQ(game->player.structure.Energy, 0);
    // The reward is granted twice, once by level and once by the skip, and 2 x 2,000,000,000 gems
    // exceed an int, so the balance stops at INT32_MAX.
    EXPECT_EQ(game->player.hero.Gems(), INT32_MAX);
    EXPECT_EQ(game->player.hero.inventoryItemIDs.size(), 2);
}

}  // namespace
}  // namespace pellowin
