/*
 * Spawns small scenes from text and checks how they come out on screen. Some tests compose the
 * display and read the order of its quads, others render a picture and read single pixels, the
 * texture's size or the count of draw calls. The scene and its main camera come from the fixture,
 * so a test sets masks, window size or camera position before it composes or draws. Pictures taken
 * after the texture has changed are compared with a tolerance.
 */
#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/drawing_test.h"

namespace pellowin {
namespace {

using DisplayTest = DrawingTest;
using testing::ElementsAre;

// Red sits in the lowest byte and alpha in the highest, so this is an opaque half blue. Additive
// red over it gives 0xFF8000FF, with the blue still there to prove that the two were added.
constexpr std::uint32_t kBackground = 0xFF800000;

/// The renderers of these tests are told apart by their saturation.
std::vector<float> DrawnInOrder() {
    std::vector<float> labels;
    for (const Quad& quad : Shared<Display>().Compose().Quads()) labels.push_back(quad.paint.saturation);
    return labels;
}

/// A sprite that lies elsewhere in the texture is sampled with other rounding errors.
bool LookAlike(const Pixels& a, const Pixels& b) {
    // Differing sizes compare as unequal. The bytes become ints before the subtraction, so that 3
    // against 5 gives -2 and passes instead of wrapping round.
    return std::ranges::equal(std::as_bytes(std::span(a.rgba)), std::as_bytes(std::span(b.rgba)), [](auto x, auto y) {
        return std::abs(std::to_integer<int>(x) - std::to_integer<int>(y)) <= 2;
    });
}

// Sorting order outranks depth: Front has the lowest z but comes last for its order of 1. Within
// one order a lower z is drawn earlier, and Near and Twin, equal in both, keep the order in which
// they are listed. Rig takes its place as a whole at z -1, so the 99 and -99 inside it only rank
// Hat against Leg. Away lies beyond the view and Masked on a layer left out of the mask, so
// neither adds a quad.
TEST_F(DisplayTest, SortsByOrderThenDepthAndGroupsAsOne) {
    AddTemplate("Dot", "SpriteRenderer: {sprite: fx/particles/dot}");
    Object& root = Spawn(R"(
children:
  Front: {extends: Dot, position: [0, 0, -50], SpriteRenderer: {sortingOrder: 1, saturation: 6}}
  Near: {extends: Dot, position: [0, 0, 20], SpriteRenderer: {saturation: 4}}
  Twin: {extends: Dot, position: [0, 0, 20], SpriteRenderer: {saturation: 5}}
  Rig:
    position: [0, 0, -1]
    SortingGroup: {}
    children:
      Hat: {extends: Dot, SpriteRenderer: {sortingOrder: 99, saturation: 3}}
      Leg: {extends: Dot, SpriteRenderer: {sortingOrder: -99, saturation: 2}}
  Far: {extends: Dot, position: [0, 0, -2], SpriteRenderer: {saturation: 1}}
  Away: {extends: Dot, position: [30, 0]}
  Masked: {extends: Dot, layer: Showcase}
)");
    Camera::Main()->cullingMask = LayerMask::Of({"Default"});
    EXPECT_THAT(DrawnInOrder(), ElementsAre(1, 2, 3, 4, 5, 6));

    // Outside the group, Hat's order of 99 counts against the whole scene and takes it from second
    // place to last, behind Front.
    root.FindChild("Rig/Hat")->SetParent(&root);
    root.FindChild("Near")->SetActive(false);
    root.FindChild("Far")->Destroy();
    RunFrames();
    EXPECT_THAT(DrawnInOrder(), ElementsAre(2, 5, 6, 3));
}

TEST_F(DisplayTest, OnlyACameraOverTheInterfaceDrawsAfterIt) {
    AddTemplate("Dot", "SpriteRenderer: {sprite: fx/particles/dot}");
    Object& root = Spawn(R"(
children:
  Road: {extends: Dot, SpriteRenderer: {saturation: 4}}
  Held: {extends: Dot, layer: Held, SpriteRenderer: {saturation: 3}}
  Lens: {position: [0, 0, 8], Camera: {viewWidth: 16, cullingMask: [Held], background: "#00000000", overInterface: true}}
)");
    // Without this mask the main camera would draw Held too, and the label 3 would appear twice.
    Camera::Main()->cullingMask = LayerMask::Of({"Default"});
    // The interface, told apart by its saturation of 1.
    Shared<Display>().OnDrawOverlay.Add(&root, [](DrawList& list) { list.AddBackground({1, 1, 1, 0.5f}); });
    EXPECT_THAT(DrawnInOrder(), ElementsAre(4, 1, 3));

    // The same lens now draws before the interface, though still after the main camera.
    root.FindChild("Lens")->Require<Camera>().overInterface = false;
    EXPECT_THAT(DrawnInOrder(), ElementsAre(4, 3, 1));
}

TEST_F(DisplayTest, KeepsTheViewsWidthBetweenTheBarsOfAWideWindow) {
    Shared<Display>().SetWindowSize(1000, 800);
    const Camera& camera = *Camera::Main();

    // The view is 600 pixels wide between bars of 200, so its 16 units make 37.5 pixels each.
    // World x -8 is then the left edge at 200, and y 4 lies 150 pixels from the middle at 400,
    // which gives 550. The third number is the depth from the camera, and the way back needs it to
    // restore z -2.
    EXPECT_EQ(camera.PixelRect(), (Rect{{200, 0}, {800, 800}}));
    EXPECT_FLOAT_EQ(camera.WorldView().Width(), 16);
    EXPECT_LT(Distance(camera.WorldToScreenPoint({-8, 4, -2}), {200, 550, 10}), 1e-3f);
    EXPECT_LT(Distance(camera.ScreenToWorldPoint({200, 550, 10}), {-8, 4, -2}), 1e-3f);
}

// The three sprites differ in blend, flash and saturation and draw on two kinds of picture, yet
// must share a single draw call. Four units are 135 pixels here, so they are probed at 135, 270
// and 405.
TEST_F(DisplayTest, BlendsFlashesAndGreysAcrossAtlasesInOneDrawCall) {
    Spawn(R"(
children:
  Glow: {position: [-4, 0], SpriteRenderer: {sprite: ui/kit/pixel, drawMode: Sliced, size: 2, color: "#FF0000", material: {blend: Additive}}}
  Flash: {SpriteRenderer: {sprite: icons/currency/gold, material: {flashAmount: 1, flashColor: "#00FF00"}}}
  Grey: {position: [4, 0], SpriteRenderer: {sprite: icons/currency/gold, saturation: 0}}
)");
    const Pixels picture = Picture();

    EXPECT_EQ(picture.At(135, 480), 0xFF8000FF);
    EXPECT_EQ(picture.At(270, 480), 0xFF00FF00);
    // Shift binds tighter than the mask, so this compares red with blue. They are equal in a grey,
    // but not in the gold icon's own colours.
    EXPECT_EQ(picture.At(405, 480) & 0xFF, picture.At(405, 480) >> 16 & 0xFF);
    EXPECT_EQ(picture.At(5, 5), kBackground);
    EXPECT_EQ(graphics->DrawCalls(), 1);
}

TEST_F(DisplayTest, EndlessSceneryHasNoSeamFarFromItsOrigin) {
    Spawn("{position: [0, -12], scale: [7.3, 1], SpriteRenderer: {sprite: zombiecity/scenery/sky, drawMode: Endless}}");
    // So far out, neighbouring floats are about 0.0005 apart, so positions counted from the
    // object's origin would lose precision and could show a seam.
    cameraObject->SetPositionXY({5000.37f, 0});
    const Pixels picture = Picture();

    // A row of bare background would be even as well, so the scenery must first be shown to cover
    // it. Row 880 is 400 pixels from the middle, about 11.85 units, close to the sprite's y of
    // -12.
    ASSERT_NE(picture.At(0, 880), kBackground);
    for (int x = 1; x < picture.width; ++x) ASSERT_EQ(picture.At(x, 880), picture.At(0, 880)) << x;
}

TEST_F(DisplayTest, PicturesSurviveTheTextureGrowing) {
    Spawn("SpriteRenderer: {sprite: icons/currency/gold, sortingOrder: 1, drawMode: Sliced, size: 8}");
    const Pixels before = Picture();
    const std::size_t firstBytes = graphics->TextureBytes();

    Object& crowd = scene->Create("Crowd");
    // One object carries a renderer for each sprite of the catalog, so a single SetActive hides
    // the whole crowd again.
    for (const Sprite sprite : Shared<SpriteCatalog>().All()) crowd.Add<SpriteRenderer>().sprite = sprite;
    Picture();
    crowd.SetActive(false);

    // Unless the texture has really grown, the comparison below would prove nothing.
    ASSERT_GT(graphics->TextureBytes(), firstBytes);
    EXPECT_TRUE(LookAlike(Picture(), before));
}

TEST_F(DisplayTest, WorldsLeftBehindGiveWayAndComeBack) {
    const SpriteCatalog& catalog = Shared<SpriteCatalog>();
    auto& scenery = scene->Create("Scenery").Add<SpriteRenderer>();
    Spawn("{position: [0, -5], SpriteRenderer: {sprite: icons/currency/gold}}");
    scenery.sprite = catalog.Find("zombiecity/scenery/far");
    const Pixels first = Picture();
    const std::size_t firstBytes = graphics->TextureBytes();

    // Maps each atlas number to one hidden object that holds the renderers of that atlas, so the
    // atlases can be shown one at a time.
    std::map<int, Object*> atlases;
    for (const Sprite sprite : catalog.All()) {
        // The reference is to the map's own slot, which starts as null for a new number, so the
        // object made below is stored in the map.
        Object*& atlas = atlases[sprite->atlas];
        if (!atlas) atlas = &scene->Create("Atlas");
        atlas->SetActive(false);
        atlas->Add<SpriteRenderer>().sprite = sprite;
    }
    // The scenery must stop using its atlas while the others take their turns, or it would have no
    // reason to give way. The gold icon stays in view throughout.
    scenery.sprite = {};
    for (const auto& [number, atlas] : atlases) {
        // The pause leaves the atlas shown before unused for three seconds before the next one
        // asks for room.
        RunSeconds(3);
        atlas->SetActive(true);
        Picture();
        atlas->SetActive(false);
    }
    scenery.sprite = catalog.Find("zombiecity/scenery/far");

    // The scenery may return to another place in the texture, hence the loose comparison. The
    // equal byte count shows that room was reused rather than added.
    EXPECT_TRUE(LookAlike(Picture(), first));
    EXPECT_EQ(graphics->TextureBytes(), firstBytes);
}

// At a tenth of its size the sprite still has to give the shader something to draw. The middle
// pixel need only differ from the background.
TEST_F(DisplayTest, AShaderFindsTheSmallerCopyOfAShrunkenSprite) {
    Spawn(
        "{scale: 0.1, SpriteRenderer: {sprite: tower/blocks/block-1, "
        "material: {shader: starburst, floats: {_GlowIntensity: 1}}}}");
    EXPECT_NE(Picture().At(270, 480), kBackground);
}

TEST_F(DisplayTest, AMissingShaderIsReportedOnceAndTheRestIsDrawn) {
    Spawn("SpriteRenderer: {sprite: fx/particles/dot, material: {shader: absent}}");
    Spawn("SpriteRenderer: {sprite: fx/particles/dot, material: {shader: starburst, floats: {_CoreIntensity: 1}}}");
    // This first picture already meets the absent shader. The second one below must not report it
    // again, so exactly one error is left to take.
    Picture();

    EXPECT_NE(Picture().At(270, 480), kBackground);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("absent.frag")));
}

}  // namespace
}  // namespace pellowin
