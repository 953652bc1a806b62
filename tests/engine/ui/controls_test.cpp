/*
 * Drives buttons, toggles, sliders, text boxes and particle attractors through pointer, key and
 * text events, as a player would. Each test shows a canvas written as text, sends events and then
 * reads the control or what its listeners counted. Sending a pointer event runs frames at once,
 * whereas events pushed straight into the input wait for the next frame.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_box.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/interface_test.h"
#include "engine/ui/particles/particle_attractor.h"

namespace pellowin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The middle of the 1080 by 1920 window, where the button lies unless a test places it elsewhere.
constexpr Vec2 kMiddle{540, 960};

class Controls : public InterfaceTest {
protected:
    // Further children are written after the button and so lie over it. They must be indented by
    // two spaces to become its siblings.
    void ShowButton(const std::string& more = "") {
        Show("  Go: {RectTransform: {size: 200}, Button: {}, children: {Face: {Image: {}}}}\n" + more);
        Part<Button>("Go").onClick.Add(Owner::Forever(), [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(Controls, ATapCommitsOnlyOnReleaseOverTheButton) {
    ShowButton();
    Send(PointerPhase::Down, kMiddle, 0);
    EXPECT_EQ(clicks, 0);
    Send(PointerPhase::Up, kMiddle, 0);
    EXPECT_EQ(clicks, 1);

    Send(PointerPhase::Down, kMiddle);
    Send(PointerPhase::Up, {10, 10});
    Send(PointerPhase::Down, kMiddle);
    // Going to the background between press and release cancels the press, so the release that
    // follows does not click. The release at (10, 10) above misses the button and does not count
    // either.
    Shared<Input>().Push(BackgroundEvent{});
    Send(PointerPhase::Up, kMiddle);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Part<Button>("Go").IsHeld());
}

TEST_F(Controls, TwoFingersCannotBothTapAButtonThatTheFirstDestroys) {
    ShowButton();
    Part<Button>("Go").onClick.Add(Owner::Forever(), [this] { canvas->Destroy(); });
    for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
        // Both fingers are pushed before a frame runs, so both releases arrive while the canvas,
        // doomed by the first, still exists. The second must not click, yet its finger has to be
        // counted as lifted.
        for (const int finger : {0, 1}) Shared<Input>().Push(PointerEvent{phase, finger, kMiddle.x, kMiddle.y});
        RunFrames();
        EXPECT_EQ(Shared<Input>().FingerCount(), phase == PointerPhase::Down ? 2 : 0);
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, WhatIsReportedAsTappableIsWhatATapReaches) {
    // Each cover is paired with whether a tap gets through it to the button. A cover made
    // invisible by alpha still blocks. The one with a sort order of -1 lies beneath the button,
    // and the 4000 wide image is cut by its mask to 50 units at the top.
    const std::pair<std::string, bool> covers[] = {
        {"{Image: {}, CanvasGroup: {alpha: 0}}", false},
        {"{Image: {raycastTarget: false}}", true},
        {"{Image: {}, CanvasGroup: {blocksRaycasts: false}}", true},
        {"{Image: {}, CanvasGroup: {hole: Go}}", true},
        {"{Image: {}, Canvas: {sortOrder: -1}}", true},
        {"{RectTransform: {anchor: top, size: 50}, RectMask: {}, children: {Cut: {Image: {}, RectTransform: {size: "
         "4000}}}}",
         true},
    };
    for (const auto& [cover, isReached] : covers) {
        clicks = 0;
        ShowButton("  Cover: " + cover);
        Tap(kMiddle);
        // The real tap, the list of tappable controls and the search for a tap point have to agree
        // for each cover.
        EXPECT_EQ(clicks, isReached) << cover;
        EXPECT_EQ(FindTappableControls().size(), isReached) << cover;
        EXPECT_EQ(FindTapPoint(Named("Go")).has_value(), isReached) << cover;
        // A canvas left over would put a second button in the middle for the next round.
        canvas->Destroy();
    }
}

TEST_F(Controls, AButtonIsDeafWhenItOrAGroupAboveItIsNotInteractable) {
    ShowButton();
    Part<Button>("Go").SetInteractable(false);
    Tap(kMiddle);
    // The button is made interactable again so that the second tap is stopped by the group alone.
    Part<Button>("Go").SetInteractable(true);
    canvas->Add<CanvasGroup>().SetInteractable(false);
    Tap(kMiddle);
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(FindTappableControls(), IsEmpty());
}

TEST_F(Controls, TogglesOfAGroupReportOnlyChanges) {
    Show(R"(
  Tabs:
    ToggleGroup: {}
    HorizontalLayoutGroup: {expandWidth: true, expandHeight: true}
    children: {A: {Toggle: {group: Tabs, isOn: true}}, B: {Toggle: {group: Tabs}}})");
    std::vector<std::string> changes;
    for (const std::string name : {"A", "B"}) {
        // The name is captured by value, because the loop variable is gone when the listener runs.
        Part<Toggle>(name).onValueChanged.Add(Owner::Forever(),
                                              [&, name](bool isOn) { changes.push_back(name + (isOn ? "+" : "-")); });
    }
    // A is on already, and tapping it neither switches it off nor reports anything.
    Tap("A");
    Tap("B");
    Part<Toggle>("A").SetIsOnWithoutNotify(true);
    // Tapping B reports A going off before B comes on. The silent call leaves no entry, yet still
    // switches B off.
    EXPECT_THAT(changes, ElementsAre("A-", "B+"));
    EXPECT_FALSE(Part<Toggle>("B").IsOn());
}

TEST_F(Controls, ASliderFollowsThePointerToItsEnds) {
    Show(
        "  S: {RectTransform: {size: [400, 80]}, Slider: {maxValue: 8, handle: H}, children: {H: {RectTransform: "
        "{size: 60}}}}");
    // The slider spans 340 to 740, so 440 is a quarter of the way and a quarter of 8 is 2.
    Tap({440, 960});
    EXPECT_EQ(Part<Slider>("S").Value(), 2);
    EXPECT_EQ(RectOf("H").Center().x, 440);
    // The pointer ends far outside the slider both ways. The drag still counts, and the value
    // stops at its maximum.
    DragWithoutRelease(kMiddle, {1070, 300});
    EXPECT_EQ(Part<Slider>("S").Value(), 8);
}

TEST_F(Controls, ATextBoxTakesTypingOnlyWhileItIsEdited) {
    Show("  Box: {RectTransform: {size: 200}, TextBox: {label: L}, children: {L: {Text: {}}}}");
    Input& input = Shared<Input>();
    input.Push(TextEvent{"early"});
    Tap(kMiddle);
    input.Push(TextEvent{"aبپ"});
    // Removes the whole last letter, which takes two bytes in UTF-8.
    input.Push(KeyEvent{"Backspace"});
    // A tap beside the box ends the editing, so the text that follows is dropped.
    Tap({10, 10});
    input.Push(TextEvent{"late"});
    RunFrames();
    EXPECT_EQ(Part<TextBox>("Box").GetText(), "aب");
}

TEST_F(Controls, EveryAttractedParticleArrivesOnce) {
    Show(R"(
  Counter: {RectTransform: {anchor: top-left, size: 100}, ParticleAttractor: {}}
  Burst: {UiParticles: {}, ParticleSystem: {bursts: [{count: 7}], speed: 300, lifetime: 1}})");
    int arrivals = 0;
    Part<ParticleAttractor>("Counter").onAttracted.Add(Owner::Forever(), [&] { ++arrivals; });
    Part<ParticleAttractor>("Counter").AddParticleSystem(Part<UiParticles>("Burst"));
    // At a speed of 300 a particle would cover about 270 units by now, while the corner is roughly
    // 1000 away. Being within 150 of the counter shows that it was pulled there.
    RunSeconds(0.9);
    ParticleSystem& burst = Part<ParticleSystem>("Burst");
    ASSERT_EQ(burst.Particles().size(), 7u);
    const Vec3 position = burst.ParticlesToWorld().ApplyToPoint(burst.Particles()[0].position);
    EXPECT_LT(Distance(position, Named("Counter").Position()), 150);
    // Runs well past the lifetime of one second, so a particle that arrived twice would show in
    // the count.
    RunSeconds(0.5);
    EXPECT_EQ(arrivals, 7);
}

}  // namespace
}  // namespace pellowin
