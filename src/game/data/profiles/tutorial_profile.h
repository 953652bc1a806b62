#pragma once

#include "game/data/profiles/user_profile.h"

namespace pellowin {

/// The tutorial objectives that the player has completed.
class TutorialProfile final : public UserProfile {
public:
    std::string_view Key() const override { return "TutorialProfile"; }
    void Fields(FieldList& fields) override;
    void SetDefault() override;

    bool IsCompeleted(std::string_view name) const;
    /// Saves, without a flush or a notice.
    void Compelete(std::string_view name);
    void CompleteAll();

private:
    std::vector<std::string> compeletedStory;
};

}  // namespace pellowin
