#pragma once

#include "game/devtools/cheats/cheat_panel.h"

namespace pellowin {

class Button;
class Text;

/// A cheat panel of two pages: a button for each record, and the fields of the chosen one that are marked `Cheat`.
class CustomCheatPanel final : public CheatPanel {
public:
    void Fields(FieldList& fields) override;

    void OpenProfile(Asset& profile);
    /// On the list page it hides the whole overlay.
    void BackToProfiles();

private:
    void OnCreate() override;
    bool Offers(const Field& field) const override { return field.isCheat; }
    void OnEdited(Asset& record) override;

    void GenerateProfileButtons();
    /// Either page starts without rows.
    void ShowPage(const Ref<Object>& page, std::string_view title);
    static void Clear(const Object& parent);

    Ref<Object> profileListParent;
    TemplateRef buttonTemplate;
    Ref<Object> fieldParent;
    Ref<Object> profileListPanel;
    Ref<Object> fieldPanel;
    Ref<Text> titleText;
    Ref<Button> backButton;
};

}  // namespace pellowin
