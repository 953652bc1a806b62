#pragma once

#include <functional>
#include <vector>

#include "engine/ui/controls/scroll_view.h"

namespace pellowin {

/// A long list in the vertical `ScrollView` of its object. Only the rows in view exist: copies of the hidden object
/// `row`, which are bound to other items as they scroll. Item 0 is at the top, or with `bottomUp` at the bottom.
/// Rows are `spacing` apart, and as wide as the content less its `padding`.
class RecyclingList final : public Widget {
public:
    void Fields(FieldList& fields) override;

    ScrollView& View() const { return GetObject().Require<ScrollView>(); }
    int Count() const { return static_cast<int>(spans.size()); }
    /// Replaces the items, and binds the rows in view inside the call. Without `heightOf` each is as tall as `row`.
    void ResetItems(int count, const std::function<float(int index)>& heightOf = {});
    /// Binds the rows in view again.
    void Refresh();

    /// Puts the point `rowShare` of that item at `viewShare` of the viewport, as far as the ends allow. Both run from 0
    /// at the side of item 0 to 1.
    void ScrollTo(int index, float viewShare = 0, float rowShare = 0);
    /// Null unless that item is in view.
    Object* RowOf(int index) const;

    /// A row is to show the item of that index.
    Signal<Object&, int> OnBindRow;

private:
    /// From the end of the content at which item 0 is.
    struct Span {
        float start;
        float end;
    };

    struct LiveRow {
        Ref<Object> object;
        int index;
    };

    void OnCreate() override { row->SetActive(false); }
    void OnFrameEnd() override { ShowRowsInView(); }

    /// Where the view begins, measured as a `Span` is.
    float ViewStart() const;
    void SetViewStart(float start);
    void ShowRowsInView();
    void ShowRow(int index);

    Ref<Object> row;
    float spacing = 0;
    Insets padding;
    bool bottomUp = false;

    std::vector<Span> spans;
    std::vector<LiveRow> rows;
};

}  // namespace pellowin
