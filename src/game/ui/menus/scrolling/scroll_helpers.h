#pragma once

#include <vector>

#include "engine/ui/input/pointer_handlers.h"
#include "engine/ui/widget.h"

namespace pellowin {

class Image;
class ScrollView;

/// Makes the items of a sideways list grow toward the middle of its view.
class ScrollViewScaler : public Component {
public:
    void Fields(FieldList& fields) override;

protected:
    void OnUpdate() override { UpdateScale(); }
    void UpdateScale();
    /// From the item to the middle of the view, in canvas units.
    float DistanceToCentre(const Object& item) const;

    Ref<ScrollView> scrollRect;
    Ref<RectTransform> content;

private:
    float maxScale = 1.2f;
    float minScale = 0.85f;
    float scaleDistance = 300;
};

/// A scaler that also brings the nearest item to the middle whenever the list comes to rest. It sits on the object of
/// its scroll view.
class ScrollViewCarousel final : public ScrollViewScaler, public IDragHandler {
public:
    void Fields(FieldList& fields) override;

    bool WantsDrag(Vec2 direction) const override;
    void OnBeginDrag(const Pointer&) override { snapRoutine.Stop(); }

private:
    void OnEnable() override { snapRoutine = StartRoutine(InitializeAfterLayout()); }
    void OnUpdate() override;
    Routine InitializeAfterLayout();
    Routine SnapTo(Ref<Object> item);
    Object* GetClosestItem() const;

    Seconds snapSmoothTime = 0.15f;
    float snapVelocityThreshold = 50;
    RoutineHandle snapRoutine;
    float snapVelocity = 0;
};

/// Pads the sideways layout group of its object, so that the first and last items can reach the middle of the view.
class ScrollPaddingFix final : public Widget {
public:
    void Fields(FieldList& fields) override;
    bool Arrange() override { return ApplyPadding(); }

private:
    void OnCreate() override { ApplyPadding(); }
    /// True when that changed it.
    bool ApplyPadding();

    Ref<ScrollView> scrollRect;
    float extraOffset = 0;
};

/// Shows the dot of whichever half of a two-page scroll view is in sight.
class PageIndicator final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void ShowPageAt(float normalizedPosition);

    Ref<ScrollView> scrollRect;
    std::vector<Ref<Image>> dots;
};

}  // namespace pellowin
