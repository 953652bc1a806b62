/*
 * Lays out text and checks the order, shape and colour of its marks, its wrapping and shrinking,
 * and the characters it reports as missing. Most tests read the layout object directly, while the
 * last spawns a text in the world and reads pixels. Text types are registered by the fixture, so
 * they exist before any test spawns a text.
 */
#include "engine/text/text_layout.h"
#include "engine/text/text_types.h"
#include "engine/text/typeface.h"
#include "support/drawing_test.h"

namespace pellowin {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public DrawingTest {
protected:
    TextLayoutTest() { AddTextTypes(Types()); }

    // With the default box the text is laid out at its natural size, which the wrapping test uses
    // to measure a word.
    static TextLayout Lay(std::string_view text, Vec2 box = {}, const TextStyle& style = {}) {
        return {Shared<Typeface>(), text, style, box};
    }

    // Marks come in the order they are seen, and each names its character by its place in the text
    // as typed. Characters are counted, not bytes.
    static std::vector<std::size_t> LeftToRight(std::string_view text) {
        const TextLayout layout = Lay(text);
        std::vector<std::size_t> order;
        for (const TextLayout::Mark& mark : layout.Marks()) order.push_back(mark.character);
        return order;
    }
};

TEST_F(TextLayoutTest, OrdersAndJoinsMixedScripts) {
    // The line runs from right to left, so the Latin word, typed last, stands leftmost. It and the
    // number keep their own left to right order, while the first two letters come out reversed.
    EXPECT_THAT(LeftToRight("در ۱۲ ok"), ElementsAre(6, 7, 5, 3, 4, 2, 1, 0));
    // The whole tag counts as one character, number 0, and the fraction must not be turned round.
    EXPECT_THAT(LeftToRight("<sprite=1> ۳/۱۰"), ElementsAre(0, 1, 2, 3, 4, 5));
    const unsigned isolated = Lay("ب").Marks()[0].glyph;
    const TextLayout joined = Lay("ب<color=#FF0000>بب</color>");
    // A tag between two letters must not break their joining, so none of the three may take the
    // shape it has alone. The leftmost mark is the last letter, hence red, and mark 2 is the first
    // letter, with no colour of its own.
    for (const TextLayout::Mark& mark : joined.Marks()) EXPECT_NE(mark.glyph, isolated);
    EXPECT_EQ(joined.Marks()[0].color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(joined.Marks()[2].color);
}

TEST_F(TextLayoutTest, WrapsThenShrinksThenReportsOverflow) {
    const std::string_view text = "towers roll onward";
    const float word = Lay("onward").Size().x;
    const struct {
        Vec2 box;
        int lines;
        bool shrunk, overflows;
    } cases[] = {{{word * 4, 50}, 1, false, false},
                 {{word, 200}, 3, false, false},
                 {{word * 2, 45}, 1, true, false},
                 {{word * 0.8f, 200}, 3, true, false},
                 {{word * 0.7f, 30}, 2, true, true}};
    // Two words of width hold the text in two lines, but a height of 45 has no room for them, so
    // it shrinks onto one. At 0.8 of a word "onward" cannot be broken and shrinks instead. The
    // last box is too small even at the smallest size.
    for (const auto& [box, lines, shrunk, overflows] : cases) {
        SCOPED_TRACE(box.x / word);
        const TextLayout layout = Lay(text, box);
        EXPECT_EQ(layout.LineCount(), lines);
        EXPECT_EQ(layout.FontSize() < 40, shrunk);
        EXPECT_EQ(layout.Overflows(), overflows);
        // The width holds even for the overflowing case, so what spills over there is height.
        EXPECT_LE(layout.Size().x, box.x + 1);
    }
}

TEST_F(TextLayoutTest, ReportsOnlyWhatNoFontHas) {
    EXPECT_EQ(Lay("می\u200Cشود، ۵۰٪ «Go» ×2\n…").MissingCharacters(), U"");
    // A sprite number that does not exist is reported as the object replacement character, next to
    // the letter no font has.
    EXPECT_EQ(Lay("a中<sprite=999>").MissingCharacters(), U"中\uFFFC");
}

TEST_F(TextLayoutTest, SurvivesHostileText) {
    // Broken tags, numbers out of range, invalid UTF-8, direction marks and joiners. The braces
    // round the null character make a string of length one, where a plain literal would give an
    // empty one.
    const std::vector<std::string> pieces{
        "<",          ">",      "<color=#12", "<color=#FF0000>",  "</color>", "<sprite=-1>", "<sprite=99999999999>",
        "<sprite=1>", "\xFF",   "\xE2\x80",   "\xF7\xBF\xBF\xBF", {'\0'},     "\n",          " ",
        "لا",         "\u064B", "\u202E",     "\u2067",           "\u200D",   "(",           "W"};
    // A fixed seed makes a failing round repeatable.
    Rng random(1);
    DrawList list;
    for (int round = 0; round < 200; ++round) {
        std::string text;
        // The first round is one very long text, the others are short and may be empty.
        for (int i = round == 0 ? 20000 : random.Range(0, 40); i > 0; --i)
            text += pieces[random.NextBits() % pieces.size()];
        // The width may also be zero or negative.
        const TextLayout layout = Lay(text, {random.Range(-10.0f, 90.0f), 50});
        list.Reset({100, 100});
        layout.Draw(list, Shared<Typeface>(), {}, {}, {});
        EXPECT_TRUE(std::isfinite(layout.Size().Length()));
    }
}

TEST_F(TextLayoutTest, DrawsLettersInsideAnInkOutline) {
    Spawn("WorldText: {text: I, fontSize: 4}");
    const Pixels picture = Picture();

    // Walks right from the middle of the letter to the first pixel that is not pure white. The six
    // pixels beyond that step over the blended rim into the outline.
    int edge = 270;
    while (picture.At(edge, 480) == 0xFFFFFFFF) ++edge;
    EXPECT_GT(edge, 275);
    EXPECT_EQ(picture.At(edge + 6, 480), 0xFF38162B);
}

}  // namespace
}  // namespace pellowin
