/*
 * Checks the renderer that draws damage numbers as one instanced draw: how many instances it asks
 * for, which spawns it refuses, when it switches itself off and what ends up on screen. Most tests
 * look at the composed draw and the log without rendering, and swap the fake device's graphics
 * report to play a weaker device. The others render a picture and compare single pixels.
 */
#include <cstring>

#include "core/enum_names.h"
#include "engine/text/text_locale.h"
#include "game/combat/combat_types.h"
#include "game/combat/popnumbers/gpu_pop_number_renderer.h"
#include "support/drawing_test.h"

namespace pellowin {
namespace {

using testing::HasSubstr;

class PopNumbersTest : public DrawingTest {
protected:
    PopNumbersTest() { AddCombatTypes(Types()); }

    // The overrides are fields in the scene's text format, laid over those of the PopNumbers
    // template.
    GpuPopNumberRenderer& Make(const std::string& overrides = "") {
        return Spawn("{extends: PopNumbers, GpuPopNumberRenderer: {" + overrides + "}}")
            .Require<GpuPopNumberRenderer>();
    }

    // Advances a frame first, so calling it twice looks at two different frames. Without a draw it
    // returns an empty one, which the tests see as an instance count of 0.
    InstancedDraw NextDraw() {
        RunFrames();
        const auto draws = Shared<Display>().Compose().InstancedDraws();
        return draws.empty() ? InstancedDraw{} : draws.front().draw;
    }
};

TEST_F(PopNumbersTest, DrawsOnceToWarmUpAndThenOnlyWhileANumberLives) {
    GpuPopNumberRenderer& numbers = Make("capacity: 128, lifetime: 0.8");
    // Eight instances are the share of one number, as the full buffer below shows with 128 * 8.
    EXPECT_EQ(NextDraw().instanceCount, 8);
    EXPECT_EQ(NextDraw().instanceCount, 0);

    for (int i = 0; i < 128; ++i) numbers.Spawn(1, {}, false);
    // One more than the capacity: it takes the place of the oldest number at the start of the
    // buffer, and the count stays at 128. A lone digit 7 packs to the value 7.
    numbers.Spawn(7, {}, true);
    const InstancedDraw draw = NextDraw();
    EXPECT_EQ(draw.instanceCount, 128 * 8);
    PopupGpuData oldest;
    // Copied out because the buffer holds raw bytes, which must not be read through a pointer to
    // another type.
    std::memcpy(&oldest, draw.buffer.bytes.data(), sizeof oldest);
    EXPECT_EQ(oldest.PackedGlyphs, 7u);
    EXPECT_NE(oldest.Color, kWhite);

    RunSeconds(0.8);
    EXPECT_EQ(NextDraw().instanceCount, 0);
}

TEST_F(PopNumbersTest, RefusesWhatTheCameraCannotSee) {
    GpuPopNumberRenderer& numbers = Make("maxDistanceFromCamera: 30, prewarmOnEnable: false");
    // The sideways limit lies between 9.5, accepted below, and 9.7. Warming up is switched off so
    // that a count of 0 proves that refused numbers leave nothing to draw.
    const std::pair<Vec3, std::string> cases[] = {
        {{0, 0, 9}, "behind camera"}, {{9.7f, 0}, "outside camera"}, {{0, 0, -23}, "farther than"}};
    for (const auto& [position, reason] : cases) {
        EXPECT_FALSE(numbers.Spawn(1, position, false));
        EXPECT_THAT(numbers.LastFailureReason(), HasSubstr(reason));
    }
    EXPECT_EQ(NextDraw().instanceCount, 0);
    EXPECT_TRUE(numbers.Spawn(1, {9.5f, 0}, false));
    EXPECT_EQ(numbers.LastFailureReason(), "");
}

TEST_F(PopNumbersTest, StaysOffAfterOneLogLineUntilEnabledAgain) {
    GpuPopNumberRenderer& numbers = Make();
    // Taken away after the renderer was made, so it is noticed while running. Three frames must
    // still log a single line.
    device.graphics->vertexShadersReadBuffers = false;
    RunFrames(3);
    *device.graphics = {};

    // The device is whole again by now, so the refusal comes from the remembered failure. Only
    // switching the component off and on makes it check anew.
    EXPECT_FALSE(numbers.Spawn(1, {}, false));
    EXPECT_THAT(logged,
                testing::ElementsAre("GPU pop numbers disabled: vertex shaders cannot read a structured buffer."));
    numbers.SetEnabled(false);
    numbers.SetEnabled(true);
    EXPECT_TRUE(numbers.Spawn(1, {}, false));
}

TEST_F(PopNumbersTest, ADeviceThatLacksWhatTheyNeedTurnsTheNumbersOffAndSaysWhy) {
    Material material;
    material.shader = "pop_numbers";
    const std::pair<GraphicsReport, std::string> cases[] = {
        {{.instancing = false}, "GPU instancing is unsupported"},
        {{.computeBuffers = false}, "structured-buffer/compute-class features are unsupported"},
        {{.shaderLevel = 35}, "shader level 35 is below 45"},
        {{.vertexShadersReadBuffers = false}, "vertex shaders cannot read a structured buffer"},
        {{.api = GraphicsApi::OpenGLCore}, "Android graphics API OpenGLCore is not enabled for this renderer"},
        // The first check that fails gives the reason.
        {{.api = GraphicsApi::OpenGLES2, .instancing = false, .shaderLevel = 20}, "GPU instancing is unsupported"},
        {{.computeBuffers = false, .shaderLevel = 0, .vertexShadersReadBuffers = false},
         "structured-buffer/compute-class features are unsupported"},
        {{.shaderLevel = 20, .vertexShadersReadBuffers = false}, "shader level 20 is below 45"},
        {{.api = GraphicsApi::Unknown, .vertexShadersReadBuffers = false},
         "vertex shaders cannot read a structured buffer"},
    };
    // The log is cleared and the renderer destroyed in each round, so the one expected line
    // belongs to the current case. It also shows that neither the refused spawn nor
    // IsPlatformSupported logs a line of its own.
    for (const auto& [graphics, reason] : cases) {
        *device.graphics = graphics;
        logged.clear();
        GpuPopNumberRenderer& numbers = Make();
        EXPECT_FALSE(numbers.Spawn(1, {}, false));
        EXPECT_FALSE(GpuPopNumberRenderer::IsPlatformSupported(&material));
        EXPECT_EQ(NextDraw().instanceCount, 0);
        EXPECT_THAT(logged, testing::ElementsAre("GPU pop numbers disabled: " + reason + "."));
        numbers.GetObject().Destroy();
    }

    *device.graphics = {.api = GraphicsApi::Vulkan};
    EXPECT_TRUE(Make().Spawn(1, {}, false));
}

TEST_F(PopNumbersTest, StayOnWithWhatTheContextOfThisMachineReports) {
    Picture();
    const GraphicsReport& report = graphics->Report();
    EXPECT_EQ(NameOf(report.api), "OpenGLES3");
    // The lowest level that passes, as the reason for refusal reads "below 45".
    EXPECT_EQ(report.shaderLevel, 45);

    *device.graphics = report;
    EXPECT_TRUE(Make().Spawn(1, {}, false));
    EXPECT_THAT(logged, testing::IsEmpty());
}

TEST_F(PopNumbersTest, TheShaderPutsTheNumberAtItsAnchor) {
    GpuPopNumberRenderer& numbers = Make("risePixels: 0, horizontalDriftPixels: 0");
    Picture();
    numbers.Spawn(1, {4, 0}, Color{0, 1, 0, 1}, 3);
    RunSeconds(0.3);

    // Rise and drift are 0, so the number stays where it was put. Opaque green reads the same
    // whether red or blue comes first in the pixel.
    EXPECT_EQ(Picture().At(408, 480), 0xFF00FF00);
}

TEST_F(PopNumbersTest, FollowsTheDigitsOfTheLanguage) {
    GpuPopNumberRenderer& numbers = Make("risePixels: 0, horizontalDriftPixels: 0");
    numbers.Spawn(0, {}, Color{0, 1, 0, 1}, 3);
    RunSeconds(0.3);
    // A Western zero is a ring and a Persian one a dot.
    EXPECT_NE(Picture().At(270, 480), 0xFF00FF00);

    // The converter returns its text unchanged, so it is the presence of a converter that switches
    // the glyphs. The number already on screen must change without being spawned again.
    Shared<TextLocale>().Set({.convertDigits = [](std::string_view text) { return std::string(text); }});
    RunFrames();
    EXPECT_EQ(Picture().At(270, 480), 0xFF00FF00);
}

}  // namespace
}  // namespace pellowin
