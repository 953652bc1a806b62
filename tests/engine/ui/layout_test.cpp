/*
 * Checks where the interface puts objects by showing short scene texts and comparing the resulting
 * rectangles, whose y runs down from the top of the window. Positions written in a RectTransform
 * run upwards, so expected values flip their sign. The cases go from a lone transform through
 * window shapes, groups and fitters to the cost of an idle grid. After a change made from code, a
 * test runs frames before it reads the layout again.
 */
#include "engine/ui/interface_test.h"
#include "engine/ui/text.h"
#include "support/allocation_count.h"

namespace pellowin {
namespace {

using Layout = InterfaceTest;

TEST_F(Layout, PlacesEachWrittenForm) {
    // The area is 1080 by 1920. With a size but no anchor, a box hangs from the middle: pos y 100
    // lifts the centre from 960 to 860, so a height of 80 spans 820 to 900. Stretch gives left,
    // top, right and bottom margins and overrides size and pivot, yet an anchor written beside it
    // wins.
    const std::pair<std::string, Rect> cases[] = {
        {"{anchor: top-left, pos: [20, -20], size: [200, 80]}", {{20, 20}, {220, 100}}},
        {"{pos: [0, 100], size: [200, 80]}", {{440, 820}, {640, 900}}},
        {"{anchor: stretch-bottom, size: [-40, 120]}", {{20, 1800}, {1060, 1920}}},
        {"{stretch: [10, 20, 30, 40]}", {{10, 20}, {1050, 1880}}},
        {"{stretch: [10, 20, 30, 40], pivot: [0, 1], size: 5}", {{10, 20}, {1050, 1880}}},
        {"{stretch: 10, anchor: right, size: 100}", {{980, 910}, {1080, 1010}}},
        {"{}", {{0, 0}, {1080, 1920}}},
    };
    for (const auto& [form, expected] : cases) {
        Show("  Box: {RectTransform: " + form + "}");
        EXPECT_EQ(RectOf("Box"), expected) << form;
    }
}

TEST_F(Layout, KeepsTheReferenceAreaInViewAtEveryShape) {
    Show("  Corner: {RectTransform: {anchor: bottom-right, size: 100}}");
    Shared<Display>().SetWindowSize(540, 1260);
    RunFrames();
    // The width sets the scale, 540 / 1080 = 0.5, so 100 units become 50 pixels at the bottom of
    // the taller window.
    EXPECT_EQ(RectOf("Corner"), (Rect{{490, 1210}, {540, 1260}}));

    Shared<Display>().SetWindowSize(1000, 960);
    RunFrames();
    // Now the height sets the scale, 960 / 1920 = 0.5, and a right edge at 860 leaves a bar of 140
    // pixels.
    EXPECT_EQ(RectOf("Corner"), (Rect{{810, 910}, {860, 960}})) << "inside the bars of a wide window";
}

TEST_F(Layout, AMovedObjectStaysWhereItWasPutEvenInAGroup) {
    Show(R"(
  Row:
    HorizontalLayoutGroup: {align: TopLeft}
    children: {A: {RectTransform: {size: 100}}, B: {RectTransform: {size: 100}}})");
    Named("B").SetPosition({500, 1420});
    RunFrames();
    // SetPosition counts y from the bottom: 1920 - 1420 = 500 from the top.
    EXPECT_EQ(RectOf("B").Center(), (Vec2{500, 500}));
    EXPECT_EQ(Part<RectTransform>("B").AnchoredPosition(), (Vec2{500, -500}));

    Named("A").SetActive(false);
    RunFrames();
    EXPECT_EQ(RectOf("B").Center(), (Vec2{50, 50})) << "until the group changes";
}

TEST_F(Layout, NestedGroupsAndFittersSettleInOneFrame) {
    Show(R"(
  Column:
    RectTransform: {anchor: top-left, size: [340, 0]}
    VerticalLayoutGroup: {padding: 10, spacing: 5, expandWidth: true, reverse: true}
    ContentSizeFitter: {height: true}
    children:
      Grid:
        GridLayoutGroup: {cellSize: 100, spacing: 10}
        ContentSizeFitter: {height: true}
        children: {A: {}, B: {}, C: {}, D: {}}
      Row:
        RectTransform: {size: [0, 50]}
        HorizontalLayoutGroup: {expandHeight: true}
        children: {Fixed: {RectTransform: {size: 70}}, Rest: {LayoutElement: {flexible: 1}}})");
    // Three cells fit the inner width of 320, so four need two rows, 210 high. With padding,
    // spacing and the 50 of Row that is 10 + 210 + 5 + 50 + 10 = 285.
    EXPECT_EQ(RectOf("Column"), (Rect{{0, 0}, {340, 285}}));
    EXPECT_EQ(RectOf("Rest"), (Rect{{80, 10}, {330, 60}}));
    // Reversal puts Row on top, so Grid starts at 65 and its second row at 65 + 110 = 175.
    EXPECT_EQ(RectOf("D"), (Rect{{10, 175}, {110, 275}}));
}

TEST_F(Layout, AFittedTextNeitherShrinksNorOverflows) {
    Show(R"(
  Word: {RectTransform: {size: [0, 80]}, Text: {text: "1,250 coins"}, ContentSizeFitter: {width: true}}
  Prose: {RectTransform: {size: [200, 0]}, Text: {text: "one two three four five"}, ContentSizeFitter: {height: true}}
  Cramped: {RectTransform: {size: [40, 20]}, Text: {text: "far too long 漢"}})");
    for (const char* name : {"Word", "Prose"}) EXPECT_EQ(Part<Text>(name).Layout().FontSize(), 40) << name;
    EXPECT_EQ(Part<Text>("Word").Layout().LineCount(), 1);
    EXPECT_GT(Part<Text>("Prose").Layout().LineCount(), 1);

    const std::vector<VisibleText> texts = FindVisibleTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_FALSE(texts[0].overflows || texts[1].overflows || texts[0].lacksGlyph);
    EXPECT_TRUE(texts[2].overflows && texts[2].lacksGlyph);
}

TEST_F(Layout, AnIdleGridAllocatesNothingAndDrawsOnlyWhatIsInView) {
    Show(R"(
  View:
    RectTransform: {size: [500, 300]}
    ScrollView: {content: Content}
    RectMask: {}
    children:
      Content:
        RectTransform: {anchor: stretch-top}
        GridLayoutGroup: {}
        ContentSizeFitter: {height: true}
        children:
          Cell: {Image: {}, Button: {}, children: {Label: {Text: {text: "a label too long for a small string"}}}})");
    for (int i = 1; i < 300; ++i) Instantiate(Named("Cell"), &Named("Content"));
    Tap("Cell");
    RunSeconds(1);
    const auto isCell = [](const Quad& quad) { return !quad.stencil; };
    EXPECT_LE(std::ranges::count_if(Shared<Display>().Compose().Quads(), isCell), 16);

    // Read only after a second of frames and one Compose, so that what these allocate is not
    // counted. The label's text is too long for a small string, so a copy of it would show up
    // here.
    const std::size_t before = allocationCount;
    RunFrames();
    Shared<Display>().Compose();
    EXPECT_EQ(allocationCount, before);
}

}  // namespace
}  // namespace pellowin
