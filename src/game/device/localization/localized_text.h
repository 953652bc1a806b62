#pragma once

#include "engine/scene/component.h"
#include "game/contracts/i_localization_manager.h"

namespace pellowin {

class Text;

/// Gives the `Text` of its object the font of a style in each language, and puts its `key` back on every change of
/// language. A text that needs neither does without it: keys, digits and mirroring are the text's own.
class LocalizedText final : public Component {
public:
    void Fields(FieldList& fields) override;

    void SetKey(std::string_view newKey);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();

    /// Blank when the words come from elsewhere.
    std::string key;
    FontType fontType = FontType::Regular;
    bool autoAlignment = true;
    bool usePersianNumbers = true;

    Ref<Text> textUI;
    Font originalFont = Font::Latin;
    ILocalizationManager* localizationManager = nullptr;
};

}  // namespace pellowin
