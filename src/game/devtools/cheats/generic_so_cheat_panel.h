#pragma once

#include "game/devtools/cheats/cheat_panel.h"

namespace pellowin {

class Text;

/// The heading and the rows of one record.
class CheatSectionUI final : public Component {
public:
    void Fields(FieldList& fields) override;

    void SetTitle(std::string_view text);
    Object& Container() const { return *container; }

private:
    Ref<Text> title;
    Ref<Object> container;
};

/// A cheat panel that shows every field of all its records at once, with the values they had when it was created.
class GenericSOCheatPanel final : public CheatPanel {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    bool Offers(const Field&) const override { return true; }

    void CreateProfileSection(Asset& profile);

    Ref<Object> container;
    TemplateRef sectionTemplate;
};

}  // namespace pellowin
