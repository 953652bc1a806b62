/*
 * Edits one field through a toggle or a text box, chosen by the field's type. `Setup` shows the
 * current value and connects that one control; its handler writes the field and then calls the
 * owner's callback.
 */
#include "game/devtools/cheats/cheat_field_ui.h"

#include "core/log.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/text_box.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"

namespace pellowin {

void CheatFieldUI::Fields(FieldList& fields) {
    fields.Add("label", label).Required();
    fields.Add("input", input).Required();
    fields.Add("toggle", toggle).Required();
}

void CheatFieldUI::Setup(std::string_view fieldName, const Field& field, std::function<void()> onChanged) {
    value = field;
    onValueChanged = std::move(onChanged);
    label->SetText(fieldName);

    // Null when the field is not a `bool`, which selects the text box.
    const bool* isOn = field.As<bool>();
    toggle->GetObject().SetActive(isOn != nullptr);
    input->GetObject().SetActive(isOn == nullptr);
    if (isOn) {
        // Set without notifying, as showing the current value is not an edit.
        toggle->SetIsOnWithoutNotify(*isOn);
        toggle->onValueChanged.Add(this, &CheatFieldUI::OnToggleChanged);
    } else {
        input->SetTextWithoutNotify(field.Write().text);
        input->onEndEdit.Add(this, &CheatFieldUI::OnInputChanged);
    }
}

void CheatFieldUI::OnInputChanged(const std::string& text) {
    try {
        FieldReader reader;
        value.Read(DataNode::Word(text), reader);
        // Reached when the text could be read; text that makes `Read` throw is logged and the
        // callback is skipped.
        onValueChanged();
    } catch (const std::exception&) {
        Log::Warning("Invalid value");
    }
}

void CheatFieldUI::OnToggleChanged(bool isOn) {
    *value.As<bool>() = isOn;
    onValueChanged();
}

}  // namespace pellowin
