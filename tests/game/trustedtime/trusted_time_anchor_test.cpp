/*
 * Follows a trusted anchor through everything that can happen to a device after a sync: wall clock
 * changes, reboots, restarts, edited storage and a lost key. The tests sync once against the
 * simulated server, manipulate the simulated clock or the stored state, and then ask for the time.
 * Either it equals the simulated true time or it is refused with one particular quality and
 * signal.
 */
#include <nlohmann/json.hpp>

#include "platform/app_lifecycle.h"
#include "support/trusted_time_test.h"

namespace pellowin {
namespace {

using namespace std::chrono_literals;
using enum TamperSignalKind;
using enum TrustedTimeQuality;
using testing::ElementsAre;

constexpr const char* kStateKey = "TrustedTime.State.v1";
constexpr const char* kKeyName = "TrustedTime.LocalStateKey.v1";

class AnchorTest : public TrustedTimeTest {
protected:
    // A failed assertion leaves only this helper, not the test that called it.
    void Anchor() {
        Restart();
        ASSERT_TRUE(Sync().Success);
    }

    void ExpectTrusted() { EXPECT_EQ(EconomyNow(), clock.TrueUnixMs()); }

    // Expects exactly one signal in the snapshot. Even a request that names Tampered as its
    // quality must get no time.
    static void ExpectRefused(TrustedTimeQuality quality, TamperSignalKind kind) {
        const TrustedTimeSnapshot snapshot = TrustedTime::GetSnapshot();
        EXPECT_EQ(snapshot.Quality, quality);
        EXPECT_THAT(snapshot.Signals, ElementsAre(testing::Field(&TamperSignal::Kind, kind)));
        EXPECT_FALSE(TrustedTimeClock::TryGetTrustedUtcNow(Tampered));
    }

    // Keeps the members in their stored order, so that an edited copy differs only in the edited
    // value.
    nlohmann::ordered_json Stored() { return nlohmann::ordered_json::parse(device.preferences->GetString(kStateKey)); }

