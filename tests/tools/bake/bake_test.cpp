/*
 * Tests the baking tools on small inputs written to a temporary folder: SVG sheets become sprites
 * and an index, jobs are skipped or repeated, mistakes are reported with their place, and a sound
 * is cut into a loop. The sprite test goes the whole way, from AtlasJobs through RunJobs to
 * WriteSpriteIndex, while the others call one step directly.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "atlas.h"
#include "platform/temporary_folder.h"
#include "sheet.h"
#include "sound_script.h"

namespace pellowin {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Sheet(const std::string& groups) {
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 9'><defs>\n" + groups + "</defs></svg>";
}

TEST(Bake, IndexesSpritesByInkOrByBox) {
    const TemporaryFolder folder;
    folder.Write("art/ui/kit.svg", Sheet(R"(
        <g id="_shape"><rect x="-10" y="-30" width="20" height="30"/></g>
        <g id="inked"><use href="#_shape"/></g>
        <g id="boxed" data-box="-20 -20 40 20" data-scale="0.5" data-slice="1 2 3 4"><use href="#_shape"/></g>)"));

    ASSERT_TRUE(RunJobs(AtlasJobs(folder / "art", folder / "out"), folder / "out"));
    WriteSpriteIndex(folder / "out");

    // The inked sprite is its 20 x 30 shape plus one pixel on each side, so 22 x 32, and the SVG
    // origin lands at 10 + 1 and 30 + 1. The boxed one is 40 x 20 at scale 0.5, so 20 x 10 with
    // its origin at 10, 10 and no margin. Slices stay unscaled, and `_shape` gets no line of its
    // own.
    EXPECT_EQ(folder.Read("out/sprites.tsv"),
              "ui/kit/inked\t22\t32\t11\t31\t1\t0\t0\t0\t0\n"
              "ui/kit/boxed\t20\t10\t10\t10\t0.5\t1\t2\t3\t4\n");
    EXPECT_TRUE(exists(folder / "out/sprites/ui/kit/boxed.png"));
}

TEST(Bake, RunsAJobOnlyWhenOutdatedAndClearsUpAfterIt) {
    const TemporaryFolder folder;
    int runs = 0;
    // The job writes its run number and names its output relative to the output directory, as
    // RunJobs expects.
    const std::vector<Job> jobs{{"copy", {folder / "in"}, [&] {
                                     folder.Write("out/made", std::to_string(++runs));
                                     return std::vector<Path>{"made"};
                                 }}};
    const auto runsAfterWriting = [&](const std::string& input) {
        folder.Write("in", input);
        RunJobs(jobs, folder / "out");
        return runs;
    };

    EXPECT_EQ(runsAfterWriting("a"), 1);
    EXPECT_EQ(runsAfterWriting("a"), 1);
    EXPECT_EQ(runsAfterWriting("b"), 2);
    // The input is unchanged here, so only the missing output can cause the third run.
    remove(folder / "out/made");
    EXPECT_EQ(runsAfterWriting("b"), 3);
    // With no jobs left, the receipt of "copy" belongs to nobody, and what it lists is deleted.
    RunJobs({}, folder / "out");
    EXPECT_FALSE(exists(folder / "out/made"));
}

TEST(Bake, NamesMistakesInSheets) {
    const TemporaryFolder folder;
    for (const auto& [groups, message] : {
             std::pair{"<g id='a'><use href='#gone'/></g>", "line 2: nothing has the id #gone"},
             {"<g id='a' data-box='0 0 5'/>", "line 2: expected 4 number(s) in data-box"},
             {"<g id='a'/><g id='a'/>", "a second sprite named a"},
             {"<g id='a'/>", "draws nothing"},
             {"<g id='a'>", "sheet.svg: line 2"},
         }) {
        folder.Write("sheet.svg", Sheet(groups));
        EXPECT_THAT([&] { DrawSheet(folder / "sheet.svg", 100); }, ThrowsMessage<std::exception>(HasSubstr(message)));
    }
}

TEST(Bake, NamesMistakesInSoundScripts) {
    const TemporaryFolder folder;
    for (const auto& [voice, message] : {
             std::pair{"{synth: 1 noise, gian: 2}", "line 3: unknown key gian"},
             {"{synth: 1 noise, gain: loud}", "line 3: expected a number, found \"loud\""},
             {"{synth: 1 noise, notes: ceg}", "exactly one of"},
             {"{synth: 1 noise, steady: true}", "only a loop"},
         }) {
        folder.Write("script.yaml", std::string("beep:\n  voices:\n    - ") + voice);
        EXPECT_THAT([&] { ReadSoundScripts(folder / "script.yaml"); },
                    ThrowsMessage<std::exception>(HasSubstr(message)));
    }
}

TEST(Bake, SplicesALoopWithoutAStepAtTheSeam) {
    constexpr float kStep = 0.01f;  // No whole number of these cycles fits the loop.
    Waveform tone;
    // 12000 frames leave 3000 to spare beyond the loop of 9000.
    for (int frame = 0; frame < 12000; ++frame) tone.samples.push_back(std::sin(kStep * static_cast<float>(frame)));

    const Waveform loop = tone.Spliced(9000);

    ASSERT_EQ(loop.Frames(), 9000u);
    // When the loop repeats, the last sample is followed by the first. Neighbouring samples of
    // this sine differ by at most kStep, so two steps are allowed. Merely cutting off the first
    // 9000 frames would fail, with a jump of about 0.9.
    EXPECT_NEAR(loop.samples.front(), loop.samples.back(), 2 * kStep);
}

}  // namespace
}  // namespace pellowin
