/*
 * Shows a long list with a few row objects that change their item as the view moves. Resetting the
 * items computes a span for each, measured from the end where item 0 lies, and sizes the content
 * to hold them. At each frame end, and after a reset, refresh or jump, the spans are searched for
 * the items in view. Rows that left the view become spares, and items without a row take a spare
 * or a new copy, which listeners then fill.
 */
#include "engine/ui/controls/recycling_list.h"

#include <algorithm>

#include "engine/assets/template.h"

namespace pellowin {
namespace {

/// The index of a row that waits, hidden, to be used again.
constexpr int kSpare = -1;

}  // namespace

void RecyclingList::Fields(FieldList& fields) {
    fields.Add("row", row).Required();
    fields.Add("spacing", spacing);
    fields.Add("padding", padding);
    fields.Add("bottomUp", bottomUp);
}

void RecyclingList::ResetItems(int count, const std::function<float(int index)>& heightOf) {
    const float rowHeight = RectTransform::Of(*row).Size().y;
    spans.clear();
    float reached = bottomUp ? padding.bottom : padding.top;
    for (int index = 0; index < count; ++index) {
        // Spacing goes between items only: with padding 10, spacing 5 and heights of 40 the spans
        // are 10 to 50 and 55 to 95.
        const float start = index == 0 ? reached : reached + spacing;
        reached = start + (heightOf ? heightOf(index) : rowHeight);
        spans.push_back({start, reached});
    }

    // Read before the content is resized: with `bottomUp` it depends on the maximum offset, which
    // the new size changes.
    const float viewStart = ViewStart();
    RectTransform& content = View().Content();
    content.SetSize({content.Size().x, reached + (bottomUp ? padding.top : padding.bottom)});
    SetViewStart(viewStart);
    Refresh();
}

void RecyclingList::Refresh() {
    // Only items without a row get bound, so freeing every row is what forces a new binding.
    for (LiveRow& live : rows) live.index = kSpare;
    ShowRowsInView();
}

void RecyclingList::ScrollTo(int index, float viewShare, float rowShare) {
    if (spans.empty()) return;
    const Span& span = spans[Clamp(index, 0, Count() - 1)];
    SetViewStart(Lerp(span.start, span.end, rowShare) - viewShare * View().Viewport().Size().y);
    ShowRowsInView();
}

Object* RecyclingList::RowOf(int index) const {
    const auto found = std::ranges::find(rows, index, &LiveRow::index);
    // Spare rows all carry -1, so a request for index -1 would otherwise find a hidden one.
    return found == rows.end() || index == kSpare ? nullptr : found->object.Get();
}

float RecyclingList::ViewStart() const {
    const ScrollView& view = View();
    return bottomUp ? view.MaxOffset() - view.Offset() : view.Offset();
}

void RecyclingList::SetViewStart(float start) {
    ScrollView& view = View();
    view.SetOffset(bottomUp ? view.MaxOffset() - start : start);
}

void RecyclingList::ShowRowsInView() {
    const float from = ViewStart();
    const float to = from + View().Viewport().Size().y;
    // Both searches need ascending spans. With 10 to 50, 55 to 95 and 100 to 140, a view from 50
    // to 100 gives first 1 and last 2, so just item 1 shows.
    const auto first = static_cast<int>(std::ranges::upper_bound(spans, from, {}, &Span::end) - spans.begin());
    const auto last = static_cast<int>(std::ranges::lower_bound(spans, to, {}, &Span::start) - spans.begin());

    std::erase_if(rows, [](const LiveRow& live) { return !live.object; });
    for (LiveRow& live : rows) {
        if (live.index < first || live.index >= last) live.index = kSpare;
    }
    // Binding a row may change the items.
    for (int index = first; index < std::min(last, Count()); ++index) {
        if (!RowOf(index)) ShowRow(index);
    }
    // Hidden only now, so that a row reused above is not switched off and on again.
    for (const LiveRow& live : rows) {
        if (live.index == kSpare) live.object->SetActive(false);
    }
}

void RecyclingList::ShowRow(int index) {
    RectTransform& content = View().Content();
    auto spare = std::ranges::find(rows, kSpare, &LiveRow::index);
    if (spare == rows.end()) spare = rows.insert(rows.end(), {&Instantiate(*row, &content.GetObject()), kSpare});
    // Claimed before the listeners run, so that a nested call sees this item as shown and does not
    // take the row again.
    spare->index = index;
    Object& object = *spare->object;

    const Span span = spans[index];
    const float height = span.end - span.start;
    // Measured from the content's top edge, where the anchors are. In a content 150 high, the span
    // 10 to 50 puts the bottom at -50, or with `bottomUp` at -140.
    const float bottom = bottomUp ? span.start - content.Size().y : -span.end;
    RectTransform& area = RectTransform::Of(object);
    area.SetAnchors({0, 1}, {1, 1});
    area.SetSizeDelta({-padding.Total().x, height});
    area.SetAnchoredPosition(Vec2{padding.left, bottom} + area.SizeDelta() * area.Pivot());
    object.SetActive(true);
    OnBindRow.Invoke(object, index);
}

}  // namespace pellowin
