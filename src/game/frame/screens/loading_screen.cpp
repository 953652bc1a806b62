/*
 * Shows start-up progress as a percentage and a bar, with a title and the version. `SetValue`
 * changes the number at once and only stores the target, which `OnUpdate` then moves the bar
 * towards.
 */
#include "game/frame/screens/loading_screen.h"

#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "engine/text/text_locale.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pellowin {

void LoadingScreen::Fields(FieldList& fields) {
    fields.Add("fillValue", fillValue).Required();
    fields.Add("txtTitle", txtTitle).Required();
    fields.Add("txtValue", txtValue).Required();
    fields.Add("txtGameVersion", txtGameVersion).Required();
}

void LoadingScreen::SetValue(float value) {
    targetValue = value;
    txtValue->SetText(fmt::format("{}%", RoundToInt(value * 100)));
}

void LoadingScreen::SetTitle(std::string_view title) {
    txtTitle->SetText(title);
    txtTitle->SetKey(title);
}

void LoadingScreen::SetVersion(std::string_view value) {
    const std::string label = Shared<TextLocale>().Translate("TEXT_VERSION").value_or("Version");
    txtGameVersion->SetText(fmt::format("{} {}", label, value));
}

void LoadingScreen::OnUpdate() {
    // The step is capped by the frame time: a frame of 0.02 seconds moves the bar by at most 0.02
    // of its length.
    fillValue->SetFillAmount(MoveTowards(fillValue->FillAmount(), targetValue, Time::Delta()));
}

}  // namespace pellowin
