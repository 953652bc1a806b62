/*
 * Draws two gallery templates, one of world objects and one of controls, and judges them by
 * comparing pictures. Two pictures taken a moment apart prove movement, and two with and without
 * text prove that the words can be seen. The content directory must be added before the templates
 * are loaded from it.
 */
#include "app/type_list.h"
#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "support/drawing_test.h"

namespace pellowin {
namespace {

using Gallery = DrawingTest;

// Counts only pixels that lie wholly inside the area: a span from 0.4 to 3.6 covers pixels 1 and
// 2. An empty area gives 0.
int CountChangedPixels(const Pixels& before, const Pixels& after, const Rect& area) {
    int count = 0;
    for (int y = CeilToInt(area.min.y); y < FloorToInt(area.max.y); ++y) {
        for (int x = CeilToInt(area.min.x); x < FloorToInt(area.max.x); ++x) count += before.At(x, y) != after.At(x, y);
    }
    return count;
}

/// Leaves its picture in `gallery.png` beside the baked content, for people to look at.
TEST_F(Gallery, DrawsEveryKindOfThing) {
    StartScene();
    AddAllTypes(Types());
    Assets& assets = Shared<Assets>();
    assets.AddDirectory(PELLOWIN_TEST_CONTENT);
    const Object& world = Instantiate(assets.Load<Template>("Gallery/World"));
    const Object& controls = Instantiate(assets.Load<Template>("Gallery/Controls"));
    auto& list = *controls.GetInChildren<RecyclingList>();
    list.OnBindRow.Add(&list,
                       [](Object& row, int index) { row.GetInChildren<Text>()->SetText(std::to_string(index)); });
    list.ResetItems(100);

    // Gives the crates time to fall and settle before their height is measured.
    RunSeconds(3);
    const Pixels earlier = Picture();
    RunSeconds(0.3);
    const Pixels picture = Picture();
    picture.SavePng(assets.Paths().baked / "gallery.png");

    EXPECT_GT(CountChangedPixels(earlier, picture, {{0, 80}, {160, 220}}), 200) << "the walker walks";
    EXPECT_GT(CountChangedPixels(earlier, picture, {{360, 0}, {540, 220}}), 200) << "the particles fly";
    EXPECT_NEAR(world.FindChild("TopCrate")->Position().y, 1.05, 0.1) << "it lies on the other two";
    EXPECT_EQ(FindTappableControls().size(), 13u);

    const std::vector<VisibleText> texts = FindVisibleTexts();
    // The visible texts are listed before this, as a disabled one could not be found any more.
    for (Text* text : controls.GetAllInChildren<Text>()) text->SetEnabled(false);
    const Pixels wordless = Picture();
    // With no texts the loop below would pass without testing anything.
    ASSERT_FALSE(texts.empty());
    for (const VisibleText& text : texts) {
        EXPECT_FALSE(text.overflows || text.lacksGlyph) << text.path;
        // Cut to the window, so that no pixel outside the pictures is asked for.
        const Rect area = text.rect.Intersection({{}, Shared<Display>().WindowSize()});
        // Texts in the list must still fit and have their glyphs, but need not show up in the
        // pixels.
        if (text.path.find("List") == std::string::npos) {
            EXPECT_GT(CountChangedPixels(picture, wordless, area), 10) << text.path;
        }
    }
}

}  // namespace
}  // namespace pellowin
