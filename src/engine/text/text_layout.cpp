/*
 * Turns a marked-up text into positioned glyphs and sprites, and draws them. `Builder` works
 * through fonts, widths, font size, line breaks and positions in that order, each step reading
 * what the earlier ones left in its fields. Widths are in ems, so trying another font size needs
 * no new shaping. Drawing then only walks the finished marks, in layers from back to front.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <span>

#include "engine/assets/assets.h"
#include "engine/render/draw_list.h"
#include "engine/text/inline_sprites.h"
#include "engine/text/rich_text.h"
#include "engine/text/typeface.h"

namespace pellowin {
namespace {

/// A script's vertical measures, in ems.
struct LineMetrics {
    float pitch;
    float middle;  ///< How far above the baseline its letters look centred.
};
constexpr LineMetrics kLatinLine{1.15f, 0.35f};
constexpr LineMetrics kPersianLine{1.4f, 0.27f};
constexpr float kLineHeight = 1;
constexpr float kInlineSpriteSide = 1.15f;
constexpr float kFitTolerance = 1.001f;
// Each step halves the range: between 20 and 40, seven steps narrow it to about 0.16.
constexpr int kFitSteps = 7;

bool IsPersian(char32_t code) {
    return (code >= 0x0600 && code <= 0x06FF) || (code >= 0xFB50 && code <= 0xFDFF) ||
           (code >= 0xFE70 && code <= 0xFEFC);
}

bool IsPersianLetter(char32_t code) {
    // Digits and their signs count as Persian for the choice of font, but a paragraph made only of
    // them stays left to right.
    const bool numeric = (code >= 0x0660 && code <= 0x066C) || (code >= 0x06F0 && code <= 0x06F9);
    return IsPersian(code) && !numeric;
}

bool IsLatin(char32_t code) {
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

/// Joiners and direction marks, which steer shaping and have no picture.
bool IsInvisible(char32_t code) {
    return (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2060 && code <= 0x2069);
}

Sprite InlineSprite(int number) {
    // An ordinary character has number -1 and returns before the asset is loaded.
    return number < 0 ? Sprite() : Shared<Assets>().Load<InlineSprites>(InlineSprites::kPath).Find(number);
}

/// The resolution of the glyphs for an em of `shown` window pixels. Small ones get about two texels a pixel, which the
/// sampler averages into clean edges wherever they land. The steps are coarse, so that a pulsing text reuses them.
int RasterSize(float shown) {
    constexpr int kSizes[] = {16, 22, 30, 42, 58, 80, 112, 156, 220};
    constexpr float kOversampling = 1.45f;
    constexpr float kMostExtraPixels = 18;
    // The factor rules up to 40 pixels and the fixed extra beyond: 20 wants 29 and gets 30, while
    // 60 wants 78 and gets 80.
    const float wanted = std::min(shown * kOversampling, shown + kMostExtraPixels);
    // The search stops one short of the end, so anything above the largest size gets that size.
    return *std::find_if(std::begin(kSizes), std::end(kSizes) - 1,
                         [&](int size) { return static_cast<float>(size) >= wanted; });
}

}  // namespace

/// Shapes each paragraph once to measure it, finds the size and the line breaks from those widths, and then shapes the
/// lines. Lengths are in ems until the marks are placed.
class TextLayout::Builder {
public:
    Builder(const Typeface& typeface, const TextStyle& style, Vec2 box, TextLayout& layout)
        : typeface(typeface), style(style), box(box), layout(layout) {}

    void Build(std::string_view text) {
        characters = ParseRichText(text);
        if (characters.empty()) return;
        ChooseFonts();
        MeasureParagraphs();
        layout.fontSize = ChooseSize();
        // The lines have to be broken again, because the last size that `ChooseSize` tried may be
        // one that it rejected.
        layout.overflows = !BreakLines(layout.fontSize);
        layout.lineCount = static_cast<int>(lines.size());
        PlaceLines();
    }

private:
    /// A paragraph, or one line of it.
    struct Run {
        // Indices into `characters`, with `end` excluded.
        std::size_t begin = 0;
        std::size_t end = 0;
        bool rightToLeft = false;
    };

    // Spaces, punctuation and other characters of neither script keep the font of the text before
    // them, or the style's font at the start. A character that this font lacks borrows the other
    // font for itself alone. Joiners and marks are exempt, so that they stay in the same font as
    // the letters they steer.
    void ChooseFonts() {
        Font font = style.font;
        for (const RichCharacter& character : characters) {
            const char32_t code = character.code;
            if (IsPersian(code)) font = Font::Persian;
            if (IsLatin(code)) font = Font::Latin;
            const Font other = font == Font::Latin ? Font::Persian : Font::Latin;
            fonts.push_back(typeface.Has(font, code) || IsInvisible(code) ? font : other);
            codes.push_back(code);
        }
    }

    void MeasureParagraphs() {
        advances.resize(codes.size());
        // The `<=` gives a text that ends in a line break its last, empty paragraph: "a" and a
        // break make two lines.
        for (std::size_t begin = 0; begin <= codes.size();) {
            Run paragraph{begin, begin};
            for (; paragraph.end < codes.size() && codes[paragraph.end] != '\n'; ++paragraph.end) {
                paragraph.rightToLeft |= IsPersianLetter(codes[paragraph.end]);
            }
            // Several glyphs may belong to one character, so their widths add up. A character
            // without a glyph of its own keeps the width 0.
            for (const ShapedGlyph& glyph : Shape(paragraph)) advances[glyph.character] += glyph.advance;
            // One right-to-left paragraph sets the line measures for the whole text.
            if (paragraph.rightToLeft) metrics = kPersianLine;
            paragraphs.push_back(paragraph);
            begin = paragraph.end + 1;
        }
    }

    std::vector<ShapedGlyph> Shape(const Run& run) const {
        const std::size_t length = run.end - run.begin;
        auto glyphs = typeface.Shape(std::span(codes).subspan(run.begin, length),
                                     std::span(fonts).subspan(run.begin, length), run.rightToLeft);
        for (ShapedGlyph& glyph : glyphs) {
            // The typeface counts from the start of the run; the rest of the builder counts from
            // the start of the text.
            glyph.character += run.begin;
            if (characters[glyph.character].sprite >= 0) glyph.advance = kInlineSpriteSide;
        }
        return glyphs;
    }

    float ChooseSize() {
        if (!style.shrinkToFit || BreakLines(style.fontSize)) return style.fontSize;
        float tooLarge = style.fontSize;
        // The lower bound is not tried first. If no size above it fits, it is returned anyway, and
        // `Build` then records the overflow.
        float size = style.minFontSize > 0 ? std::min(style.minFontSize, tooLarge) : tooLarge / 2;
        for (int step = 0; step < kFitSteps; ++step) {
            // `size` rises to each middle that fits, and `tooLarge` drops to each that does not.
            // From 20 and 40, a fit at 30 leads to 35 next, a failure to 25.
            const float middle = (size + tooLarge) / 2;
            (BreakLines(middle) ? size : tooLarge) = middle;
        }
        return size;
    }

    /// Fills `lines` for one font size, and tells whether they fit the box with every word whole.
    bool BreakLines(float size) {
        // Converts a side of the box to ems: 200 at size 20 is 10, or 10.01 with the tolerance. A
        // side of 0 or less sets no limit.
        const auto room = [size](float side) { return side > 0 ? side / size * kFitTolerance : kUnlimited; };
        lines.clear();
        bool fits = true;
        // `&=` does not stop at the first failure, so `lines` is complete even when the text does
        // not fit.
        for (const Run& paragraph : paragraphs) fits &= BreakParagraph(paragraph, room(box.x));
        return fits && BlockHeight() <= room(box.y);
    }

    bool BreakParagraph(Run rest, float room) {
        bool fits = true;
        // The body runs at least once, so that an empty paragraph still takes up a line.
        do {
            std::size_t end = FittingEnd(rest, room);
            if (end < rest.end) {
                // If "ab cd" has room for four characters of equal width, `end` is 4, at the 'd',
                // and the last space is at 2. The line becomes "ab", and the rest starts at 3.
                const std::size_t space = style.wrap ? LastSpace(rest.begin, end) : rest.begin;
                fits &= space > rest.begin;
                if (!style.wrap) end = rest.end;
                // A word longer than the line is cut where the room ends, but after one character
                // at least; otherwise a very narrow box would loop forever.
                end = space > rest.begin ? space : std::max(end, rest.begin + 1);
            }
            Run line{rest.begin, end, rest.rightToLeft};
            while (line.end > line.begin && codes[line.end - 1] == ' ') --line.end;
            lines.push_back(line);
            rest.begin = end;
            while (rest.begin < rest.end && codes[rest.begin] == ' ') ++rest.begin;
        } while (rest.begin < rest.end);
        return fits;
    }

    /// The first character of `run` that has no room; spaces may hang over the edge.
    std::size_t FittingEnd(const Run& run, float room) const {
        float width = 0;
        for (std::size_t i = run.begin; i < run.end; ++i) {
            width += advances[i];
            if (width > room && codes[i] != ' ') return i;
        }
        return run.end;
    }

    /// `begin` when there is none after it.
    std::size_t LastSpace(std::size_t begin, std::size_t last) const {
        while (last > begin && codes[last] != ' ') --last;
        return last;
    }

    float Pitch() const { return metrics.pitch * style.lineSpacing; }
    // Three Latin lines at spacing 1 take 2 * 1.15 + 1 = 3.3 ems. There is at least one line by
    // now, so the subtraction cannot wrap.
    float BlockHeight() const { return static_cast<float>(lines.size() - 1) * Pitch() + kLineHeight; }

    void PlaceLines() {
        const auto alignment = static_cast<int>(style.alignment);
        // The alignment counts along rows of three from the top left. 5 is column 2 of row 1,
        // which gives {1, 0.5}: the right edge, halfway up.
        const Vec2 anchor{static_cast<float>(alignment % 3) / 2, 1 - static_cast<float>(alignment / 3) / 2};
        const Vec2 origin = Vec2{std::max(box.x, 0.0f), std::max(box.y, 0.0f)} * anchor;
        const float size = layout.fontSize;
        // With y pointing up, a block 40 high centred in a box of 100 has its top at 50 + 40 * 0.5
        // = 70.
        const float top = origin.y + BlockHeight() * size * (1 - anchor.y);

        float middle = top - kLineHeight / 2 * size;
        float widest = 0;
        for (const Run& line : lines) {
            // Shaped anew, because letters may take other forms at a line's ends than inside the
            // paragraph. The new widths also decide the alignment.
            const std::vector<ShapedGlyph> glyphs = Shape(line);
            float width = 0;
            for (const ShapedGlyph& glyph : glyphs) width += glyph.advance * size;
            Vec2 pen{origin.x - width * anchor.x, middle};
            for (const ShapedGlyph& glyph : glyphs) {
                Place(glyph, pen);
                // The pen advances even when `Place` adds no mark, so a missing glyph leaves a
                // gap.
                pen.x += glyph.advance * size;
            }
            widest = std::max(widest, width);
            middle -= Pitch() * size;
        }
        const float left = origin.x - widest * anchor.x;
        layout.bounds = {{left, top - BlockHeight() * size}, {left + widest, top}};
    }

    /// `pen` is on the middle of the line.
    void Place(const ShapedGlyph& glyph, Vec2 pen) {
        const RichCharacter& character = characters[glyph.character];
        Mark mark{.font = fonts[glyph.character],
                  .glyph = glyph.index,
                  .sprite = InlineSprite(character.sprite),
                  .color = character.color,
                  .character = glyph.character};
        if (!mark.sprite && (glyph.index == 0 || character.sprite >= 0)) {
            layout.missing += character.code;
            return;
        }
        // A sprite's position is its centre, half its width to the right of the pen. A glyph's is
        // on the baseline, which lies `middle` ems below the pen.
        const Vec2 offset = mark.sprite ? Vec2{kInlineSpriteSide / 2, 0} : glyph.offset - Vec2{0, metrics.middle};
        mark.position = pen + offset * layout.fontSize;
        layout.marks.push_back(mark);
    }

    const Typeface& typeface;
    const TextStyle& style;
    Vec2 box;
    TextLayout& layout;

    // This and the next three lists share one index per character.
    std::vector<RichCharacter> characters;
    std::vector<std::uint32_t> codes;
    std::vector<Font> fonts;
    std::vector<float> advances;
    std::vector<Run> paragraphs;
    std::vector<Run> lines;
    LineMetrics metrics = kLatinLine;
};

TextLayout::TextLayout(const Typeface& typeface, std::string_view text, const TextStyle& style, Vec2 box) {
    // Later steps divide by the font size, so a size of 0 or less leaves the layout empty.
    if (style.fontSize > 0) Builder(typeface, style, box, *this).Build(text);
}

void TextLayout::Draw(DrawList& list, Typeface& typeface, const Matrix& transform, const TextStyle& style,
                      const Paint& paint) const {
    // One em more on each side covers outlines, shadows and letters that reach beyond the measured
    // bounds.
    const Rect reach = Rect::Around(bounds.Center(), bounds.Size() + Vec2{2, 2} * fontSize);
    if (paint.color.a <= 0 || !list.Clip().Overlaps((list.View() * transform).ApplyToRect(reach))) return;
    typeface.Trim(list.Frame());

    // Ink shows through fading letters, and its layers add up, so it has to fade sooner than they do.
    Paint ink = paint;
    // The text's alpha counts twice: at 0.5, an opaque outline is drawn at 0.25.
    ink.color = style.outlineColor.WithAlpha(style.outlineColor.a * paint.color.a * paint.color.a);
    if (style.shadow != 0) {
        DrawGlyphs(list, typeface, transform * Matrix{.origin = {0, -style.shadow * fontSize}}, style.outline, ink,
                   false);
    }
    if (style.outline > 0) DrawGlyphs(list, typeface, transform, style.outline, ink, false);
    DrawGlyphs(list, typeface, transform, 0, paint, true);

    Paint untinted = paint;
    // Sprites keep their own colours and take only the alpha of the text.
    untinted.color = kWhite.WithAlpha(paint.color.a);
    for (const Mark& mark : marks) {
        if (!mark.sprite) continue;
        const Vec2 shape = mark.sprite->bounds.Size();
        // Fits the longer side to 1.15 ems and keeps the proportions: at font size 20, a picture
        // of 64 by 32 becomes 23 by 11.5.
        const Vec2 size = shape * (kInlineSpriteSide * fontSize / std::max(shape.x, shape.y));
        list.AddRect(transform, Rect::Around(mark.position, size), mark.sprite, untinted);
    }
}

void TextLayout::DrawGlyphs(DrawList& list, Typeface& typeface, const Matrix& transform, float stroke, Paint paint,
                            bool useTagColors) const {
    // The length of the transformed up vector is the scale from text units to window pixels, so a
    // glyph's resolution follows its size on the screen.
    const int pixelSize = RasterSize(list.View().ApplyToVector(transform.up).XY().Length() * fontSize);
    const Color plain = paint.color;
    for (const Mark& mark : marks) {
        if (mark.sprite) continue;
        // `paint` is this method's own copy and is overwritten for each mark, so `plain` has to
        // keep the original. A tag's alpha multiplies with it: 0.5 in a text at 0.5 gives 0.25.
        paint.color = useTagColors && mark.color ? mark.color->WithAlpha(mark.color->a * plain.a) : plain;
        const GlyphImage& image = typeface.Image(mark.font, mark.glyph, pixelSize, stroke);
        const Rect area{mark.position + image.bounds.min * fontSize, mark.position + image.bounds.max * fontSize};
        list.AddStencil(transform, area, image.stencil, paint);
    }
}

}  // namespace pellowin
