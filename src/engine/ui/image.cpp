/*
 * Draws a sprite or a plain colour over the laid-out rectangle. Drawing first skips what cannot be
 * seen, then combines the inherited look with the image's own colour, material and saturation. The
 * mode then decides the geometry: stretching may slice the sprite by its borders, while the other
 * modes work from the size of its art.
 */
#include "engine/ui/image.h"

#include <algorithm>

namespace pellowin {
namespace {

bool HasBorders(Sprite sprite) {
    return sprite && sprite->borderMin + sprite->borderMax != Vec2{};
}

}  // namespace

void Image::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    fields.Add("sprite", sprite);
    fields.Add("mode", mode);
    fields.Add("fillAmount", fillAmount);
    fields.Add("fillFrom", fillFrom);
    fields.Add("pixelSize", pixelSize);
    fields.Add("saturation", saturation);
    fields.Add("material", material);
}

void Image::SetNativeSize() {
    if (sprite) GetRect().SetSize(sprite->bounds.Size());
}

void Image::OnCreate() {
    const RectTransform& area = GetRect();
    // Equal anchors give the rectangle no size of its own. A stretched one may well have a zero
    // delta, and must keep its size.
    if (area.GetAnchors().min == area.GetAnchors().max && area.SizeDelta() == Vec2{}) SetNativeSize();
}

void Image::Draw(DrawList& list, const Matrix& transform, const Look& look) {
    const Rect& area = GetRect().LaidOutRect();
    if (Alpha() <= 0 || fillAmount <= 0 || area.IsEmpty() || !transform.ApplyToRect(area).Overlaps(list.Clip())) return;

    Paint paint = look.Apply(Paint::Of(GetColor(), material));
    paint.saturation *= saturation;
    const Sprite shown = overrideSprite ? overrideSprite : sprite;
    // A plain colour always goes this way, since the modes below need the size of a sprite.
    if (!shown || mode == ImageMode::Stretch) return DrawStretched(list, transform, shown, paint);

    const Vec2 art = shown->bounds.Size();
    const Vec2 ratio{area.Width() / art.x, area.Height() / art.y};
    if (mode == ImageMode::Fit) {
        // Art of 50 by 50 in an area of 200 by 100 has ratios 4 and 2; the smaller gives 100 by
        // 100, centred.
        const Rect fitted = Rect::Around(area.Center(), art * std::min(ratio.x, ratio.y));
        DrawFilled(list, transform, fitted, shown, fillFrom, fillAmount, paint);
    } else if (mode == ImageMode::Cover) {
        // The same art and area give a part 1 wide and 0.5 high, so the middle half of the
        // sprite's height covers the area. Neither this mode nor tiling passes on the fill amount.
        list.AddRect(transform, area, shown, paint,
                     Rect::Around(kUnitRect.Center(), ratio / std::max(ratio.x, ratio.y)));
    } else {
        const Vec2 tile = art * pixelSize;
        // A texture offset of 0.25 with tiles of 64 starts the pattern 16 units before the area's
        // corner.
        const Vec2 corner = area.min - material.textureOffset * tile;
        DrawTiled(list, transform, area, shown, {corner, corner + tile}, paint);
    }
}

/// A sliced bar grows and shrinks whole, so that it keeps its rounded end.
void Image::DrawStretched(DrawList& list, const Matrix& transform, Sprite shown, const Paint& paint) const {
    Rect area = GetRect().LaidOutRect();
    const bool isRadial = fillFrom == FillDirection::Clockwise || fillFrom == FillDirection::CounterClockwise;
    // Trimming the rectangle cannot show a partial turn, so a radial fill is sliced only when it
    // is full.
    if (!HasBorders(shown) || (isRadial && fillAmount < 1)) {
        return DrawFilled(list, transform, area, shown, fillFrom, fillAmount, paint);
    }

    // At 0.25 of a width of 200 this is 150, so a fill from the left keeps the first 50.
    const Vec2 unfilled = area.Size() * (1 - fillAmount);
    if (fillFrom == FillDirection::FromLeft) area.max.x -= unfilled.x;
    if (fillFrom == FillDirection::FromRight) area.min.x += unfilled.x;
    if (fillFrom == FillDirection::FromBottom) area.max.y -= unfilled.y;
    if (fillFrom == FillDirection::FromTop) area.min.y += unfilled.y;
    DrawSliced(list, transform, area, shown, pixelSize, paint);
}

}  // namespace pellowin
