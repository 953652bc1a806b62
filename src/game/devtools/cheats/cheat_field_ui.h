#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class Text;
class TextBox;
class Toggle;

/// One row of a cheat panel: a field's name, and its value as a switch or in a text box. It does not follow the field
/// when the game changes it.
class CheatFieldUI final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// An edit is written into `field`, which must outlive the row, before `onChanged` is called.
    void Setup(std::string_view fieldName, const Field& field, std::function<void()> onChanged);

private:
    void OnInputChanged(const std::string& text);
    void OnToggleChanged(bool isOn);

    Ref<Text> label;
    Ref<TextBox> input;
    Ref<Toggle> toggle;

    Field value;
    std::function<void()> onValueChanged;
};

}  // namespace pellowin
