/*
 * Checks the helpers that sit on a horizontal scroll view: the scaler, the carousel, the padding
 * and the page dots. ShowList builds one small list from text, with the helper under test named by
 * the caller, and lets it settle for two seconds. Tests then move the view by offset or by
 * pointer, run some frames so that the helpers can react, and measure the items.
 */
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/interface_test.h"
#include "engine/ui/layout/layout_group.h"
#include "game/ui/menus/menu_types.h"

namespace pellowin {
namespace {

/// Three items 300 apart, in a view as wide as the window.
class ScrollHelpers : public InterfaceTest {
protected:
    // The menu types must be registered before ShowList names them in its text.
    ScrollHelpers() { AddMenuTypes(Types()); }

    ScrollView& ShowList(const std::string& helper) {
        // The helper's name is spliced in as a component key, so scaler and carousel get the same
        // list. B and C repeat A through a YAML alias.
        Show("  View:\n    " + helper + R"(: {scrollRect: ., content: Content}
    ScrollView: {content: Content, horizontal: true}
    PageIndicator: {scrollRect: ., dots: [FirstDot, SecondDot]}
    children:
      Content:
        RectTransform: {anchor: stretch-left}
        HorizontalLayoutGroup: {align: Left}
        ContentSizeFitter: {width: true}
        ScrollPaddingFix: {scrollRect: View}
        children: {A: &item {RectTransform: {size: 300}}, B: *item, C: *item}
      FirstDot: {RectTransform: {size: 10}, Image: {}}
      SecondDot: {RectTransform: {size: 10}, Image: {}})");
        RunSeconds(2);
        return Part<ScrollView>("View");
    }

    float ScaleOf(std::string_view name) { return Named(name).LocalScale().x; }
    float CentreOf(std::string_view name) { return RectOf(name).Center().x; }
};

TEST_F(ScrollHelpers, TheScalerGrowsItemsTowardTheMiddleAndLeavesTheListWhereItIs) {
    ShowList("ScrollViewScaler").SetOffset(300);
    RunSeconds(2);
    // The view is 1080 wide and its padding 540, so at offset 300 the items' centres lie at 390,
    // 690 and 990. A and B are both 150 from the middle at 540 and get 1.025, halfway between 0.85
    // and 1.2. C is 450 away and stays at the smallest scale.
    EXPECT_NEAR(ScaleOf("A"), 1.025f, 0.001f);
    EXPECT_NEAR(ScaleOf("B"), 1.025f, 0.001f);
    EXPECT_NEAR(ScaleOf("C"), 0.85f, 0.001f);
}

TEST_F(ScrollHelpers, TheCarouselCentresTheNearestItemButNeverUnderAFinger) {
    ScrollView& view = ShowList("ScrollViewCarousel");
    EXPECT_NEAR(CentreOf("A"), 540, 0.1f);

    DragWithoutRelease({800, 500}, {550, 500});
    const float held = view.Offset();
    RunSeconds(1);
    // Compared exactly: while the finger is down the carousel may not pull at all.
    EXPECT_EQ(view.Offset(), held);

    Send(PointerPhase::Up, {550, 500});
    // Only three frames pass, so the second grab catches the list while it is still moving to an
    // item, and has to stop it.
    RunFrames(3);
    DragWithoutRelease({500, 500}, {470, 500});
    const float grabbed = view.Offset();
    RunSeconds(1);
    EXPECT_EQ(view.Offset(), grabbed);

    Send(PointerPhase::Up, {470, 500});
    RunSeconds(2);
    // The finger has moved 250 and then 30, nearly one item of 300, so B is the nearest once it is
    // released.
    EXPECT_NEAR(CentreOf("B"), 540, 0.1f);
    EXPECT_NEAR(ScaleOf("B"), 1.2f, 0.001f);
}

TEST_F(ScrollHelpers, ThePaddingFollowsTheViewAndRoundsHalvesToEven) {
    ShowList("ScrollViewScaler");
    // Half of 1081 is 540.5 and becomes 540; half of 1083 is 541.5 and becomes 542. Rounding up
    // would fail the first case and cutting off the second.
    for (const auto& [width, padding] : {std::pair{1081.0f, 540.0f}, {1083.0f, 542.0f}}) {
        Part<RectTransform>("View").SetSize({width, 400});
        RunFrames();
        EXPECT_EQ(Part<HorizontalLayoutGroup>("Content").Padding().right, padding);
    }
}

TEST_F(ScrollHelpers, TheSecondDotShowsFromHalfWay) {
    ScrollView& view = ShowList("ScrollViewScaler");
    // Exactly half way belongs to the second dot, and in both cases just one dot is active.
    for (const float position : {0.49f, 0.5f}) {
        view.SetNormalizedPosition(position);
        RunFrames();
        EXPECT_EQ(Named("FirstDot").IsActive(), position < 0.5f);
        EXPECT_EQ(Named("SecondDot").IsActive(), position >= 0.5f);
    }
}

}  // namespace
}  // namespace pellowin
