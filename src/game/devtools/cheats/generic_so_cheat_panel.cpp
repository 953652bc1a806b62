/*
 * Builds one section for each entry in `profiles` when the panel is created, naming and titling it
 * after the record and putting the rows in the section's own container.
 */
#include "game/devtools/cheats/generic_so_cheat_panel.h"

#include "engine/assets/template.h"
#include "engine/ui/text.h"

namespace pellowin {

void CheatSectionUI::Fields(FieldList& fields) {
    fields.Add("title", title).Required();
    fields.Add("container", container).Required();
}

void CheatSectionUI::SetTitle(std::string_view text) {
    title->SetText(text);
}

void GenericSOCheatPanel::Fields(FieldList& fields) {
    CheatPanel::Fields(fields);
    fields.Add("container", container).Required();
    fields.Add("sectionTemplate", sectionTemplate).Required();
}

void GenericSOCheatPanel::OnCreate() {
    for (const AssetRef<Asset>& profile : profiles) CreateProfileSection(*profile);
}

void GenericSOCheatPanel::CreateProfileSection(Asset& profile) {
    auto& section = Instantiate(*sectionTemplate, container.Get()).Require<CheatSectionUI>();
    section.GetObject().SetName(std::string(profile.AssetName()));
    section.SetTitle(profile.AssetName());
    // `visited` is not cleared between sections, so a record that is listed twice gets a second
    // heading with no rows under it.
    GenerateFields(profile, section.Container());
}

}  // namespace pellowin
