/*
 * Keeps a `Text` in step with the language. The manager may arrive before or after the component
 * is enabled, so both events call `Refresh`, which does nothing until the manager is there.
 */
#include "game/device/localization/localized_text.h"

#include "engine/ui/text.h"
#include "game/device/localization/localization_manager.h"
#include "game/frame/bootstrapper.h"

namespace pellowin {

void LocalizedText::Fields(FieldList& fields) {
    fields.Add("key", key);
    fields.Add("fontType", fontType);
    fields.Add("autoAlignment", autoAlignment);
    fields.Add("usePersianNumbers", usePersianNumbers);
}

void LocalizedText::SetKey(std::string_view newKey) {
    key = newKey;
    Refresh();
}

void LocalizedText::OnCreate() {
    textUI = &GetObject().Require<Text>();
    // Taken before the first `Refresh` can overwrite it, as the fallback for a style without a
    // font.
    originalFont = textUI->style.font;
    textUI->SetMirror(autoAlignment);
    textUI->SetLocalDigits(usePersianNumbers);
    Bootstrapper::OnReadyAddListener(this, [this](ILocalizationManager& manager) {
        localizationManager = &manager;
        Refresh();
    });
}

void LocalizedText::OnEnable() {
    LocalizationManager::OnLanguageChanged().Add(this, &LocalizedText::Refresh);
    // Catches up with language changes missed while disabled, when nothing is listening.
    Refresh();
}

void LocalizedText::OnDisable() {
    LocalizationManager::OnLanguageChanged().Remove(this);
}

void LocalizedText::Refresh() {
    if (!localizationManager) return;
    if (!Trim(key).empty()) textUI->SetKey(key);
    textUI->style.font = localizationManager->GetFont(fontType).value_or(originalFont);
}

}  // namespace pellowin
