/*
 * Edits a line of text while the box listens to the shared input. A tap connects the typing
 * listeners, and ending the edit removes them, whether by key, by a press outside or by disabling
 * the box. Typed changes go through the notifying setter, which refreshes the label, caret and
 * placeholder before listeners hear of them.
 */
#include "engine/ui/controls/text_box.h"

#include "engine/scene/scene.h"
#include "engine/ui/input/input.h"
#include "engine/ui/text.h"

namespace pellowin {
namespace {

constexpr std::string_view kCaret = "|";

std::string_view WithoutLastCharacter(std::string_view utf8) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character. For the two bytes C3 A9 the loop
    // drops A9 and the return drops C3, so no half character remains.
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!utf8.empty() && isContinuation(utf8.back())) utf8.remove_suffix(1);
    return utf8.substr(0, utf8.empty() ? 0 : utf8.size() - 1);
}

}  // namespace

void TextBox::Fields(FieldList& fields) {
    Control::Fields(fields);
    fields.Add("text", text);
    fields.Add("maxLength", maxLength);
    fields.Add("label", label).Required();
    fields.Add("placeholder", placeholder);
}

void TextBox::SetText(std::string_view value) {
    if (text == value) return;
    SetTextWithoutNotify(value);
    onValueChanged.Invoke(text);
}

void TextBox::SetTextWithoutNotify(std::string_view value) {
    text = value;
    ShowText();
}

void TextBox::OnPointerClick(const Pointer&) {
    // The exchange also marks the editing as begun, so a second tap does not add the listeners
    // twice.
    if (!IsUsable() || std::exchange(isEditing, true)) return;
    Shared<Input>().OnTextTyped.Add(this, &TextBox::TypeText);
    Shared<Input>().OnKeyTyped.Add(this, &TextBox::TypeKey);
    ShowText();
}

void TextBox::OnUpdate() {
    Control::OnUpdate();
    if (!isEditing) return;
    const Input& input = Shared<Input>();
    if (input.WasPointerPressed() && !LaidOutScreenRect().Contains(input.PointerPosition())) EndEditing();
}

void TextBox::OnDisable() {
    Control::OnDisable();
    if (isEditing) EndEditing();
}

void TextBox::TypeText(const std::string& typed) {
    // Input that does not fit is refused whole: at 63 of 64 bytes, a two-byte character is not
    // added.
    if (std::ssize(text) + std::ssize(typed) <= maxLength) SetText(text + typed);
}

void TextBox::TypeKey(const std::string& name) {
    if (name == "Backspace") SetText(WithoutLastCharacter(text));
    // Both keys keep what was typed; Escape does not restore the earlier text.
    if (name == "Return" || name == "Escape") EndEditing();
}

void TextBox::EndEditing() {
    // Cleared first, so that the caret goes and a listener that disables the box does not end the
    // editing twice.
    isEditing = false;
    Shared<Input>().OnTextTyped.Remove(this);
    Shared<Input>().OnKeyTyped.Remove(this);
    ShowText();
    onEndEdit.Invoke(text);
}

void TextBox::ShowText() {
    label->SetText(isEditing ? text + std::string(kCaret) : text);
    if (placeholder) placeholder->SetActive(text.empty() && !isEditing);
}

}  // namespace pellowin
