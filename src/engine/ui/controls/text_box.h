#pragma once

#include <string>

#include "engine/ui/controls/control.h"

namespace pellowin {

class Text;

/// One line of typed `text`, shown in `label`; the object `placeholder` shows while it is empty. A tap starts the
/// editing, and Return, Escape or a press elsewhere ends it.
class TextBox final : public Control, public IPointerClickHandler {
public:
    TextBox() : Control(1) {}

    void Fields(FieldList& fields) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    void OnPointerClick(const Pointer&) override;

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

private:
    void OnCreate() override { ShowText(); }
    void OnUpdate() override;
    void OnDisable() override;

    void TypeText(const std::string& typed);
    void TypeKey(const std::string& name);
    void EndEditing();
    void ShowText();

    std::string text;
    /// In bytes.
    int maxLength = 64;
    Ref<Text> label;
    Ref<Object> placeholder;
    bool isEditing = false;
};

}  // namespace pellowin