    SimulatedClock& clock = *device.clock;
};

TEST_F(AnchorTest, WithoutASyncTimeRunsButIsNotTrusted) {
    EXPECT_FALSE(EconomyNow());
    EXPECT_EQ(TrustedTime::GetSnapshot().Quality, None);

    Restart();
    clock.Advance(10min);
    clock.ShiftWallClock(24h);
    EXPECT_EQ(TrustedTime::GetSnapshot().Quality, LocalMonotonic);
    // The time shown moves with the elapsed clock, so the shift of 24 hours leaves no trace in it.
    EXPECT_EQ(TrustedTime::GetSnapshot().UnixTimeMilliseconds, clock.TrueUnixMs());
    EXPECT_FALSE(EconomyNow());
}

TEST_F(AnchorTest, MovingTheWallClockGainsNothing) {
    Anchor();
    clock.Advance(10min);
    clock.ShiftWallClock(24h);
    Restart();
    ExpectTrusted();

    // Undoes the 24 hours and goes 12 minutes further back. Ten minutes have passed since the
    // anchor, so the wall clock now reads 2 minutes before it, which is just tolerated.
    clock.ShiftWallClock(-24h - 12min);
    ExpectTrusted();
    EXPECT_TRUE(signals.empty());

    // One millisecond beyond the 2 minutes raises the signal. Asking twice shows that it is raised
    // once and that the time is still given.
    clock.ShiftWallClock(-1ms);
    ExpectTrusted();
    ExpectTrusted();
    EXPECT_THAT(signals, ElementsAre(WallClockRollback));

    // A new anchor makes the rollback reportable again.
    Sync();
    clock.ShiftWallClock(-1h);
    ExpectTrusted();
    EXPECT_THAT(signals, ElementsAre(WallClockRollback, WallClockRollback));
}

TEST_F(AnchorTest, AnAnchorLastsForTheOfflineAge) {
    Anchor();
    // The age limit is inclusive: exactly 24 hours still count and one millisecond more does not.
    clock.Advance(24h);
    ExpectTrusted();
    clock.Advance(1ms);
    ExpectRefused(LocalUnverified, OfflineAnchorExpired);
}

TEST_F(AnchorTest, AnAnchorDoesNotSurviveAReboot) {
    Anchor();
    clock.Reboot();
    Restart();
    // Right after the reboot the elapsed clock is behind the anchor's reading. An hour later it
    // has passed that reading, and only the boot count still gives the reboot away.
    ExpectRefused(Tampered, ElapsedRealtimeRegression);
    clock.Advance(1h);
    ExpectRefused(LocalUnverified, BootCountChanged);
    Sync();
    ExpectTrusted();
}

TEST_F(AnchorTest, WithoutABootCountAnAnchorHoldsOnlyInTheRunThatMadeIt) {
    Anchor();
    // Without a boot count, a later run cannot tell whether the device was restarted in between.
    // Within the run that synced, the anchor is still good.
    clock.bootCount.reset();
    Restart();
    ExpectRefused(LocalUnverified, BootCountUnavailable);
    Sync();
    ExpectTrusted();
    Restart();
    ExpectRefused(LocalUnverified, BootCountUnavailable);
}

TEST_F(AnchorTest, TimeNeverRunsBackWhenARebootGoesUncounted) {
    Anchor();
    clock.Advance(2h);
    const std::optional<std::int64_t> latest = EconomyNow();
    clock.Reboot();
    // Takes back the reboot's increment, so the boot count looks unchanged.
    --*clock.bootCount;
    clock.Advance(1h);
    // Time had been given out up to 2 hours after the anchor, but the restarted elapsed clock
    // leads to at most 1 hour after it. The latest time given is held instead of going back.
    ExpectRefused(Tampered, ComputedTimeRollback);
    EXPECT_EQ(TrustedTime::GetSnapshot().UnixTimeMilliseconds, latest);
}

TEST_F(AnchorTest, EditingAnyStoredMemberGainsNothing) {
    Anchor();
    const nlohmann::ordered_json genuine = Stored();
    // A member added to the state fails here first, as a reminder that the edits below have to
    // cover its type.
    ASSERT_EQ(genuine.size(), 14u);
    const auto restartWith = [&](const std::string& text) {
        StartScene();
        device.preferences->SetString(kStateKey, text);
        Restart();
    };

    // Converting to plain `json` sorts the members and `dump(2)` adds whitespace. The state is
    // still accepted, so the integrity check covers the values and not the text.
    restartWith(nlohmann::json(genuine).dump(2));
    ExpectTrusted();

    // Text that is empty, cut short, not an object or lacking members has to be refused in the
    // same way as a changed value.
    std::vector<std::string> edits = {"", "{", "null", R"({"Version":0})"};
    for (const auto& [name, value] : genuine.items()) {
        nlohmann::ordered_json edited = genuine;
        if (value.is_number()) edited[name] = value.get<std::int64_t>() + 1;
        if (value.is_boolean()) edited[name] = !value.get<bool>();
        // Changes the start and keeps the length. The string must have at least four characters,
        // or `substr` throws.
        if (value.is_string()) edited[name] = "AAAA" + value.get<std::string>().substr(4);
        edits.push_back(edited.dump());
    }
    for (const std::string& edit : edits) {
        SCOPED_TRACE(edit);
        restartWith(edit);
        ExpectRefused(Tampered, InvalidStateIntegrity);
    }
    Sync();
    ExpectTrusted();
}

TEST_F(AnchorTest, TheAdvancingRecordIsSavedSparinglyAndOnPause) {
    Anchor();
    const std::int64_t start = clock.TrueUnixMs();
    // Returns how far after the start the stored record stands, which can lag behind the time just
    // given out.
    const auto savedAfter = [&](std::chrono::seconds time) {
        clock.Advance(time);
        ExpectTrusted();
        return Stored()["LastComputedUtcMs"].get<std::int64_t>() - start;
    };
    EXPECT_EQ(savedAfter(29s), 0);
    EXPECT_EQ(savedAfter(1s), 30'000);
    // At 31 s the record still says 30 s: it is written again only after another 30 s, or on a
    // pause as below.
    EXPECT_EQ(savedAfter(1s), 30'000);
    Shared<AppLifecycle>().SetPaused(true);
    EXPECT_EQ(savedAfter(0s), 31'000);
    // The pause has to flush as well as write, since the process may not come back from it.
    EXPECT_FALSE(device.preferences->HasUnflushedChanges());
}

TEST_F(AnchorTest, AKeyInThePreferencesIsDeletedOnlyOnceItHasMoved) {
    Anchor();
    EXPECT_FALSE(device.preferences->HasKey(kKeyName));
    const std::string key = device.keys->Load(kKeyName).value();
    device.preferences->SetString(kKeyName, key);

    // Nothing can be saved under this path, so the key cannot move. It must go on being used from
    // the preferences, or the anchor would be lost.
    device.keys = std::make_shared<FileKeyStorage>("/proc/unwritable");
    Restart();
    ExpectTrusted();
    EXPECT_TRUE(device.preferences->HasKey(kKeyName));

    device.keys = std::make_shared<MemoryKeyStorage>();
    Restart();
    ExpectTrusted();
    // With a working storage the same key is moved over, and only then does the copy in the
    // preferences disappear.
    EXPECT_EQ(device.keys->Load(kKeyName), key);
    EXPECT_FALSE(device.preferences->HasKey(kKeyName));
}

TEST_F(AnchorTest, ABrokenKeyIsReplaced) {
    Anchor();
    device.keys->Save(kKeyName, "not=Base64");
    Restart();
    // The new key cannot confirm a state that was authenticated with the old one, so the anchor is
    // refused until the next sync.
    ExpectRefused(Tampered, InvalidStateIntegrity);
    EXPECT_THAT(logged, ElementsAre("TrustedTime local HMAC key was invalid and will be regenerated."));
    Sync();
    // Restarting shows that the new key was itself stored.
    Restart();
    ExpectTrusted();
}

}  // namespace
}  // namespace pellowin
