/*
 * Runs a panel of two pages that share a title and a back button. The record buttons are made
 * once, at creation, while the rows are made anew each time a record is opened. Every change of
 * page goes through `ShowPage`, which must run before `GenerateFields`, since it throws away the
 * rows on show.
 */
#include "game/devtools/cheats/custom_cheat_panel.h"

#include "core/log.h"
#include "engine/assets/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/devtools/cheats/cheat_panel_controller.h"

namespace pellowin {
namespace {

constexpr std::string_view kListTitle = "Cheat Panel";

}  // namespace

void CustomCheatPanel::Fields(FieldList& fields) {
    CheatPanel::Fields(fields);
    fields.Add("profileListParent", profileListParent).Required();
    fields.Add("buttonTemplate", buttonTemplate).Required();
    fields.Add("fieldParent", fieldParent).Required();
    fields.Add("profileListPanel", profileListPanel).Required();
    fields.Add("fieldPanel", fieldPanel).Required();
    fields.Add("titleText", titleText);
    fields.Add("backButton", backButton);
}

void CustomCheatPanel::OpenProfile(Asset& profile) {
    ShowPage(fieldPanel, profile.AssetName());
    GenerateFields(profile, *fieldParent);
}

void CustomCheatPanel::BackToProfiles() {
    auto* controller = GetObject().GetInParents<CheatPanelController>();
    // This test must come before `ShowPage`, which makes the list page active and would let every
    // press close the overlay.
    if (controller && profileListPanel->IsActiveSelf()) controller->TogglePanel();
    ShowPage(profileListPanel, kListTitle);
}

void CustomCheatPanel::OnCreate() {
    GenerateProfileButtons();
    ShowPage(profileListPanel, kListTitle);
    if (backButton) backButton->onClick.Add(this, &CustomCheatPanel::BackToProfiles);
}

void CustomCheatPanel::OnEdited(Asset& record) {
    // The edit is already in the field when the notice goes out, so an exception from there is
    // logged and the row keeps its new value.
    try {
        CheatPanel::OnEdited(record);
    } catch (const std::exception& failure) {
        Log::Warning("{}", failure.what());
    }
}

void CustomCheatPanel::GenerateProfileButtons() {
    Clear(*profileListParent);
    for (const AssetRef<Asset>& profile : profiles) {
        Object& button = Instantiate(*buttonTemplate, profileListParent.Get());
        button.SetName(std::string(profile->AssetName()));
        if (Text* label = button.GetInChildren<Text>()) label->SetText(profile->AssetName());
        // The handler keeps its own copy of the asset reference, as it runs long after the loop.
        button.Require<Button>().onClick.Add(this, [this, profile] { OpenProfile(*profile); });
    }
}

void CustomCheatPanel::ShowPage(const Ref<Object>& page, std::string_view title) {
    for (const Ref<Object>& each : {profileListPanel, fieldPanel}) each->SetActive(each == page);
    if (titleText) titleText->SetText(title);
    Clear(*fieldParent);
    // Without this, a record opened for the second time would show no rows, because
    // `GenerateFields` skips the ones in `visited`.
    visited.clear();
}

void CustomCheatPanel::Clear(const Object& parent) {
    for (Object* child : parent.Children()) child->Destroy();
}

}  // namespace pellowin
