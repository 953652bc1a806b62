/*
 * Gives the type registry a name for the interface components, from the canvas and layout groups
 * to controls, text and particles. `AddUiTypes` has to run before one of these names is looked up
 * in that registry. The strings are the names that component data uses, as in `Text: {key:
 * TEXT_PLAY}`, so changing one cuts off data written with the old name.
 */
#include "engine/ui/ui_types.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_box.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/particles/particle_attractor.h"
#include "engine/ui/particles/ui_particles.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"

namespace pellowin {

// `Widget` and `Graphic` have no entry, as they serve as bases. A new class built on them needs
// its own line to be found by name.
void AddUiTypes(TypeRegistry& types) {
    types.Add<Button>("Button");
    types.Add<Canvas>("Canvas");
    types.Add<CanvasGroup>("CanvasGroup");
    types.Add<ContentSizeFitter>("ContentSizeFitter");
    types.Add<GridLayoutGroup>("GridLayoutGroup");
    types.Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    types.Add<Image>("Image");
    types.Add<LayoutElement>("LayoutElement");
    types.Add<ParticleAttractor>("ParticleAttractor");
    types.Add<RectMask>("RectMask");
    types.Add<RectTransform>("RectTransform");
    types.Add<RecyclingList>("RecyclingList");
    types.Add<ScrollView>("ScrollView");
    types.Add<Slider>("Slider");
    types.Add<Text>("Text");
    types.Add<TextBox>("TextBox");
    types.Add<Toggle>("Toggle");
    types.Add<ToggleGroup>("ToggleGroup");
    types.Add<UiParticles>("UiParticles");
    types.Add<VerticalLayoutGroup>("VerticalLayoutGroup");
}

}  // namespace pellowin
