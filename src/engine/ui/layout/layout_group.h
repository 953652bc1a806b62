#pragma once

#include "engine/text/text_style.h"
#include "engine/ui/widget.h"

namespace pellowin {

/// Tells a layout group how large its object wants to be, in place of its rectangle's size. A length below 0 is unset;
/// `flexible` is its share of the room that is left along the group.
class LayoutElement final : public Component {
public:
    void Fields(FieldList& fields) override;

    float PreferredWidth() const { return preferredWidth; }
    void SetPreferredWidth(float value) { preferredWidth = value; }
    float MinHeight() const { return minHeight; }
    void SetMinHeight(float value) { minHeight = value; }
    float Flexible() const { return flexible; }
    bool IgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value) { ignoreLayout = value; }

    /// `own`, with the sides that are set here replaced.
    Vec2 Resolve(Vec2 own) const;

private:
    float preferredWidth = -1;
    float preferredHeight = -1;
    float minHeight = -1;
    float flexible = 0;
    bool ignoreLayout = false;
};

/// Places its active children inside its `padding`, as a block that sits where `align` says (`TopLeft` to
/// `BottomRight`). `reverse` takes them from last to first.
class LayoutGroup : public Widget {
public:
    void Fields(FieldList& fields) override;

    const Insets& Padding() const { return padding; }
    void SetPadding(const Insets& value) { padding = value; }

protected:
    struct Item {
        RectTransform* rect;
        Vec2 size;
        /// Null when it has none.
        const LayoutElement* element;
    };

    /// Valid until the next call.
    std::span<Item> CollectItems();
    Vec2 InnerSize() const { return GetRect().Size() - padding.Total(); }
    /// The share of the spare room that lies left of and above the block.
    Vec2 AlignShare() const;
    /// `offset` runs right and down from the top left corner inside the padding. True when the size changed.
    bool Put(const Item& item, Vec2 offset, Vec2 size) const;

private:
    Insets padding;
    TextAlignment align = TextAlignment::Center;
    bool reverse = false;
    std::vector<Item> items;
};

/// A row or column with `spacing` between its children. They keep their sizes, unless `expandWidth` or `expandHeight`
/// makes them fill the group on that side. With `squeeze`, children that do not fit are all shortened alike; each then
/// needs a `LayoutElement` that remembers its full length.
class LineLayoutGroup : public LayoutGroup {
public:
    void Fields(FieldList& fields) override;
    bool Arrange() override;
    std::optional<Vec2> ContentSize(Vec2 limit) override;

protected:
    explicit LineLayoutGroup(bool isVertical) : isVertical(isVertical) {}

private:
    /// Swaps between (x, y) and (along, across).
    Vec2 Turned(Vec2 v) const { return isVertical ? Vec2{v.y, v.x} : v; }
    float FlexOf(const Item& item) const;
    float BaseLength(const Item& item) const;
    float BlockLength(std::span<const Item> line) const;

    bool isVertical;
    float spacing = 0;
    bool expandWidth = false;
    bool expandHeight = false;
    bool squeeze = false;
};

/// From left to right.
class HorizontalLayoutGroup final : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(false) {}
};

/// From the top down; with `reverse` the first child is the lowest.
class VerticalLayoutGroup final : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(true) {}
};

/// Rows of `columns` cells of `cellSize`, `spacing` apart. With 0 columns it has as many as fit.
class GridLayoutGroup final : public LayoutGroup {
public:
    void Fields(FieldList& fields) override;
    bool Arrange() override;
    std::optional<Vec2> ContentSize(Vec2 limit) override;

private:
    int ColumnCount() const;
    Vec2 BlockSize(int cellCount) const;

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    int columns = 0;
    /// A last row that is not full sits in the middle.
    bool centerLastRow = false;
};

}  // namespace pellowin
