/*
 * Works out the displayed words when they are asked for, and keeps them until a setter clears
 * `shownRevision` or the locale's revision changes.
 */
#include "engine/text/local_text.h"

#include "engine/scene/scene.h"
#include "engine/text/text_locale.h"

namespace pellowin {

void LocalText::Fields(FieldList& fields) {
    fields.Add("text", text);
    fields.Add("key", key);
    fields.Add("localDigits", localDigits);
}

void LocalText::SetLiteral(std::string_view value) {
    // The same words still have to go through when a key is set, since the key would otherwise
    // keep overriding them.
    if (text == value && key.empty()) return;
    text = value;
    SetKey({});
}

void LocalText::SetKey(std::string_view value) {
    key = value;
    shownRevision.reset();
}

void LocalText::SetLocalDigits(bool value) {
    localDigits = value;
    shownRevision.reset();
}

const std::string& LocalText::Shown() const {
    const TextLocale& locale = Shared<TextLocale>();
    // An empty `shownRevision` equals no revision, so a reset always leads to new work.
    if (shownRevision == locale.Revision()) return shown;

    const TextLocale::Rules& rules = locale.Current();
    // A key without a translation falls back to the literal, whose digits are converted like any
    // others.
    shown = key.empty() ? text : locale.Translate(key).value_or(text);
    if (localDigits && rules.convertDigits) shown = rules.convertDigits(shown);
    shownRevision = locale.Revision();
    return shown;
}

}  // namespace pellowin
