/*
 * Shows a camera's picture inside a widget and fits a showcase's sprites to that camera.
 * ShowcaseView makes its stage on creation, keeps the camera's pixel rectangle in step with its
 * own, and destroys the stage with itself. CharacterShowcaseScaler checks the aspect at the end of
 * each frame and rescales only when it has changed.
 */
#include "game/ui/menus/hero/showcase_view.h"

#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/ui/menus/hero/hero_show_case_controller.h"

namespace pellowin {
namespace {

constexpr float kAspectTolerance = 0.001f;

}  // namespace

void ShowcaseView::Fields(FieldList& fields) {
    // Neither field is required, but one of them has to supply the camera, which Arrange and Draw
    // use without a check.
    fields.Add("showcase", showcase);
    fields.Add("camera", camera);
}

bool ShowcaseView::Arrange() {
    camera->SetPixelRect(GetRect().ScreenRect());
    return false;
}

void ShowcaseView::Draw(DrawList& list, const Matrix& transform, const Look&) {
    // Set again at drawing time, because the transform passed in can place the widget elsewhere
    // than its layout did.
    camera->SetPixelRect(transform.ApplyToRect(GetRect().LaidOutRect()));
    camera->Draw(list);
}

void ShowcaseView::OnCreate() {
    if (showcase) {
        stage = &Instantiate(*showcase);
        camera = &stage->Require<HeroShowCaseController>().GetCamera();
    }
    // Has to follow the lookup above, which is what sets the camera when there is a showcase.
    Arrange();
}

void ShowcaseView::OnDestroy() {
    if (stage) stage->Destroy();
}

void CharacterShowcaseScaler::Fields(FieldList& fields) {
    fields.Add("renderCamera", renderCamera).Required();
    fields.Add("background", background);
    fields.Add("character", character);
    fields.Add("characterWidthPercent", characterWidthPercent);
}

void CharacterShowcaseScaler::OnFrameEnd() {
    // lastAspect starts at 0, so a camera with an ordinary aspect such as 1.78 is fitted on the
    // first frame.
    if (std::abs(renderCamera->Aspect() - lastAspect) > kAspectTolerance) Fit();
}

/// It measures the sprites unscaled, so that a second fit does not build on the first.
void CharacterShowcaseScaler::Fit() {
    lastAspect = renderCamera->Aspect();
    const Vec2 view = renderCamera->WorldView().Size();
    if (background) {
        const Vec2 art = background->LocalBounds().Size();
        // The larger ratio leaves no gap. A view of 16 by 9 and art of 8 by 6 give 2 and 1.5, so
        // the art grows to 16 by 12 and overlaps above and below.
        const float cover = std::max(view.x / art.x, view.y / art.y);
        background->GetObject().SetLocalScale({cover, cover, 1});
    }
    if (const auto* first = character ? character->GetInChildren<SpriteRenderer>() : nullptr) {
        // With 0.35, a view 16 wide and a sprite 2 wide, the scale is 5.6 / 2 = 2.8.
        character->SetLocalScale(Vec3::Uniform(characterWidthPercent * view.x / first->LocalBounds().Width()));
    }
}

}  // namespace pellowin
