#pragma once

#include "core/signal.h"
#include "engine/scene/component.h"
#include "game/contracts/i_localization_manager.h"
#include "game/device/localization/localization_table.h"

namespace pellowin {

class IPlayerProfileManager;
class SettingProfile;

struct FontEntry {
    void Fields(FieldList& fields);

    FontType type = FontType::Regular;
    std::optional<Font> font;
};

struct LocalizedFontSet {
    void Fields(FieldList& fields);

    Language language = Language::English;
    std::vector<FontEntry> fonts;
};

/// Holds the texts of `content/text` and the language in force, which it hands on to every text element of the scene.
class LocalizationManager final : public Component, public ILocalizationManager {
public:
    /// Raised after every `SetLanguage`.
    static Signal<>& OnLanguageChanged();

    void Fields(FieldList& fields) override { fields.Add("localizedFonts", localizedFonts); }

    /// Loads the texts and sets the stored language. A failure is logged and leaves it English.
    void Initialize(IPlayerProfileManager& profileManager);
    Language CurrentLanguage() const { return currentLanguage; }
    /// Gives every text of the interface, shown or not, the language's regular font.
    void RefreshAllFonts() const;

    bool IsRTL() const override { return currentLanguage == Language::Persian; }
    void SetLanguage(Language language) override;
    std::string Get(std::string_view key) const override;
    std::optional<Font> GetFont(FontType type) const override;

private:
    void OnDestroy() override;

    void BuildFontLookup();

    std::vector<LocalizedFontSet> localizedFonts;

    LocalizationTable table;
    std::map<std::pair<Language, FontType>, Font> fontLookup;
    SettingProfile* settingProfile = nullptr;
    Language currentLanguage = Language::English;
};

}  // namespace pellowin
