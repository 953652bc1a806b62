/*
 * Places children in rows, columns and grids. `Arrange` collects the children with the sizes they
 * ask for, measures the block they form, shares out the room that is left and puts each child in
 * its slot, answering whether any was resized. `ContentSize` measures the same block without
 * placing anything. Lines are computed as (along, across) and turned back for columns.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>

namespace pellowin {

void LayoutElement::Fields(FieldList& fields) {
    fields.Add("preferredWidth", preferredWidth);
    fields.Add("preferredHeight", preferredHeight);
    fields.Add("minHeight", minHeight);
    fields.Add("flexible", flexible);
    fields.Add("ignoreLayout", ignoreLayout);
}

Vec2 LayoutElement::Resolve(Vec2 own) const {
    // Unset lengths are negative, so the larger one is whichever is set: -1 and 40 give 40, and
    // `own.y` is used only if both are unset.
    const float height = std::max(preferredHeight, minHeight);
    return {preferredWidth < 0 ? own.x : preferredWidth, height < 0 ? own.y : height};
}

void LayoutGroup::Fields(FieldList& fields) {
    fields.Add("padding", padding);
    fields.Add("align", align);
    fields.Add("reverse", reverse);
}

std::span<LayoutGroup::Item> LayoutGroup::CollectItems() {
    items.clear();
    for (Object* child : GetObject().Children()) {
        if (!child->IsActiveSelf() || child->IsDestroying()) continue;
        const LayoutElement* element = child->Get<LayoutElement>();
        if (element && element->IgnoreLayout()) continue;
        RectTransform& area = RectTransform::Of(*child);
        items.push_back({&area, element ? element->Resolve(area.Size()) : area.Size(), element});
    }
    if (reverse) std::ranges::reverse(items);
    return items;
}

Vec2 LayoutGroup::AlignShare() const {
    // Alignments count in rows of three: index 5 is column 2 of row 1, which gives (1, 0.5), so
    // all spare width lies to the left and half the spare height above.
    const auto index = static_cast<int>(align);
    const int row = index / 3;
    return Vec2{static_cast<float>(index % 3), static_cast<float>(row)} / 2;
}

bool LayoutGroup::Put(const Item& item, Vec2 offset, Vec2 size) const {
    // Offsets run down but y runs up, and `corner` is the lower left one. With a top padding of
    // 10, an offset of 20 and a height of 30, the slot spans -60 to -30.
    const Vec2 corner{padding.left + offset.x, -padding.top - offset.y - size.y};
    return item.rect->AssignSlot({corner, corner + size});
}

void LineLayoutGroup::Fields(FieldList& fields) {
    LayoutGroup::Fields(fields);
    fields.Add("spacing", spacing);
    fields.Add("expandWidth", expandWidth);
    fields.Add("expandHeight", expandHeight);
    fields.Add("squeeze", squeeze);
}

bool LineLayoutGroup::Arrange() {
    const std::span<const Item> line = CollectItems();
    const Vec2 room = Turned(InnerSize());
    const Vec2 share = Turned(AlignShare());
    const bool expandsAcross = isVertical ? expandWidth : expandHeight;

    float totalFlex = 0;
    for (const Item& item : line) totalFlex += FlexOf(item);
    const float spare = room.x - BlockLength(line);
    // Four children of 60 without spacing in a room of 200 are 40 over, so each loses 10.
    const float evenExtra = squeeze && spare < 0 && !line.empty() ? spare / static_cast<float>(line.size()) : 0;

    bool wasResized = false;
    // Flexible or squeezed children use up the spare room, so they start at the edge. Otherwise 60
    // spare, centered, starts the block at 30; a negative spare lets it stick out on both sides.
    float along = totalFlex > 0 || evenExtra < 0 ? 0 : spare * share.x;
    for (const Item& item : line) {
        // Shared by weight: 60 spare among weights 1 and 2 gives 20 and 40. A negative spare
        // shortens them the same way, down to 0 at the least.
        const float extra = totalFlex > 0 ? spare * FlexOf(item) / totalFlex : evenExtra;
        const Vec2 size{std::max(BaseLength(item) + extra, 0.0f), expandsAcross ? room.y : Turned(item.size).y};
        if (Put(item, Turned({along, (room.y - size.y) * share.y}), Turned(size))) wasResized = true;
        along += size.x + spacing;
    }
    return wasResized;
}

std::optional<Vec2> LineLayoutGroup::ContentSize(Vec2) {
    const std::span<const Item> line = CollectItems();
    float thickness = 0;
    for (const Item& item : line) thickness = std::max(thickness, Turned(item.size).y);
    return Turned({BlockLength(line), thickness}) + Padding().Total();
}

float LineLayoutGroup::FlexOf(const Item& item) const {
    // An element's own weight goes before the weight of 1 that expanding along the line gives
    // every child.
    if (item.element && item.element->Flexible() > 0) return item.element->Flexible();
    return (isVertical ? expandHeight : expandWidth) ? 1 : 0;
}

/// A flexible child's own size is only what it was given last time, so it starts from its element's, or from nothing.
float LineLayoutGroup::BaseLength(const Item& item) const {
    if (FlexOf(item) == 0) return Turned(item.size).x;
    return item.element ? Turned(item.element->Resolve({})).x : 0;
}

float LineLayoutGroup::BlockLength(std::span<const Item> line) const {
    // The loop adds one spacing per child, one too many: three children of 50 with a spacing of 10
    // give -10 + 180 = 170.
    float length = line.empty() ? 0 : -spacing;
    for (const Item& item : line) length += BaseLength(item) + spacing;
    return length;
}

void GridLayoutGroup::Fields(FieldList& fields) {
    LayoutGroup::Fields(fields);
    fields.Add("cellSize", cellSize);
    fields.Add("spacing", spacing);
    fields.Add("columns", columns);
    fields.Add("centerLastRow", centerLastRow);
}

bool GridLayoutGroup::Arrange() {
    const std::span<const Item> cells = CollectItems();
    const int columnCount = ColumnCount();
    const Vec2 corner = (InnerSize() - BlockSize(static_cast<int>(cells.size()))) * AlignShare();

    bool wasResized = false;
    for (int i = 0; i < std::ssize(cells); ++i) {
        const int row = i / columnCount;
        // Seven cells in 3 columns leave 2 empty in the last row, so its one cell is indented by
        // 1, to the middle. For full rows the difference is not positive and gives 0.
        const int emptyCells = std::max((row + 1) * columnCount - static_cast<int>(cells.size()), 0);
        const float indent = centerLastRow ? static_cast<float>(emptyCells) / 2 : 0;
        const Vec2 place{static_cast<float>(i % columnCount) + indent, static_cast<float>(row)};
        if (Put(cells[i], corner + place * (cellSize + spacing), cellSize)) wasResized = true;
    }
    return wasResized;
}

std::optional<Vec2> GridLayoutGroup::ContentSize(Vec2) {
    return BlockSize(static_cast<int>(CollectItems().size())) + Padding().Total();
}

int GridLayoutGroup::ColumnCount() const {
    // The last column needs no spacing after it, so one is added to the width: 320 with cells of
    // 100 and a spacing of 10 gives 330 / 110 = 3. At least 1, as the count is divided by.
    return columns > 0 ? columns : std::max(1, FloorToInt((InnerSize().x + spacing.x) / (cellSize.x + spacing.x)));
}

/// Always a whole row wide, so that a grid with few cells keeps its columns in place.
Vec2 GridLayoutGroup::BlockSize(int cellCount) const {
    // Without this, no cells in 3 columns would count as (0 - 1) / 3 + 1 = 1 row.
    if (cellCount == 0) return {};
    const int columnCount = ColumnCount();
    const int rowCount = (cellCount - 1) / columnCount + 1;
    return Vec2{static_cast<float>(columnCount), static_cast<float>(rowCount)} * (cellSize + spacing) - spacing;
}

}  // namespace pellowin
