/*
 * Keeps the language in force and feeds it to the shared `TextLocale`, the stored settings and the
 * language listeners. `Initialize` fills the lookup tables and then goes through `SetLanguage`,
 * the same path as a later change by the player. Texts and fonts are looked up on demand by the
 * current language.
 */
#include "game/device/localization/localization_manager.h"

#include "engine/assets/assets.h"
#include "engine/text/text_locale.h"
#include "engine/ui/text.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/setting_profile.h"
#include "game/device/localization/persian_numbers.h"

namespace pellowin {
namespace {

struct LanguageNotice {
    Signal<> onChanged;
};

}  // namespace

void FontEntry::Fields(FieldList& fields) {
    fields.Add("type", type);
    fields.Add("font", font);
}

void LocalizedFontSet::Fields(FieldList& fields) {
    fields.Add("language", language);
    fields.Add("fonts", fonts);
}

Signal<>& LocalizationManager::OnLanguageChanged() {
    return Shared<LanguageNotice>().onChanged;
}

void LocalizationManager::Initialize(IPlayerProfileManager& profileManager) {
    Guarded([&] {
        settingProfile = profileManager.Get<SettingProfile>();
        BuildFontLookup();
        table.AddFolder(Shared<Assets>().Paths().content / "text");
        // Comes last because it raises `OnLanguageChanged`, whose listeners may ask for fonts and
        // texts at once.
        SetLanguage(settingProfile->Language());
    });
}

void LocalizationManager::RefreshAllFonts() const {
    const std::optional<Font> font = GetFont(FontType::Regular);
    if (!font) return;
    for (Text* text : Scene::Current().Root().GetAllInChildren<Text>(Search::IncludeInactive)) text->style.font = *font;
}

void LocalizationManager::SetLanguage(Language language) {
    // Set before the locale is built, since `IsRTL` reads it.
    currentLanguage = language;
    Shared<TextLocale>().Set({
        .isRightToLeft = IsRTL(),
        .translate = [this](std::string_view key) { return table.Find(key, currentLanguage); },
        .convertDigits = IsRTL() ? PersianNumbers::Convert : nullptr,
    });
    if (settingProfile) settingProfile->SetLanguage(language);
    // Raised last, so that listeners find the locale and the profile already changed.
    OnLanguageChanged().Invoke();
}

std::string LocalizationManager::Get(std::string_view key) const {
    // A missing or empty text shows as its key behind a "#": `PLAY` gives "#PLAY".
    return table.Find(key, currentLanguage).value_or('#' + std::string(key));
}

std::optional<Font> LocalizationManager::GetFont(FontType type) const {
    // A style the current language lacks falls back to the English font; nothing is returned when
    // that is missing too.
    for (const Language language : {currentLanguage, Language::English}) {
        if (const auto found = fontLookup.find({language, type}); found != fontLookup.end()) return found->second;
    }
    return std::nullopt;
}

void LocalizationManager::OnDestroy() {
    // The `translate` function holds `this`, so it must be replaced before the manager is gone.
    Shared<TextLocale>().Set({});
}

void LocalizationManager::BuildFontLookup() {
    for (const LocalizedFontSet& set : localizedFonts) {
        for (const FontEntry& entry : set.fonts) {
            // Entries without a font stay out, which lets `GetFont` fall back. For a repeated
            // language and style the later entry wins.
            if (entry.font) fontLookup[{set.language, entry.type}] = *entry.font;
        }
    }
}

}  // namespace pellowin
