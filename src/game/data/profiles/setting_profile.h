/*
 * Holds the settings as plain values: the setters take what they are given without a range check,
 * and a caller that wants a change stored or announced has to see to that itself.
 */
#pragma once

#include "game/data/enums.h"
#include "game/data/profiles/user_profile.h"

namespace pellowin {

/// The player's settings. Writing one neither saves nor notifies.
class SettingProfile final : public UserProfile {
public:
    std::string_view Key() const override { return "SettingProfile"; }
    void Fields(FieldList& fields) override;
    void SetDefault() override;

    bool VibrationValue() const { return vibrationValue; }
    void SetVibrationValue(bool isOn) { vibrationValue = isOn; }
    float MasterVolume() const { return masterVolume; }
    void SetMasterVolume(float volume) { masterVolume = volume; }
    float MusicVolume() const { return musicVolume; }
    void SetMusicVolume(float volume) { musicVolume = volume; }
    float SFXVolume() const { return sfxVolume; }
    void SetSFXVolume(float volume) { sfxVolume = volume; }
    // The type needs its namespace because inside the class the plain name Language means this
    // getter.
    pellowin::Language Language() const { return language; }
    void SetLanguage(pellowin::Language value) { language = value; }
    /// Never stored.
    int GameSpeed() const { return gameSpeed; }
    void SetGameSpeed(int speed) { gameSpeed = speed; }

private:
    // These initialisers are also what SetDefault copies, so changing one changes the result of a
    // reset.
    bool vibrationValue = true;
    float masterVolume = 1;
    float musicVolume = 1;
    float sfxVolume = 1;
    pellowin::Language language = Language::Persian;
    int gameSpeed = 1;
};

}  // namespace pellowin
