/*
 * Drives scroll views and recycling lists with pointer and wheel input and checks offsets,
 * reported positions and row rectangles. The fixture builds either a plain view over tall content
 * or a list of 500 rows, and each test then drags, turns the wheel or scrolls by index. Input and
 * scrolling take effect over the frames that follow, so most checks come after some have run.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/interface_test.h"

namespace pellowin {
namespace {

class Scrolling : public InterfaceTest {
protected:
    // The content is 5920 high in a view of 1920, which leaves 4000 to scroll. Its Button covers
    // the whole content, so a drag also starts as a press on it.
    ScrollView& ShowView() {
        Show(R"(
  View:
    ScrollView: {content: Content}
    children:
      Content: {RectTransform: {anchor: stretch-top, size: [0, 5920]}, Button: {}})");
        return Part<ScrollView>("View");
    }

    RecyclingList& ShowList(const std::string& direction) {
        Show("  View:\n    RecyclingList: {row: Row, spacing: 20, bottomUp: " + direction + R"(}
    ScrollView: {content: Content}
    children:
      Content: {RectTransform: {anchor: stretch-top}, children: {Row: {}}})");
        auto& list = Part<RecyclingList>("View");
        // Added before the reset so that rows bound from then on are named after their index,
        // which lets a test look up item 301 as "301".
        list.OnBindRow.Add(Owner::Forever(), [](Object& row, int index) { row.SetName(std::to_string(index)); });
        // Uneven heights make a wrong sum of sizes visible: an even and an odd row with their
        // spacing take 100 + 20 + 260 + 20 = 400.
        list.ResetItems(500, [](int index) { return index % 2 ? 260.0f : 100.0f; });
        return list;
    }
};

TEST_F(Scrolling, ADragCancelsTheTapAndGlidesOnEvenWhileTheGameIsPaused) {
    ScrollView& view = ShowView();
    Part<Button>("Content").onClick.Add(Owner::Forever(), [] { ADD_FAILURE(); });
    Time::SetScale(0);
    DragWithoutRelease({500, 1500}, {500, 1000});
    // The finger travels 500 but the content only about 450, and the button has already let go.
    EXPECT_NEAR(view.Offset(), 450, 1);
    EXPECT_FALSE(Part<Button>("Content").IsHeld());

    Send(PointerPhase::Up, {500, 1000});
    RunSeconds(5);
    EXPECT_GT(view.Offset(), 1000);
    EXPECT_EQ(view.Velocity(), Vec2{});
}

TEST_F(Scrolling, ResistsBeyondAnEndAndSpringsBack) {
    ScrollView& view = ShowView();
    DragWithoutRelease({500, 500}, {500, 1500});
    EXPECT_THAT(view.Offset(), testing::AllOf(testing::Lt(-100), testing::Gt(-500)));
    Send(PointerPhase::Up, {500, 1500});
    RunSeconds(1);
    EXPECT_NEAR(view.Offset(), 0, 0.01);
}

TEST_F(Scrolling, TheWheelStopsAtTheEndsAndReportsThePosition) {
    ScrollView& view = ShowView();
    std::vector<float> positions;
    view.onValueChanged.Add(Owner::Forever(), [&](float position) { positions.push_back(position); });
    for (const float notches : {1.0f, -12.5f, -100.0f}) {
        Shared<Input>().Push(WheelEvent{.deltaY = notches, .x = 500, .y = 500});
        RunFrames(2);
    }
    // The first notch pushes against the top and reports nothing. Then 12.5 notches cover half of
    // the 4000, and the last 100 are cut off at the end, position 0.
    EXPECT_THAT(positions, testing::ElementsAre(0.5f, 0.0f));
}

TEST_F(Scrolling, AListKeepsOnlyTheRowsInView) {
    RecyclingList& list = ShowList("false");
    list.ScrollTo(301);
    RunFrames();
    EXPECT_EQ(RectOf("301"), (Rect{{0, 0}, {1080, 260}}));
    EXPECT_EQ(RectOf("302"), (Rect{{0, 280}, {1080, 380}}));
    EXPECT_EQ(list.RowOf(300), nullptr);
    // Ten rows, 301 to 310, meet the view: four pairs take 1600, 309 ends at 1860 and 310 starts
    // at 1880. The limit leaves two to spare.
    EXPECT_LE(Named("Content").ChildCount(), 12);

    list.ResetItems(1);
    RunFrames();
    EXPECT_EQ(Named("Content").GetAllInChildren<RectTransform>().size(), 2u) << "the content and one row";
}

TEST_F(Scrolling, ABottomUpListStartsAtItsFirstItem) {
    RecyclingList& list = ShowList("true");
    RunFrames();
    EXPECT_EQ(RectOf("0"), (Rect{{0, 1820}, {1080, 1920}}));
    list.ScrollTo(100, 0.5f, 0.5f);
    // The two halves put the middle of the row at the middle of the view, 1920 / 2 = 960, with no
    // frame run in between.
    EXPECT_EQ(RectOf("100").Center().y, 960);
}

}  // namespace
}  // namespace pellowin
