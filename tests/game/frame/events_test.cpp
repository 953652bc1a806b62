/*
 * Pins down how listeners are called: by the event bus when something is published, and by the
 * tick manager as frames and game time pass. Listeners append to a string or raise a counter, and
 * the tests compare the result, so order and number are checked together. Two plain tests for a
 * small collection and a time text follow, which need no scene.
 */
#include "game/frame/events/event_bus.h"
#include "game/frame/events/tick_manager.h"
#include "game/frame/simple_collection.h"
#include "game/frame/time_formatter.h"
#include "support/scene_test.h"

namespace pellowin {
namespace {

using testing::ElementsAre;

class EventBusTest : public SceneTest {
protected:
    void Hear(Owner owner, std::string name) {
        bus.Subscribe(BusKeys::Pause, owner, [this, name] { heard += name; });
    }
    std::string Publish() {
        bus.Publish(BusKeys::Pause);
        // Empties the record as it returns it, so each call reports only what was heard since the
        // one before.
        return std::exchange(heard, {});
    }

    // Members are destroyed in reverse order, so the listener goes while the bus still exists.
    EventBus bus;
    Tracked listener;
    std::string heard;
};

TEST_F(EventBusTest, AnEventIsItsExactTextTogetherWithItsPayloadType) {
    Hear(&listener, "plain");
    bus.Subscribe(BusKey<std::string_view, int>{"Pause"}, &listener,
                  [&](std::string_view text, int number) { heard += fmt::format("{}{}", text, number); });

    // Neither the same text with another payload nor the same payload with another spelling
    // reaches a listener.
    bus.Publish(BusKey<int>{"Pause"}, 1);
    bus.Publish(BusKey<>{"pause"});
    EXPECT_EQ(heard, "");

    bus.Publish(BusKey<std::string_view, int>{"Pause"}, "step", 2);
    EXPECT_EQ(Publish(), "step2plain");
}

TEST_F(EventBusTest, ASubscriptionEndsWithItsOwnerOrLastFirstOnRequest) {
    auto passing = std::make_unique<Tracked>();
    Hear(&listener, "a");
    Hear(passing.get(), "b");
    Hear(&listener, "c");
    EXPECT_EQ(Publish(), "abc");

    passing.reset();
    // The owner has "a" and "c" left, and one call removes only the later, "c". Asking for an
    // event it never subscribed to changes nothing.
    bus.Unsubscribe(BusKeys::Pause, &listener);
    bus.Unsubscribe(BusKeys::Play, &listener);
    EXPECT_EQ(Publish(), "a");
}

TEST_F(EventBusTest, ChangesDuringAPublicationCountFromTheNext) {
    Tracked first;
    bus.Subscribe(BusKeys::Pause, &first, [&] {
        // The listener removes itself and "old" and adds "new" while the bus is calling. The
        // running publication still reaches "old" and not yet "new"; the next one finds only
        // "new".
        bus.Unsubscribe(BusKeys::Pause, &first);
        bus.Unsubscribe(BusKeys::Pause, &listener);
        Hear(&listener, "new");
    });
    Hear(&listener, "old");

    EXPECT_EQ(Publish(), "old");
    EXPECT_EQ(Publish(), "new");
}

TEST_F(EventBusTest, AFailingListenerIsLoggedAndTheOnesAfterItStillHear) {
    Hear(&listener, "a");
    bus.Subscribe(BusKeys::Pause, &listener, [] { throw std::runtime_error("first broken"); });
    Hear(&listener, "b");
    bus.Subscribe(BusKeys::Pause, &listener, [] { throw std::runtime_error("second broken"); });
    Hear(&listener, "c");

    EXPECT_EQ(Publish(), "abc");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("first broken"), testing::HasSubstr("second broken")));
}

class TickManagerTest : public SceneTest {
protected:
    TickManager& ticks = scene->Create("TickManager").Add<TickManager>();
    Tracked owner;
};

TEST_F(TickManagerTest, RunsByListThenPriorityThenAge) {
    std::string order;
    const auto add = [&](char name, TickType type, int priority) {
        ticks.Add(&owner, [&order, name] { order += name; }, type, priority);
    };
    add('e', TickType::FrameEnd, -9);
    add('c', TickType::Update, 0);
    add('d', TickType::Update, 0);
    add('x', TickType::Update, 0);
    add('b', TickType::Update, -1);
    add('a', TickType::FixedUpdate, 9);
    // Takes the owner's last entry in running order, not the last one added: "b" was added after
    // "x" but runs earlier by its priority, so "x" goes.
    ticks.Remove(&owner, TickType::Update);

    RunFrames();
    EXPECT_EQ(order, "abcde");
}

TEST_F(TickManagerTest, TimedListsAndDelayedCallsFollowGameTime) {
    int seconds = 0, tenths = 0, calls = 0;
    ticks.Add(&owner, [&] { ++seconds; }, TickType::UpdatePerSecound);
    ticks.Add(&owner, [&] { ++tenths; }, TickType::Update10TimePerSecound);
    ticks.InvokeAffter(&owner, [&] { ++calls; }, 1);

    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_THAT((std::array{seconds, tenths, calls}), ElementsAre(0, 0, 0));

    Time::SetScale(1);
    // The extra 0.06 s puts the end clearly past the thirtieth tenth and short of the
    // thirty-first.
    RunSeconds(3.06);
    EXPECT_THAT((std::array{seconds, tenths, calls}), ElementsAre(3, 30, 1));
}

TEST(SimpleCollectionTest, RemovesTheFirstEqualItemAndRefusesABadPosition) {
    SimpleCollection<int> numbers;
    for (const int number : {1, 2, 1}) numbers.Add(number);
    numbers.Remove(1);
    numbers.Remove(7);

    EXPECT_THAT((std::array{numbers.Count(), numbers[0], numbers[1]}), ElementsAre(2, 2, 1));
    EXPECT_THROW(numbers[2], std::out_of_range);
    EXPECT_THROW(numbers[-1], std::out_of_range);
}

TEST(TimeFormatterTest, ShowsTheTwoLargestUnits) {
    const std::pair<int, std::string> cases[] = {
        {-5, "0s 0s"},   {0, "0s 0s"},       {59, "59s"},      {60, "1m 0s"},
        {3600, "1h 0m"}, {86399, "23h 59m"}, {90061, "1d 1h"}, {172800, "2d 0h"},
    };
    // Smaller units are cut off, not rounded: 90061 is 1 day, 1 hour, 1 minute and 1 second and
    // shows as "1d 1h". Negative input counts as zero.
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeFormatter::ToPrettyTime(seconds), text);
}

}  // namespace
}  // namespace pellowin
